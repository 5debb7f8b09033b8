#pragma once
// The translation component of a small dialog: its table file from resources/lang/,
// applied to the dialog's controls by objectName through the same widget adapter as
// the main window's walk. The dialogs set their language each time they are shown, so
// they read the stored setting, not the main window's language.
#include <QString>
#include <string>

#include "i18n/multi_lang.h"
#include "qt_translatable.h"

class QDialog;

namespace ravovev::gui {

class DialogTexts {
 public:
  // Reads <program_dir>resources/lang/<table>.txt (LanguageTableError when it is missing).
  DialogTexts(QDialog& dialog, const std::string& program_dir, const std::string& table);

  // Writes the texts of the language into the dialog and renews what assistive
  // technology reads. An index the table has no texts for leaves the dialog as it is.
  void Apply(int language);
  std::string Translate(const std::string& key) const { return lang_.Translate(key); }

 private:
  QDialog& dialog_;
  QtTranslatableWindow window_;
  MultiLang lang_;
};

}  // namespace ravovev::gui
