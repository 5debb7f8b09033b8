#pragma once
// The about box frmInfo ("Info"): the program's title and version and the maker's
// contact block over a background drawn across the whole window, the logo at the top
// right. It has no buttons; the window's close button (or Escape) closes it. Its
// language is the program setting setup/nurolang of ravovev.ini, read each time it is
// shown, not the main window's language.
#include <QDialog>
#include <memory>
#include <string>

class QLabel;

namespace ravovev {
struct SettingsLocation;
}

namespace ravovev::gui {

class DialogTexts;

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kWidth = 466;
  static constexpr int kHeight = 292;

  // Reads its translation table frmInfo.txt and the logo from the program directory.
  explicit AboutBox(const std::string& program_dir, QWidget* parent = nullptr);
  ~AboutBox() override;

  // Writes the texts of the language (0 German, any other English).
  void ApplyLanguage(int language);
  // Sets the language from ravovev.ini and shows the box modally.
  void ShowModal(const SettingsLocation& settings);
  // The language the box takes from the program settings (setup/nurolang, default 0).
  static int StoredLanguage(const SettingsLocation& settings);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* imgLogo_;
  QLabel* lbVersion_;
  std::unique_ptr<DialogTexts> texts_;
};

}  // namespace ravovev::gui
