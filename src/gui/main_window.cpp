#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "element_list_widget.h"
#include "junction_list_widget.h"
#include "product_tree_widget.h"
#include "qt_text.h"
#include "qt_translatable.h"
#include "outputs/project_output_pass.h"
#include "qt_ui_port.h"
#include "rotation_bar.h"
#include "rotation_dialog.h"
#include "selection_panel_widget.h"
#include "app/application.h"
#include "start_page.h"
#include "desktop_integration.h"
#include "name_dialog.h"
#include "util/settings_table.h"
#include "window_filter.h"
#include "zoom_panel_widget.h"

namespace ravovev::gui {

namespace {

// Controls of the parts that stay disabled while no project exists (whatever the part's
// own state says), by their objectName.
const char* const kProjectOnlyControls[] = {"cbxDN", "cbxActuator", "Button1", "BitBtn4",
                                            "Image2", "Button2", "BitBtn3", "BitBtn5"};

// Distance of the start page above the centre of the drawing area.
constexpr int kStartPageLift = 50;

}  // namespace

MainWindow::MainWindow(const MainWindowOptions& options, QWidget* parent) : QMainWindow(parent), options_(options) {
  setObjectName("frmMain");
  setWindowTitle(QtUiPort::kTitle);
  ui_ = std::make_unique<QtUiPort>(this);
  ui_->SetNativeDialogs(options.native_dialogs);
  translatable_ = std::make_unique<QtTranslatableWindow>(this);

  // Every control the translation table names exists before the model is made: the
  // first walk runs while the model starts.
  BuildActions();
  BuildMenus();
  BuildToolBar();
  BuildStatusBar();

  app_ = std::make_unique<Application>(*ui_, options.program_dir, options.temp_dir, translatable_.get());
  if (options.crash_recovery) app_->EnableCrashRecovery();
  ui_->SetTimerHandler([this](int id) { app_->Main().TimerExpired(id); }, [this] { Sync(); });
  ui_->SetStatusPanels(panels_);

  BuildCentre();
  BuildStartPage();
  ConnectCommands();
  ConnectParts();
  LoadRecentProjects();
  // The drawing panel draws synchronously into its back buffer; the cursor belongs to
  // its drawing surface only (not to the scroll bars and zoom buttons).
  ui_->SetCursorWidget(zoom_->Surface());
  ui_->SetRepaint([this] { zoom_->Repaint(); });
  app_->SetPlatformServices(MakePlatformServices());
  // The junction naming dialog, in the language of the stored setting each time.
  ui_->SetNameDialog([this](const std::string& initial) {
    return NameDialog::Ask(options_.program_dir, initial, app_->Main().Settings().ReadInt(settings::kLang), this);
  });
  translatable_->Invalidate();
  // Without geometry of an earlier run the window starts as large as the screen, so it
  // fills the screen even where no window manager maximises it (a virtual X server).
  if (!options.remember_geometry || !RestoreGeometry()) setGeometry(QApplication::primaryScreen()->availableGeometry());

  // Keys and wheel go through one filter on the window's QWindow, which sees each event
  // exactly once (a filter on the widgets sees a wheel notch once per propagation step).
  winId();
  filter_ = std::make_unique<WindowFilter>(*this, zoom_);
  windowHandle()->installEventFilter(filter_.get());
}

MainWindow::~MainWindow() {
  if (windowHandle() && filter_) windowHandle()->removeEventFilter(filter_.get());
  filter_.reset();
  // The rotation dialog unregisters itself from the application. The parts refer to
  // the application: they go before it, and the application before the UI port it
  // talks to. Events raised while the base class takes the remaining widgets down find
  // no model (app_ is null) and do nothing.
  delete rotation_dialog_;
  rotation_dialog_ = nullptr;
  delete takeCentralWidget();
  tree_ = nullptr;
  selection_ = nullptr;
  zoom_ = nullptr;
  junctions_ = nullptr;
  elements_ = nullptr;
  delete start_page_;
  start_page_ = nullptr;
  delete rotation_bar_;
  rotation_bar_ = nullptr;
  ui_->SetTimerHandler({}, {});
  // The program ends without a crash (also without a close event, as a screenshot run
  // does): nothing is left to recover.
  app_->EndCleanly();
  app_.reset();
}

void MainWindow::Start(const std::string& first_parameter) {
  if (started_) return;
  started_ = true;
  Run([&] { app_->Start(first_parameter); });
  // Changes a crashed run left behind come first: restoring them replaces the project
  // named on the command line.
  Run([&] { app_->OfferRecovery(); });
  ShowRecentProjects();
  start_page_->SetVersion(panels_[0]->text());
  AfterLanguageWalk();
}

QAction* MainWindow::Action(const QString& name) const {
  auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::Run(const std::function<void()>& command, bool busy) {
  // A command may switch the language; the walk then sees the controls as they are now.
  translatable_->Invalidate();
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  {
    QtUiPort::CoreCall call(*ui_);
    try {
      command();
    } catch (const OutputCancelled&) {
      // The user cancelled it on the waiting panel: the project is as it was.
    } catch (const std::exception& e) {
      if (busy) QApplication::restoreOverrideCursor();
      busy = false;
      ui_->ReportError(e.what());
    }
  }
  if (busy) QApplication::restoreOverrideCursor();
  Sync();
}

// ---------------------------------------------------------------- layout

void MainWindow::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("StatusBar1");
  bar->setSizeGripEnabled(true);
  // Panel widths: the version, the project path (the widest), and four short panels
  // for the editor's messages, the mode and the snap result.
  const int stretch[6] = {0, 3, 2, 1, 1, 0};
  const int minimum[6] = {110, 200, 150, 80, 80, 40};
  for (int i = 0; i < 6; ++i) {
    auto* label = new QLabel(bar);
    label->setObjectName(QString("%1%2").arg(kPanelPrefix).arg(i));
    label->setMinimumWidth(minimum[i]);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bar->addWidget(label, stretch[i]);
    panels_[static_cast<std::size_t>(i)] = label;
  }
}

void MainWindow::BuildCentre() {
  centre_ = new QSplitter(Qt::Horizontal, this);
  centre_->setObjectName("splCentre");
  left_ = new QSplitter(Qt::Vertical, centre_);
  left_->setObjectName("splLeft");
  right_ = new QSplitter(Qt::Vertical, centre_);
  right_->setObjectName("splRight");

  tree_ = new ProductTreeWidget(*app_, left_);
  selection_ = new SelectionPanelWidget(*app_, left_);
  left_->addWidget(tree_);
  left_->addWidget(selection_);
  left_->setStretchFactor(0, 3);
  left_->setStretchFactor(1, 2);

  zoom_ = new ZoomPanelWidget(*app_, right_);
  junctions_ = new JunctionListWidget(*app_, right_);
  elements_ = new ElementListWidget(*app_, right_);
  right_->addWidget(zoom_);
  right_->addWidget(junctions_);
  right_->addWidget(elements_);
  right_->setStretchFactor(0, 6);
  right_->setStretchFactor(1, 1);
  right_->setStretchFactor(2, 2);
  right_->setChildrenCollapsible(false);

  centre_->addWidget(left_);
  centre_->addWidget(right_);
  centre_->setStretchFactor(0, 0);
  centre_->setStretchFactor(1, 1);
  // Wide enough for the longest product names of the tree with their icons.
  centre_->setSizes({380, 1000});
  right_->setSizes({600, 110, 200});
  setCentralWidget(centre_);

  // Tab order: the left panel, the drawing, then the lists.
  setTabOrder(tree_, selection_);
  setTabOrder(selection_, zoom_);
  setTabOrder(zoom_, junctions_);
  setTabOrder(junctions_, elements_);

  // The drawing panel's and the rotation bar's own core calls count as core calls (the
  // timers wait); their failures are shown like any command's.
  auto scope = [this](const std::function<void()>& call) {
    QtUiPort::CoreCall mark(*ui_);
    call();
  };
  auto inform = [this](const QString& message) { ui_->ReportError(FromQString(message)); };
  zoom_->SetCoreCallScope(scope);
  connect(zoom_, &ZoomPanelWidget::coreFailed, this, inform);
  rotation_bar_ = new RotationBar(*app_, this);
  rotation_bar_->SetCoreCallScope(scope);
  connect(rotation_bar_, &RotationBar::coreChanged, this, &MainWindow::PartChanged);
  connect(rotation_bar_, &RotationBar::coreFailed, this, inform);
  rotation_dialog_ = new RotationDialog(*app_, this);
}

void MainWindow::BuildStartPage() {
  start_page_ = new StartPage(this);
  const QString icons = QString::fromStdString(options_.program_dir) + "resources/icons/";
  start_page_->SetLanguagePictures(QPixmap(icons + "imgGerman.png"), QPixmap(icons + "imgEnglish.png"));
  start_page_->hide();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  PlaceStartPage();
}

void MainWindow::PlaceStartPage() {
  if (!start_page_) return;
  start_page_->adjustSize();
  const QSize page = start_page_->size();
  // Centred on the window horizontally, and vertically on the drawing area, lifted a little.
  const QRect drawing(zoom_->mapTo(this, QPoint(0, 0)), zoom_->size());
  int top = drawing.top() + drawing.height() / 2 - page.height() / 2 - kStartPageLift;
  const int menu_bottom = toolbar_ ? toolbar_->geometry().bottom() + 1 : 0;
  top = std::max(top, menu_bottom + 4);
  start_page_->move(std::max(0, width() / 2 - page.width() / 2), top);
  start_page_->raise();
}

// ---------------------------------------------------------------- mirroring

void MainWindow::Sync(ChangeSet also) {
  if (!app_) return;
  // The lists are the costly part (thousands of element rows, hundreds of tree nodes):
  // they are rebuilt only when their part of the core's state changed.
  ChangeSet changed = app_->TakeChanges();
  changed |= also;
  // The parts also follow the window's state (a project enables the tree, the lists and
  // the junction buttons): a change there mirrors them all.
  if (changed.Has(Aspect::Window)) changed = ChangeSet::All();
  Planner& main = app_->Main();
  setWindowTitle(ToQString(main.Caption()));
  SyncCommands();
  SyncDisplayButtons();
  // The tree and the selection panel also follow the window's enabled states (a project
  // opened from the start page enables them without changing their contents).
  const bool enabling = changed.Has(Aspect::Window);
  if (changed.Has(Aspect::Tree) || changed.Has(Aspect::Selection) || enabling) tree_->Sync();
  if (changed.Has(Aspect::Selection) || enabling) selection_->Sync();
  zoom_->Sync();
  // Only its visibility: the window places it at the "drehen" button below.
  if (rotation_bar_) rotation_bar_->Sync(nullptr);
  if (changed.Has(Aspect::Junctions)) junctions_->Sync();
  if (changed.Has(Aspect::Elements)) elements_->Sync();

  const WindowState& w = main.Window();
  tree_->setEnabled(w.tree_enabled);
  zoom_->setEnabled(w.drawing_enabled);
  if (!w.commands_enabled) {
    for (const char* name : kProjectOnlyControls)
      if (auto* control = findChild<QWidget*>(name)) control->setEnabled(false);
  }
  SyncStartPage();
  PlaceRotationBar();
  // After every event: the recovery copy follows the project, and a project opened or
  // saved under its name joins the recent projects.
  app_->NoteProjectState();
  NoteRecentProject();
}

void MainWindow::PlaceRotationBar() {
  // 10 pixels below the tool bar, at the "drehen" button.
  if (!rotation_bar_->isVisible()) return;
  QWidget* rotate = toolbar_->widgetForAction(actions_.at("actRotationBar"));
  const QPoint at = rotate->mapTo(this, QPoint(0, rotate->height()));
  rotation_bar_->move(at.x(), toolbar_->mapTo(this, QPoint(0, toolbar_->height())).y() + 10);
  rotation_bar_->raise();
}

PlatformServices MainWindow::MakePlatformServices() {
  PlatformServices services;
  services.show_header_picture = [this](const std::string& path) {
    start_page_->SetHeader(QPixmap(QFile::decodeName(QByteArray::fromStdString(path))));
  };
  services.register_file_type = [this] {
    if (options_.register_file_type) (void)RegisterFileType(app_->Main().Translate("@RavoVevFile"));
  };
  services.today = [] { return FromQString(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)); };
  return services;
}

