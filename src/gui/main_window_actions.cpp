// The main window's commands: the actions with caption, hint, shortcut and icon, the
// menus and the tool bar that show them, and what each one asks of the core.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSizePolicy>
#include <QToolBar>
#include <QToolButton>

#include "about_box.h"
#include "element_list_widget.h"
#include "program_icons.h"
#include "junction/connection_table.h"
#include "junction_list_widget.h"
#include "main_window.h"
#include "outputs/picture_export.h"
#include "outputs/pdf_print.h"
#include "outputs/tender_texts.h"
#include "outputs/xlsx_print.h"
#include "product_tree_widget.h"
#include "qimage_junction_picture.h"
#include "qt_text.h"
#include "qt_ui_port.h"
#include "rotation_bar.h"
#include "selection_panel_widget.h"
#include "app/application.h"
#include "start_page.h"
#include "zoom_panel_widget.h"

namespace ravovev::gui {

namespace {

// Chooses the output that RunOutput builds. The connections in ConnectCommands pass these values
// as a plain int.
enum Output { kPdf, kExcel, kTender, kJpg };


}  // namespace

// Creates an action owned by the window and stores it in actions_ under `name`, with `caption` and
// `hint` read as UTF-8. BuildMenus, BuildToolBar and ConnectCommands look actions up there with
// at(), so BuildActions must run before them.
QAction* MainWindow::AddAction(const char* name, const char* caption, const char* hint, const QKeySequence& key) {
  auto* action = new QAction(QString::fromUtf8(caption), this);
  action->setObjectName(name);
  // A null or empty hint leaves both the tool tip and the status tip unset, so every action given
  // "" has neither.
  if (hint && *hint) {
    action->setToolTip(QString::fromUtf8(hint));
    action->setStatusTip(QString::fromUtf8(hint));
  }
  // An empty key sequence, which is the default, gives the action no shortcut at all.
  if (!key.isEmpty()) {
    action->setShortcut(key);
    // The shortcut fires while any widget of this window has focus, not only the one that shows
    // the action.
    action->setShortcutContext(Qt::WindowShortcut);
  }
  // The icon is looked up under the action's object name, so renaming an action also changes which
  // icon file it needs.
  action->setIcon(ProgramIcon(options_.program_dir, name));
  // Every action lives on the window, so its shortcut works without a menu entry.
  addAction(action);
  actions_[name] = action;
  return action;
}

// The first argument of each call is the key that menus, the tool bar and the connections use
// later. Some commands get two actions: "actPDF" (tool bar) and "mnuPDF" (menu) both lead to
// RunOutput(kPdf), and "actManual" and "actManualOpen" both open the instructions.
void MainWindow::BuildActions() {
  // File
  AddAction("actNew", "Neu", "Neues Projekt", QKeySequence(Qt::CTRL | Qt::Key_N));
  AddAction("actOpen", "Öffnen", "Projekt öffnen", QKeySequence(Qt::CTRL | Qt::Key_O));
  AddAction("actSave", "Speichern", "Projekt speichern", QKeySequence(Qt::CTRL | Qt::Key_S));
  AddAction("actSaveAs", "Speichern als...", "");
  AddAction("actProjectData", "Projekt Angaben", "Projektdaten eingeben");
  AddAction("actPDF", "PDF Druck", "Drucken");
  AddAction("mnuPDF", "Projekt Druck - PDF Dokument", "");
  AddAction("actExcel", "Projekt Druck - Excel Dokument", "Projekt Druck");
  AddAction("actTender", "Ausgabe Ausschreibungstexte", "Ausgabe Ausschreibungstexte");
  AddAction("actExportJpg", "Export JPG", "");
  AddAction("actSavePicture", "Bild speichern unter...", "");
  AddAction("actExportDxf", "Export DXF", "");
  AddAction("actNewJunction", "Neuer Knotenpunkt", "");
  AddAction("actDeleteJunction", "Knotenpunkt entfernen", "", QKeySequence(Qt::CTRL | Qt::Key_Delete));
  AddAction("actRenameJunction", "Knotenpunkt umbenennen", "");
  AddAction("actExit", "Ende", "");
  // Undo
  AddAction("actUndo", "Zurück", "Zurück", QKeySequence(Qt::CTRL | Qt::Key_U));
  // setShortcuts replaces the single Ctrl+Y set by AddAction with the pair Ctrl+Y and
  // Ctrl+Shift+Z.
  AddAction("actRedo", "Wiederholen", "Wiederholen", QKeySequence(Qt::CTRL | Qt::Key_Y))
      ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  // View
  AddAction("actZoomAll", "Alle vergrössern", "Vergrößern alle", QKeySequence(Qt::CTRL | Qt::Key_A));
  AddAction("actWindow", "Vergrösern", "Vergrößern", QKeySequence(Qt::CTRL | Qt::Key_W));
  AddAction("mnuVergrossern1", "vergrössern", "");
  AddAction("mnuVerkleinern", "verkleinern", "");
  AddAction("Kiiras1", "Kiiras", "");
  AddAction("mnuSumSum", "Summen", "")->setVisible(false);  // no behaviour of its own
  // Help and instructions
  AddAction("actHelp", "Hilfe", "Hilfe", QKeySequence(Qt::Key_F1));
  AddAction("actHelpTool", "Hilfe", "Hilfe");
  AddAction("actInfo", "Info...", "");
  // Hidden, although BuildMenus still lists it under "Hilfe". When triggered it calls
  // app_->RegisterFileType.
  AddAction("actRegister", "Öffnen *.nuro mit diesem Program", "")->setVisible(false);
  AddAction("actManual", "Betriebsanleitung", "Betriebsanleitung");
  AddAction("actManualOpen", "Öffnen", "");
  AddAction("actManualSave", "Speichern", "");
  // Editing
  AddAction("actDelete", "Entfernen", "Entfernen", QKeySequence(Qt::Key_Delete));
  AddAction("actRotationBar", "drehen", "drehen");
  // No menu or tool bar shows this action, so Ctrl+D is its only way in. It works because
  // AddAction adds every action to the window.
  AddAction("actDrehen", "Drehen", "", QKeySequence(Qt::CTRL | Qt::Key_D));
  AddAction("actMirrorH", "Spiegeln", "spiegeln", QKeySequence(Qt::CTRL | Qt::Key_T));
  AddAction("actMirrorV", "Spiegeln", "spiegeln");
  AddAction("actReference", "Maßbezugspunkt", "Maßbezugspunkt ändern");
  // Not placed in any menu or on the tool bar either; only Ctrl+P reaches it.
  AddAction("actPrint", "Drucken", "Drucken", QKeySequence(Qt::CTRL | Qt::Key_P));
  // Commands that an edit field handles itself (Delete, Ctrl+A) reach it first.
  actions_.at("actDelete")->setShortcutContext(Qt::WindowShortcut);
}

// Menus appear in the menu bar in the order the lambda is called. Each menu is stored in menus_
// under its object name, and each nullptr entry becomes a separator.
void MainWindow::BuildMenus() {
  auto menu = [this](const char* name, const char* title, std::initializer_list<const char*> entries) {
    QMenu* m = menuBar()->addMenu(QString::fromUtf8(title));
    m->setObjectName(name);
    menus_[name] = m;
    for (const char* e : entries) {
      if (e == nullptr) {
        m->addSeparator();
        continue;
      }
      // at() fails on a name that BuildActions did not create, so each entry must match an
      // AddAction name exactly.
      m->addAction(actions_.at(e));
    }
    return m;
  };
  menuBar()->setObjectName("MainMenu1");
  menu("mnuDatei", "&Datei",
       {"actNew", "actOpen", "actSave", "actSaveAs", "actProjectData", nullptr, "mnuPDF", "actExcel", "actTender",
        "actExportJpg", "actSavePicture", "actExportDxf", nullptr, "actNewJunction", "actDeleteJunction", "actRenameJunction", nullptr, "actExit"});
  menu("mnuZurueck", "&Zurück", {"actUndo", "actRedo"});
  // BuildRecentMenu reads menus_.at("mnuDatei") and inserts itself before "actExit", so it has to
  // come after the "Datei" menu above.
  BuildRecentMenu();
  menu("mnuAnsicht", "&Ansicht", {"actZoomAll", "mnuVergrossern1", "mnuVerkleinern", nullptr, "Kiiras1", "mnuSumSum"});
  menu("mnuHilfe", "&Hilfe", {"actHelp", "actInfo", "actRegister"});
  menu("mnuBetrieb", "&Betr. und Wartungsanleitung", {"actManualOpen", "actManualSave"});
}

// Adds a plain tool button that has no QAction behind it. It needs toolbar_, so it may only be
// called after BuildToolBar has created the tool bar. Callers keep the returned pointer so that
// ConnectCommands can connect it.
QToolButton* MainWindow::AddToolButton(const char* name, const char* hint, bool checkable) {
  auto* button = new QToolButton(toolbar_);
  button->setObjectName(name);
  button->setToolTip(QString::fromUtf8(hint));
  button->setCheckable(checkable);
  button->setAutoRaise(true);
  button->setIcon(ProgramIcon(options_.program_dir, name));
  toolbar_->addWidget(button);
  return button;
}

void MainWindow::BuildToolBar() {
  toolbar_ = addToolBar("Werkzeuge");
  toolbar_->setObjectName("ToolBar1");
  toolbar_->setMovable(false);
  toolbar_->setIconSize(QSize(24, 24));
  // Tool buttons that show an action carry the names ToolButton1 …; ToolButton3 and
  // ToolButton7 are the two zoom buttons, which the translation table names.
  auto tool = [this](const char* button, const char* action) {
    toolbar_->addAction(actions_.at(action));
    auto* b = qobject_cast<QToolButton*>(toolbar_->widgetForAction(actions_.at(action)));
    b->setObjectName(button);
  };
  tool("ToolButton1", "actNew");
  tool("ToolButton2", "actOpen");
  tool("ToolButton4", "actSave");
  tool("ToolButton5", "actUndo");
  tool("ToolButton18", "actRedo");
  tool("ToolButton6", "actDelete");
  toolbar_->addSeparator();
  tool("ToolButton8", "actPDF");
  tool("ToolButton9", "actTender");
  tool("ToolButton10", "actExcel");
  tool("ToolButton11", "actProjectData");
  toolbar_->addSeparator();
  tool("ToolButton3", "actZoomAll");
  tool("ToolButton7", "actWindow");
  // The three checkable buttons report through toggled; "tbBigger" and "tbSmaller" are not
  // checkable and report through clicked (see ConnectCommands).
  show_connect_ = AddToolButton("tbShowConnect", "zeige Kontaktpunkte an", true);
  show_numbers_ = AddToolButton("tbShowElemId", "zeige Elementnummer an", true);
  show_dimensions_ = AddToolButton("tbMessuring", "zeige Bemaßung an", true);
  bigger_ = AddToolButton("tbBigger", "Elementnummer vergrößern", false);
  smaller_ = AddToolButton("tbSmaller", "Elementnummer verkleiner", false);
  toolbar_->addSeparator();
  tool("ToolButton12", "actRotationBar");
  tool("ToolButton13", "actMirrorH");
  tool("ToolButton14", "actMirrorV");
  tool("ToolButton15", "actReference");
  toolbar_->addSeparator();
  tool("ToolButton16", "actHelpTool");
  tool("ToolButton17", "actManual");

  // The expanding spacer takes all free width, which pushes the project name field to the right
  // end of the tool bar.
  auto* spacer = new QWidget(toolbar_);
  spacer->setObjectName("spcToolBar");
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  toolbar_->addWidget(spacer);
  project_name_ = new QLineEdit(toolbar_);
  project_name_->setObjectName("edProjectName");
  project_name_->setReadOnly(true);
  // With ClickFocus the Tab key never lands in the field, but a click still lets the user select
  // and copy the name.
  project_name_->setFocusPolicy(Qt::ClickFocus);
  project_name_->setMinimumWidth(220);
  project_name_->setMaximumWidth(320);
  project_name_->setToolTip("Projekt Name");
  toolbar_->addWidget(project_name_);
}

// Joins each action and tool button to what it asks of the core. It needs the actions from
// BuildActions and the buttons from BuildToolBar to exist already.
void MainWindow::ConnectCommands() {
  Planner& main = app_->Main();
  // Commands wired through `on` run through Run(command, busy). busy defaults to false; here only
  // "actOpen" passes true.
  auto on = [this](const char* name, std::function<void()> command, bool busy = false) {
    connect(actions_.at(name), &QAction::triggered, this, [this, command = std::move(command), busy] {
      Run(command, busy);
    });
  };
  // Turns a JunctionEditor member function into a command. For example,
  // edit(&JunctionEditor::Undo) gives a lambda that hands app_->Edit a callback, which calls Undo
  // on the editor it is given.
  auto edit = [this](void (JunctionEditor::*command)()) {
    return [this, command] { app_->Edit([command](JunctionEditor& e) { (e.*command)(); }); };
  };
  on("actNew", [&main] { main.New(); });
  on("actOpen", [&main] { main.Open(); }, true);
  on("actSave", [&main] { main.Save(); });
  on("actSaveAs", [&main] { main.SaveAs(); });
  on("actProjectData", [&main] { main.ShowProjectData(); });
  // The outputs bypass `on` because RunOutput wraps its own work in Run with busy set to true.
  connect(actions_.at("actPDF"), &QAction::triggered, this, [this] { RunOutput(kPdf); });
  connect(actions_.at("mnuPDF"), &QAction::triggered, this, [this] { RunOutput(kPdf); });
  connect(actions_.at("actExcel"), &QAction::triggered, this, [this] { RunOutput(kExcel); });
  connect(actions_.at("actTender"), &QAction::triggered, this, [this] { RunOutput(kTender); });
  connect(actions_.at("actExportJpg"), &QAction::triggered, this, [this] { RunOutput(kJpg); });
  // These three methods call Run themselves, so they are connected directly.
  connect(actions_.at("actSavePicture"), &QAction::triggered, this, [this] { SaveJunctionPicture(); });
  connect(actions_.at("actExportDxf"), &QAction::triggered, this, [this] { ExportJunctionDxf(); });
  connect(actions_.at("actPrint"), &QAction::triggered, this, [this] { PrintCurrentJunction(); });
  on("actNewJunction", [&main] { main.NewJunction(); });
  on("actDeleteJunction", [&main] { main.DeleteJunction(); });
  on("actRenameJunction", [&main] { main.RenameJunction(); });
  // Going through QWidget::close makes the menu's "Ende" take the same close-event path as closing
  // the window frame.
  connect(actions_.at("actExit"), &QAction::triggered, this, &QWidget::close);
  on("actUndo", edit(&JunctionEditor::Undo));
  on("actRedo", edit(&JunctionEditor::Redo));
  on("actZoomAll", [&main] { main.View().ZoomAll(); });
  // The "@TwoPoint" text is translated at click time, so it follows the language chosen last.
  on("actWindow", [&main] { main.View().ZoomWindowMode(main.Translate("@TwoPoint")); });
  on("mnuVergrossern1", [&main] { main.View().ZoomIn(); });
  on("mnuVerkleinern", [&main] { main.View().ZoomOut(); });
  connect(actions_.at("Kiiras1"), &QAction::triggered, this, [this] { ConnectionDump(); });
  on("actHelp", [&main] { main.OpenHelp(HelpEntry::Menu); });
  on("actHelpTool", [&main] { main.OpenHelp(HelpEntry::ToolButton); });
  on("actManual", [&main] { main.OpenHelp(HelpEntry::Instructions); });
  on("actManualOpen", [&main] { main.OpenHelp(HelpEntry::Instructions); });
  on("actManualSave", [&main] { main.SaveInstructions(); });
  connect(actions_.at("actInfo"), &QAction::triggered, this, [this] { ShowAbout(); });
  on("actDelete", edit(&JunctionEditor::DeleteElement));
  on("actRotationBar", [this] {
    app_->Edit([](JunctionEditor& e) { e.ShowRotationBar(); });
    // Through the drawing panel, which knows when this wipes a drag preview.
    zoom_->Repaint();
  });
  on("actRegister", [this] { app_->RegisterFileType(); });
  on("actDrehen", edit(&JunctionEditor::RotateElement));
  on("actMirrorH", edit(&JunctionEditor::MirrorHorizontal));
  on("actMirrorV", edit(&JunctionEditor::MirrorVertical));
  on("actReference", edit(&JunctionEditor::MakeReferenceElement));

  // toggled is also emitted when code calls setChecked and the state changes, so setting these
  // buttons programmatically runs the view command as well.
  connect(show_connect_, &QToolButton::toggled, this,
          [this, &main](bool checked) { Run([&] { main.View().ShowConnectionPoints(checked); }); });
  connect(show_numbers_, &QToolButton::toggled, this,
          [this, &main](bool checked) { Run([&] { main.View().ShowElementNumbers(checked); }); });
  connect(show_dimensions_, &QToolButton::toggled, this,
          [this, &main](bool checked) { Run([&] { main.View().ShowDimensions(checked); }); });
  connect(bigger_, &QToolButton::clicked, this, [this, &main] { Run([&] { main.View().BiggerNumbers(); }); });
  connect(smaller_, &QToolButton::clicked, this, [this, &main] { Run([&] { main.View().SmallerNumbers(); }); });
}

// The five parts are connected with the string-based SIGNAL/SLOT form, which is only checked at
// run time. PartChanged must stay a slot and each part must declare coreChanged().
void MainWindow::ConnectParts() {
  Planner& main = app_->Main();
  for (QObject* part : std::initializer_list<QObject*>{tree_, selection_, zoom_, junctions_, elements_})
    connect(part, SIGNAL(coreChanged()), this, SLOT(PartChanged()));
  // Dragging the preview picture or a tree node hands the mouse to the drawing surface.
  selection_->SetInsertDropTarget(zoom_->Surface());
  // Both the selection panel and the product tree drop onto the same drawing surface of zoom_.
  tree_->SetInsertDropTarget(zoom_->Surface());
  connect(start_page_, &StartPage::languageChosen, this, [this, &main](int language) {
    Run([&] { main.SwitchLanguage(language); });
    // AfterLanguageWalk runs outside Run, after the language switch has finished.
    AfterLanguageWalk();
  });
  connect(start_page_, &StartPage::newProjectClicked, this, [this, &main] { Run([&] { main.NewProjectFromWelcome(); }); });
  connect(start_page_, &StartPage::openProjectClicked, this,
          [this, &main] { Run([&] { main.OpenFromWelcome(); }, true); });
  connect(start_page_, &StartPage::helpClicked, this,
          [this, &main] { Run([&] { main.OpenHelp(HelpEntry::WelcomeButton); }); });
  connect(start_page_, &StartPage::dataConfirmed, this, [this] { ConfirmProjectData(); });
}

// Works out which aspects to mirror from sender(), so it is only meaningful when called as a slot.
// For example, a signal from tree_ mirrors Tree and Selection, while a signal from zoom_ matches
// no branch and passes the default-constructed set.
void MainWindow::PartChanged() {
  // The part's widget may show what the user chose even where the core kept its own
  // state (a refused choice): mirror that part back whether or not the core changed.
  const QObject* part = sender();
  ChangeSet touched;
  if (part == tree_) touched = {Aspect::Tree, Aspect::Selection};
  if (part == selection_ || part == rotation_bar_) touched = {Aspect::Selection};
  if (part == junctions_) touched = {Aspect::Junctions};
  if (part == elements_) touched = {Aspect::Elements};
  Sync(touched);
}


void MainWindow::ConfirmProjectData() {
  // The page's data is copied into a local before Run, and the command reads that copy.
  const ProjectData data = start_page_->Data();
  Run([&] { app_->Main().ConfirmProjectData(data); });
}

// `which` is one of the Output values. Any other value builds the picture and then does nothing.
void MainWindow::RunOutput(int which) {
  Planner& main = app_->Main();
  Run(
      [&] {
        // A fresh picture of the current drawing is built for every output, including the tender
        // texts, which do not use it.
        QImageJunctionPicture picture(app_->PictureDrawing());
        switch (which) {
          case kPdf:
            PdfProjectPrint(main, *ui_, picture, app_->Bill()).Run();
            break;
          case kExcel:
            XlsxProjectPrint(main, *ui_, picture, app_->Bill()).Run();
            break;
          case kTender:
            TenderTextOutput(main, *ui_, app_->Bill(), app_->Stores().Elements()).Run();
            break;
          case kJpg:
            PictureExport(main, *ui_, picture).Run();
            break;
        }
      },
      true);
}

void MainWindow::ConnectionDump() {
  // The dump goes to the temporary directory; the message says how many entries and where.
  Run([this] { ui_->Inform(WriteConnectionDumpFile(*app_, options_.temp_dir)); });
}

void MainWindow::ShowAbout() {
  // Its language is the program setting setup/nurolang, read on every show.
  AboutBox about(options_.program_dir, this);
  about.ShowModal(app_->Main().Settings());
}

}  // namespace ravovev::gui
