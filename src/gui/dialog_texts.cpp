#include "dialog_texts.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>

#include "i18n/language_table.h"
#include "qt_text.h"

namespace ravovev::gui {

// A label or button of the dialog: its caption, and its hint where it has one.
class DialogTexts::Component : public TranslatableComponent {
 public:
  QWidget* widget = nullptr;

  bool HasCaption() const override {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->pixmap().isNull();
    return qobject_cast<QAbstractButton*>(widget) != nullptr;
  }
  void SetCaption(const std::string& text) override {
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(ToQString(text));
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->setText(ToQString(text));
      button->setAccessibleName(ToQString(text));
    }
  }
  bool HasHint() const override { return widget != nullptr; }
  void SetHint(const std::string& text) override { widget->setToolTip(ToQString(text)); }
};

DialogTexts::DialogTexts(QDialog& dialog, const std::string& program_dir, const std::string& table)
    : dialog_(dialog), component_(std::make_unique<Component>()), lang_(*this) {
  lang_.SetWords(LoadLanguageTable(LanguageTablePath(program_dir, table)));
}

DialogTexts::~DialogTexts() = default;

void DialogTexts::Apply(int language) { lang_.SetActiveLanguage(language); }

void DialogTexts::SetCaption(const std::string& text) { dialog_.setWindowTitle(ToQString(text)); }

TranslatableComponent* DialogTexts::FindComponent(const std::string& name) {
  const QString wanted = ToQString(name);
  for (QWidget* child : dialog_.findChildren<QWidget*>()) {
    if (child->objectName().compare(wanted, Qt::CaseInsensitive) != 0) continue;
    if (!qobject_cast<QLabel*>(child) && !qobject_cast<QAbstractButton*>(child)) continue;
    component_->widget = child;
    return component_.get();
  }
  return nullptr;
}

}  // namespace ravovev::gui