void MainWindow::SyncCommands() {
  Planner& main = app_->Main();
  const WindowState& w = main.Window();
  toolbar_->setEnabled(w.toolbar_enabled);
  for (auto& [name, menu] : menus_)
    if (menu->parent() == menuBar()) menu->menuAction()->setEnabled(w.commands_enabled);
  // The actions themselves too: a shortcut works even when its menu is disabled.
  const bool on = w.commands_enabled || w.toolbar_enabled;
  for (auto& [name, action] : actions_) action->setEnabled(on);
  actions_.at("actUndo")->setEnabled(on && app_->Editor().UndoEnabled());
  actions_.at("actRedo")->setEnabled(on && app_->Editor().RedoEnabled());
  if (w.project_name_field != shown_project_name_) {
    // Pushed only when the model changed it, so the placeholder that the language
    // switch writes stays visible until a project shows its name again.
    shown_project_name_ = w.project_name_field;
    project_name_->setText(ToQString(w.project_name_field));
  }
}

void MainWindow::SyncDisplayButtons() {
  const DisplayOptions& d = app_->Main().Display();
  const QSignalBlocker b1(show_connect_), b2(show_numbers_), b3(show_dimensions_);
  show_connect_->setChecked(d.show_connect_pressed);
  show_numbers_->setChecked(d.show_numbers_pressed);
  show_dimensions_->setChecked(d.show_dimensions_pressed);
  bigger_->setEnabled(d.size_buttons_enabled);
  smaller_->setEnabled(d.size_buttons_enabled);
}

