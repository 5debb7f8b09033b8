#pragma once
// The main window: menus, tool bar with the project name field, the left panel (product
// tree above the selection panel), the drawing panel with the junction list and the
// element table below it, the start page over the centre and the six status panels.
// Every control forwards to the core and then mirrors the core's state back (Sync).
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QToolBar;
class QToolButton;

#include "shell/change_notices.h"
#include "shell/platform_services.h"
#include "shell/recent_projects.h"

namespace ravovev {
class Application;
}

namespace ravovev::gui {

class ElementListWidget;
class JunctionListWidget;
class ProductTreeWidget;
class QtTranslatableWindow;
class QtUiPort;
class RotationBar;
class RotationDialog;
class SelectionPanelWidget;
class StartPage;
class WindowFilter;
class ZoomPanelWidget;

struct MainWindowOptions {
  std::string program_dir;  // ends in '/': resources/ and ravovev.ini
  std::string temp_dir;     // ends in '/': tixcad.ini and unnamed.nuro
  bool native_dialogs = true;   // off in tests: the file dialogs are then plain widgets
  bool remember_geometry = true;  // window and splitter sizes kept in QSettings
  bool register_file_type = true;  // ".nuro" registered with the desktop at each start
  bool crash_recovery = true;      // the changed project copied to temp_dir (crash_recovery.h)
  // The user's settings (recent projects) in this INI file; empty: the platform's
  // settings of the user.
  std::string user_settings_file;
  // The recent projects are read from and kept in the user's settings; off, a run (a
  // script, a screenshot) neither shows the user's list nor adds to it.
  bool remember_recent = true;
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(const MainWindowOptions& options, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Creating and first showing the model, with the first command-line parameter. Call
  // once, after the window was shown.
  void Start(const std::string& first_parameter = std::string());

  Application& App() { return *app_; }
  QtUiPort& Ui() { return *ui_; }
  QtTranslatableWindow& Translatable() { return *translatable_; }
  StartPage& Start_Page() { return *start_page_; }
  QAction* Action(const QString& name) const;
  QLabel* StatusPanel(int index) const { return panels_.at(static_cast<std::size_t>(index)); }
  // The printout of the current junction (Ctrl+P) and "Bild speichern unter..."
  // (main_window_outputs.cpp).
  void PrintCurrentJunction();
  void SaveJunctionPicture();
  void ExportJunctionDxf();

  // Mirrors the core's state into the controls: the window's own commands, buttons and
  // panels every time, the lists only when the core reports them changed (or `also`
  // names them: the list the user just touched may show a choice the core refused).
  void Sync(ChangeSet also = {});
  // Runs a command of the core: timers wait meanwhile, an error is shown as a message,
  // and the window is mirrored afterwards. `busy` shows the busy cursor throughout.
  void Run(const std::function<void()>& command, bool busy = false);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  // A part called the core: mirror what changed, and that part itself.
  void PartChanged();

 private:
  void BuildActions();
  void BuildMenus();
  void BuildToolBar();
  void BuildStatusBar();
  void BuildCentre();
  void BuildStartPage();
  void ConnectCommands();
  void ConnectParts();
  QAction* AddAction(const char* name, const char* caption, const char* hint, const QKeySequence& key = {});
  QToolButton* AddToolButton(const char* name, const char* hint, bool checkable);

  void SyncCommands();
  void SyncDisplayButtons();
  void SyncStartPage();
  void PlaceStartPage();
  // After a language change: the accessible names in the new language.
  void RenewLanguageNames(int language);
  void PlaceRotationBar();
  PlatformServices MakePlatformServices();
  // False when no earlier run saved a geometry.
  bool RestoreGeometry();
  void SaveGeometry();
  void AfterLanguageWalk();

  // The recent projects (main_window_recent.cpp): the "Datei" submenu and the welcome
  // page's list, kept in the user's settings.
  void BuildRecentMenu();
  void LoadRecentProjects();
  void SaveRecentProjects();
  void ShowRecentProjects();
  // After an event: a project now open under a name of its own goes in front.
  void NoteRecentProject();
  // Opens a listed project through the normal open path; a file that has gone is taken
  // out of the list with a message instead.
  void OpenRecentProject(const std::string& path, bool from_welcome);

  // Command handlers with more than one core call.
  void RunOutput(int which);
  void ConnectionDump();
  void ShowAbout();
  void ConfirmProjectData();

  MainWindowOptions options_;
  std::unique_ptr<QtUiPort> ui_;
  std::unique_ptr<QtTranslatableWindow> translatable_;
  std::unique_ptr<Application> app_;
  std::unique_ptr<WindowFilter> filter_;

  std::map<QString, QAction*> actions_;
  std::map<QString, QMenu*> menus_;
  QToolBar* toolbar_ = nullptr;
  QToolButton* show_connect_ = nullptr;
  QToolButton* show_numbers_ = nullptr;
  QToolButton* show_dimensions_ = nullptr;
  QToolButton* bigger_ = nullptr;
  QToolButton* smaller_ = nullptr;
  QLineEdit* project_name_ = nullptr;
  std::array<QLabel*, 6> panels_{};

  QSplitter* centre_ = nullptr;
  QSplitter* left_ = nullptr;
  QSplitter* right_ = nullptr;
  ProductTreeWidget* tree_ = nullptr;
  SelectionPanelWidget* selection_ = nullptr;
  ZoomPanelWidget* zoom_ = nullptr;
  JunctionListWidget* junctions_ = nullptr;
  ElementListWidget* elements_ = nullptr;
  StartPage* start_page_ = nullptr;
  RotationBar* rotation_bar_ = nullptr;  // floats over the window, shown while the editor says so
  RotationDialog* rotation_dialog_ = nullptr;  // the application's rotation dialog; goes before it

  std::string shown_project_name_;  // last value pushed into edProjectName
  RecentProjects recent_;
  QMenu* recent_menu_ = nullptr;
  std::string noted_project_;  // the project file last considered for the recent list
  int header_language_ = -1;         // language of the accessible names
  bool started_ = false;
  bool closing_ok_ = false;
};

}  // namespace ravovev::gui
