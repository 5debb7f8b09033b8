#pragma once
// The translation component of a small dialog: its table file from resources/lang/,
// applied to the dialog's labels and buttons by objectName. The dialogs set their
// language each time they are shown, so they read the stored setting, not the main
// window's language.
#include <QString>
#include <memory>
#include <string>

#include "i18n/multi_lang.h"
#include "i18n/translatable_component.h"

class QDialog;
class QWidget;

namespace ravovev::gui {

class DialogTexts : public TranslatableWindow {
 public:
  // Reads <program_dir>resources/lang/<table>.txt (LanguageTableError when it is missing).
  DialogTexts(QDialog& dialog, const std::string& program_dir, const std::string& table);
  ~DialogTexts() override;

  // Writes the texts of the language (0 German, 1 English; others are refused by the
  // component) into the dialog.
  void Apply(int language);
  std::string Translate(const std::string& key) const { return lang_.Translate(key); }

  void SetCaption(const std::string& text) override;
  TranslatableComponent* FindComponent(const std::string& name) override;

 private:
  class Component;
  QDialog& dialog_;
  std::unique_ptr<Component> component_;
  MultiLang lang_;
};

}  // namespace ravovev::gui