void MainWindow::SyncStartPage() {
  const Planner& main = app_->Main();
  const WindowState& w = main.Window();
  RenewLanguageNames(main.ActiveLanguage());
  const bool was_data = start_page_->isVisible() && start_page_->OnDataPage();
  const bool now_data = w.start_page_visible && w.start_page_on_data_page;
  if (now_data && !was_data) start_page_->SetData(main.Data());
  start_page_->ShowDataPage(w.start_page_on_data_page);
  if (w.start_page_visible != start_page_->isVisible()) {
    start_page_->setVisible(w.start_page_visible && started_);
    if (start_page_->isVisible()) {
      PlaceStartPage();
      (now_data ? static_cast<QWidget*>(start_page_->findChild<QLineEdit*>("edName"))
                : static_cast<QWidget*>(start_page_->NewProjectButton()))
          ->setFocus();
    }
  }
}

void MainWindow::RenewLanguageNames(int language) {
  if (language == header_language_) return;
  header_language_ = language;
  // A new language was applied by the walk: renew what assistive technology reads.
  RenewAccessibleNames(this);
  const Planner& main = app_->Main();
  // The side parts name their own lists; the drawing panel is the window's.
  zoom_->setAccessibleName(ToQString(main.Translate("@AccDrawing")));
}

void MainWindow::AfterLanguageWalk() {
  // The walk ran again (also for the language already shown): renew what assistive
  // technology reads.
  header_language_ = -1;
  Sync(ChangeSet::All());
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Becoming active redraws the junction (the drawing panel waits for the end of a
  // drag when an inverted preview is on the drawing).
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && app_ && started_ && !ui_->InCoreCall() &&
      app_->Main().Interactive())
    zoom_->RequestRepaint();
}

