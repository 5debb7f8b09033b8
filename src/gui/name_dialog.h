#pragma once
// The junction naming dialog frmInput ("Punktname" / "Name of junction"): a text line,
// an edit field with the caller's initial text, "OK" and "Abbrechen" / "Abort". It sets
// its language from the stored setting each time it is shown, so it always shows its own
// title and an empty text line.
#include <QDialog>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ravovev {
struct SettingsLocation;
}

namespace ravovev::gui {

class DialogTexts;

class NameDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kWidth = 311;
  static constexpr int kHeight = 115;

  // Reads its translation table frmInput.txt from the program directory.
  explicit NameDialog(const std::string& program_dir, QWidget* parent = nullptr);
  ~NameDialog() override;

  // Shows the dialog modally in `language` (0 German, any other English) with `initial`
  // in the edit field: the edited text (code page 1252) on "OK", nothing on "Abbrechen"
  // or when the window is closed.
  std::optional<std::string> Ask(const std::string& initial, int language);
  // The same in the language of the stored setting (tixcad.ini, rimcad/lang).
  std::optional<std::string> Ask(const std::string& initial, const SettingsLocation& settings);

  // One-off use for the UI port's AskName.
  static std::optional<std::string> Ask(const std::string& program_dir, const std::string& initial, int language,
                                        QWidget* parent);

  QLineEdit* TextField() const { return edText_; }
  QPushButton* OkButton() const { return btnOK_; }
  QPushButton* AbortButton() const { return btnAbort_; }

 private:
  QLabel* lbPrompt_;
  QLineEdit* edText_;
  QPushButton* btnOK_;
  QPushButton* btnAbort_;
  std::unique_ptr<DialogTexts> texts_;
};

}  // namespace ravovev::gui
