#include "dialog_texts.h"

#include <QDialog>

#include "i18n/language_table.h"

namespace ravovev::gui {

DialogTexts::DialogTexts(QDialog& dialog, const std::string& program_dir, const std::string& table)
    : dialog_(dialog), window_(&dialog), lang_(window_) {
  lang_.SetLanguages(2);
  lang_.SetWords(LoadLanguageTable(LanguageTablePath(program_dir, table)));
}

void DialogTexts::Apply(int language) {
  if (language < 0 || language >= lang_.Languages()) return;
  // The dialog may have gained controls since the last walk.
  window_.Invalidate();
  lang_.SetActiveLanguage(language);
  RenewAccessibleNames(&dialog_);
}

}  // namespace ravovev::gui