// ---------------------------------------------------------------- closing

void MainWindow::closeEvent(QCloseEvent* event) {
  if (app_ && started_) {
    bool close = true;
    Run([&] { close = app_->Main().Close(); });
    if (!close) {
      event->ignore();
      return;
    }
    app_->EndCleanly();
  }
  if (options_.remember_geometry) SaveGeometry();
  event->accept();
}

bool MainWindow::RestoreGeometry() {
  QSettings settings;
  if (!settings.contains("window/geometry")) return false;
  restoreGeometry(settings.value("window/geometry").toByteArray());
  restoreState(settings.value("window/state").toByteArray());
  centre_->restoreState(settings.value("window/splitCentre").toByteArray());
  left_->restoreState(settings.value("window/splitLeft").toByteArray());
  right_->restoreState(settings.value("window/splitRight").toByteArray());
  return true;
}

void MainWindow::SaveGeometry() {
  QSettings settings;
  settings.setValue("window/geometry", saveGeometry());
  settings.setValue("window/state", saveState());
  settings.setValue("window/splitCentre", centre_->saveState());
  settings.setValue("window/splitLeft", left_->saveState());
  settings.setValue("window/splitRight", right_->saveState());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) { return QMainWindow::eventFilter(watched, event); }

}  // namespace ravovev::gui
