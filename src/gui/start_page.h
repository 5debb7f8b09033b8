#pragma once
// The start page laid over the centre of the main window (pnlStart): the header picture
// of the active language above two pages, the welcome page (the two language pictures
// and the three large buttons) and the project data page (four fields and "OK").
#include <QFrame>
#include <vector>

#include "shell/project_lines.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace ravovev::gui {

class StartPage : public QFrame {
  Q_OBJECT
 public:
  explicit StartPage(QWidget* parent = nullptr);

  // The header picture (empty pixmap: the picture is missing).
  void SetHeader(const QPixmap& picture);
  void SetLanguagePictures(const QPixmap& german, const QPixmap& english);
  void ShowDataPage(bool data_page);
  bool OnDataPage() const;
  // Mirrors the project data into the four fields.
  void SetData(const ProjectData& data);
  ProjectData Data() const;
  // The welcome page's hidden version label.
  void SetVersion(const QString& version);

  // An entry of the recent projects list: the file name, its folder as tooltip, the
  // whole path it opens; a missing file is shown greyed.
  struct RecentEntry {
    QString name;
    QString folder;
    QString path;
    bool missing = false;
  };
  // The welcome page's list of recent projects; hidden while empty.
  void SetRecent(const std::vector<RecentEntry>& entries);
  QListWidget* RecentList() const { return recent_; }

  QPushButton* NewProjectButton() const { return new_project_; }
  QPushButton* OpenProjectButton() const { return open_project_; }
  QPushButton* HelpButton() const { return help_; }
  QPushButton* OkButton() const { return ok_; }

 signals:
  // A language picture was clicked: 0 German, 1 English.
  void languageChosen(int language);
  void newProjectClicked();
  void openProjectClicked();
  void helpClicked();
  void dataConfirmed();
  // An entry of the recent projects list was activated (clicked or Enter).
  void recentChosen(const QString& path);

 private:
  QWidget* BuildWelcomePage();
  QWidget* BuildDataPage();

  QLabel* header_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QPushButton* german_ = nullptr;
  QPushButton* english_ = nullptr;
  QPushButton* new_project_ = nullptr;
  QPushButton* open_project_ = nullptr;
  QPushButton* help_ = nullptr;
  QLabel* version_ = nullptr;
  QLabel* recent_label_ = nullptr;
  QListWidget* recent_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* caption_ = nullptr;
  QLineEdit* date_ = nullptr;
  QLineEdit* author_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace ravovev::gui
