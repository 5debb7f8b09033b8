// The recent projects: a submenu of "Datei" and a list on the welcome page, both showing
// file names with the folder as tooltip. A file that no longer exists is shown greyed;
// picking it takes it out of the list and says so.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <functional>
#include <memory>

#include "app/application.h"
#include "main_window.h"
#include "qt_text.h"
#include "qt_ui_port.h"
#include "start_page.h"
#include "util/path_text.h"
#include "util/separated_text.h"
#include "util/text_file.h"

namespace ravovev::gui {

namespace {

constexpr const char* kRecentKey = "recent/projects";

QString PathToQ(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
std::string PathFromQ(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A disabled menu entry takes no click; the recent projects menu hands a click on a
// greyed (missing) entry to the window all the same, so that it can be taken out.
class MissingEntryClicks : public QObject {
 public:
  MissingEntryClicks(QMenu* menu, std::function<void(QAction*)> clicked)
      : QObject(menu), menu_(menu), clicked_(std::move(clicked)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == menu_ && event->type() == QEvent::MouseButtonRelease) {
      QAction* action = menu_->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      if (action && !action->isEnabled() && action->data().isValid()) {
        menu_->close();
        clicked_(action);
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QMenu* menu_;
  std::function<void(QAction*)> clicked_;
};

std::unique_ptr<QSettings> UserSettings(const std::string& file) {
  if (file.empty()) return std::make_unique<QSettings>();
  return std::make_unique<QSettings>(PathToQ(file), QSettings::IniFormat);
}

}  // namespace

void MainWindow::BuildRecentMenu() {
  QMenu* file_menu = menus_.at("mnuDatei");
  recent_menu_ = new QMenu(QString::fromUtf8("Zuletzt geöffnet"), file_menu);
  recent_menu_->setObjectName("mnuRecent");
  QAction* exit = actions_.at("actExit");
  file_menu->insertMenu(exit, recent_menu_);
  file_menu->insertSeparator(exit);
  // Whether a file is there is looked at each time the menu opens.
  connect(recent_menu_, &QMenu::aboutToShow, this, [this] { ShowRecentProjects(); });
  recent_menu_->installEventFilter(new MissingEntryClicks(
      recent_menu_, [this](QAction* action) { OpenRecentProject(PathFromQ(action->data().toString()), false); }));
}

void MainWindow::LoadRecentProjects() {
  std::vector<std::string> stored;
  if (options_.remember_recent) {
    for (const QString& path : UserSettings(options_.user_settings_file)->value(kRecentKey).toStringList())
      stored.push_back(PathFromQ(path));
  }
  recent_ = RecentProjects(stored);
  connect(start_page_, &StartPage::recentChosen, this,
          [this](const QString& path) { OpenRecentProject(PathFromQ(path), true); });
}

void MainWindow::SaveRecentProjects() {
  if (!options_.remember_recent) return;
  QStringList paths;
  for (const std::string& path : recent_.Paths()) paths << PathToQ(path);
  UserSettings(options_.user_settings_file)->setValue(kRecentKey, paths);
}

void MainWindow::ShowRecentProjects() {
  std::vector<StartPage::RecentEntry> entries;
  recent_menu_->clear();
  for (const std::string& path : recent_.Paths()) {
    StartPage::RecentEntry entry{PathToQ(RecentProjects::FileName(path)), PathToQ(RecentProjects::Folder(path)),
                                 PathToQ(path), !FileExists(path)};
    QAction* action = recent_menu_->addAction(entry.name);
    action->setToolTip(entry.folder);
    action->setStatusTip(entry.path);
    action->setData(entry.path);
    action->setEnabled(!entry.missing);
    connect(action, &QAction::triggered, this, [this, path] { OpenRecentProject(path, false); });
    entries.push_back(std::move(entry));
  }
  recent_menu_->setToolTipsVisible(true);
  recent_menu_->setEnabled(!entries.empty());
  start_page_->SetRecent(entries);
}

void MainWindow::NoteRecentProject() {
  const Planner& main = app_->Main();
  const std::string& path = main.ProjectFileName();
  if (path == noted_project_) return;
  noted_project_ = path;
  // A new project lives in the temporary directory until it is saved under a name; a
  // failed open leaves the name of a file that holds no project.
  if (path.empty() || path == options_.temp_dir + Planner::kUnnamedFile || main.JunctionCount() == 0 ||
      !FileExists(path))
    return;
  // The list outlives this run's working folder: a project named relative to it (on the
  // command line) is listed by its whole path.
  recent_.Add(PathFromQ(QFileInfo(PathToQ(path)).absoluteFilePath()));
  SaveRecentProjects();
  ShowRecentProjects();
}

void MainWindow::OpenRecentProject(const std::string& path, bool from_welcome) {
  if (!FileExists(path)) {
    recent_.Remove(path);
    SaveRecentProjects();
    ShowRecentProjects();
    ui_->Inform(ReplaceAll(app_->Main().Translate("@RecentMissing"), "%FILE%", PathText(path)));
    return;
  }
  Planner& main = app_->Main();
  Run([&] { main.OpenPath(path, from_welcome); }, true);
}

}  // namespace ravovev::gui
