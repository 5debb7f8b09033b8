/*
 * Carries out a script's commands on the main window the way a person would. It finds controls and
 * commands by object name, clicks them, types into fields, and sends keys and mouse events. Where
 * a command opens a dialog, the answer is queued with the dialog responder first, because the
 * dialog runs modally inside the click. Missing controls or commands raise ScriptEventError, which
 * fails the script's line. Timer follow-ups run on the virtual clock. An output is recognised by
 * the document the window opens for it, then moved to the script's path and reported on out_.
 */
#include "script_driver.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <filesystem>
#include <system_error>

#include "util/text_file.h"
#include "app/application.h"
#include "app/script_print.h"
#include "main_window.h"
#include "qt_text.h"
#include "script_events.h"
#include "start_page.h"
#include "zoom_panel_widget.h"

namespace ravovev::gui {

namespace {

// Script coordinates are taken directly as widget pixels, without scaling.
QPoint Pixel(ScreenPoint p) { return QPoint(p.x, p.y); }

// The key a keyboard sends for a stroke of the key table.
int QtKey(KeyCode code) {
  // Every code not listed here gives 0, which Key reports as a key the window lacks.
  switch (code) {
    case KeyCode::PageUp: return Qt::Key_PageUp;
    case KeyCode::PageDown: return Qt::Key_PageDown;
    case KeyCode::Up: return Qt::Key_Up;
    case KeyCode::Down: return Qt::Key_Down;
    case KeyCode::A: return Qt::Key_A;
    case KeyCode::D: return Qt::Key_D;
    case KeyCode::N: return Qt::Key_N;
    case KeyCode::O: return Qt::Key_O;
    case KeyCode::R: return Qt::Key_R;
    case KeyCode::S: return Qt::Key_S;
    case KeyCode::T: return Qt::Key_T;
    case KeyCode::U: return Qt::Key_U;
    case KeyCode::W: return Qt::Key_W;
    case KeyCode::Y: return Qt::Key_Y;
    case KeyCode::Z: return Qt::Key_Z;
    case KeyCode::Delete: return Qt::Key_Delete;
    case KeyCode::Escape: return Qt::Key_Escape;
  }
  return 0;
}

// Moves a written output to where the script wants it (across file systems as well).
void MoveFile(const std::string& from, const std::string& to) {
  std::error_code ec;
  // A rename fails, for example, when the two paths lie on different file systems. In that case
  // the file is copied over any existing target and the source is then removed.
  std::filesystem::rename(from, to, ec);
  if (!ec) return;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) throw ScriptEventError("Cannot move \"" + from + "\" to \"" + to + "\": " + ec.message());
  std::filesystem::remove(from, ec);
}

}  // namespace

QWidget* WindowScriptDriver::Control(const char* name) const {
  // findChild searches all descendants of the window, not only direct children.
  auto* widget = window_.findChild<QWidget*>(name);
  if (!widget) throw ScriptEventError(std::string("The window has no control ") + name + ".");
  return widget;
}

QAction* WindowScriptDriver::Command(const char* name) const {
  QAction* action = window_.Action(name);
  if (!action) throw ScriptEventError(std::string("The window has no command ") + name + ".");
  return action;
}

void WindowScriptDriver::Activate(const char* action) { gui::Activate(&window_, Command(action)); }

// Every button press of the driver goes through here, so a missing button is reported by its
// object name.
void WindowScriptDriver::Press(const char* button) {
  QWidget* control = Control(button);
  RequireUsable(control, button);
  Click(control);
}

QWidget* WindowScriptDriver::Surface() const {
  auto* zoom = window_.findChild<ZoomPanelWidget*>("ZoomBox");
  if (!zoom) throw ScriptEventError("The window has no drawing panel.");
  RequireUsable(zoom->Surface(), "ZoomBox");
  return zoom->Surface();
}

void WindowScriptDriver::ConfirmData(const std::optional<ProjectData>& data) {
  StartPage& page = window_.Start_Page();
  // The data page may already be showing, for example right after New. Otherwise the project data
  // command opens it, and a second check catches the case where it still did not open.
  if (!page.isVisible() || !page.OnDataPage()) Activate("actProjectData");
  if (!page.isVisible() || !page.OnDataPage()) throw ScriptEventError("The project data page did not open.");
  if (data) {
    // Filled only when the script gave data. NewProject passes none and so confirms the page as
    // shown.
    const std::pair<const char*, const std::string*> fields[] = {
        {"edName", &data->name}, {"edCaption", &data->designation}, {"edDate", &data->date}, {"edAuthor", &data->author}};
    for (const auto& [name, text] : fields) {
      auto* edit = page.findChild<QLineEdit*>(name);
      if (!edit) throw ScriptEventError(std::string("The project data page has no field ") + name + ".");
      TypeInto(edit, ToQString(*text));
    }
  }
  RequireUsable(page.OkButton(), "btnDataOK");
  Click(page.OkButton());
}

// On the start page's welcome page its New Project button is used; anywhere else the actNew
// command is. Either way the data page is confirmed afterwards.
void WindowScriptDriver::NewProject() {
  StartPage& page = window_.Start_Page();
  if (page.isVisible() && !page.OnDataPage()) {
    RequireUsable(page.NewProjectButton(), "btnNewProject");
    Click(page.NewProjectButton());
  } else {
    Activate("actNew");
  }
  ConfirmData(std::nullopt);
}

void WindowScriptDriver::Open(const std::string& path) {
  // Queued before the click, because the file dialog opens and takes its answer inside that click.
  dialogs_.QueueFile(path);
  StartPage& page = window_.Start_Page();
  if (page.isVisible() && !page.OnDataPage()) {
    RequireUsable(page.OpenProjectButton(), "btnOpenProject");
    Click(page.OpenProjectButton());
  } else {
    Activate("actOpen");
  }
}

void WindowScriptDriver::Save(const std::optional<std::string>& path) {
  // Plain Save queues nothing. If it opens a file dialog anyway, the responder cancels that
  // dialog.
  if (!path) {
    Activate("actSave");
    return;
  }
  dialogs_.QueueFile(*path);
  Activate("actSaveAs");
}

void WindowScriptDriver::Data(const ProjectData& data) { ConfirmData(data); }

void WindowScriptDriver::Language(int language) {
  // The language pictures of the start page's welcome page.
  StartPage& page = window_.Start_Page();
  if (!page.isVisible() || page.OnDataPage())
    throw ScriptEventError("The language is chosen on the start page, which is not shown.");
  // Every language other than 0 picks the English flag.
  const char* name = language == 0 ? "imgGerman" : "imgEnglish";
  auto* flag = page.findChild<QWidget*>(name);
  RequireUsable(flag, name);
  Click(flag);
}

void WindowScriptDriver::Junction(JunctionCommand command) {
  switch (command) {
    // The junction buttons are found by their object names: New, Copy and Delete are buttons,
    // Rename is a command.
    case JunctionCommand::New: Press("Button2"); break;
    case JunctionCommand::Copy: Press("BitBtn3"); break;
    case JunctionCommand::Rename: Activate("actRenameJunction"); break;
    case JunctionCommand::Delete: Press("BitBtn5"); break;
  }
}

void WindowScriptDriver::SelectJunction(int index) {
  auto* list = window_.findChild<QListWidget*>("ListView3");
  RequireUsable(list, "ListView3");
  QListWidgetItem* item = list->item(index);
  // The index counts from 0, the message from 1: index 2 reports "entry 3".
  if (!item) throw ScriptEventError("The junction list shows no entry " + std::to_string(index + 1) + ".");
  // Scrolled into view first, because visualItemRect gives viewport coordinates that only make
  // sense for a visible row. The click then goes to its centre.
  list->scrollToItem(item);
  Click(list->viewport(), list->visualItemRect(item).center());
}

void WindowScriptDriver::TreeNode(std::size_t node) {
  auto* tree = window_.findChild<QTreeWidget*>("TreeView1");
  RequireUsable(tree, "TreeView1");
  // The tree's items in pre-order are the product tree's nodes in order.
  std::size_t i = 0;
  QTreeWidgetItem* item = nullptr;
  // The iterator also counts hidden items, so `node` numbers every node. A hidden target is
  // refused rather than clicked.
  for (QTreeWidgetItemIterator it(tree); *it; ++it, ++i)
    if (i == node) {
      item = *it;
      break;
    }
  if (!item || item->isHidden()) throw ScriptEventError("The product tree does not show the node.");
  tree->scrollToItem(item);
  Click(tree->viewport(), tree->visualItemRect(item).center());
}

void WindowScriptDriver::ChooseDn(int index) { ChooseFromPopup(window_.findChild<QComboBox*>("cbxDN"), index); }
void WindowScriptDriver::ChooseType(int index) { ChooseFromPopup(window_.findChild<QComboBox*>("cbxActuator"), index); }
// The mirror combo's entry 1 means mirrored and entry 0 means not mirrored.
void WindowScriptDriver::Mirror(bool mirrored) { ChooseFromPopup(window_.findChild<QComboBox*>("cbxMir"), mirrored ? 1 : 0); }

void WindowScriptDriver::Rotation(const std::string& text) {
  auto* combo = window_.findChild<QComboBox*>("cbxDeg");
  RequireUsable(combo, "cbxDeg");
  QLineEdit* edit = combo->lineEdit();
  // The angle text goes into the editable combo's own line edit and is confirmed with Return.
  TypeInto(edit, ToQString(text));
  PressKeyOn(&window_, Qt::Key_Return, Qt::NoModifier, "\r");
}

void WindowScriptDriver::QuarterTurn() { Press("BitBtn4"); }

void WindowScriptDriver::SelectRow(int index) {
  auto* table = window_.findChild<QTreeWidget*>("ListView1");
  RequireUsable(table, "ListView1");
  QTreeWidgetItem* row = table->topLevelItem(index);
  if (!row) throw ScriptEventError("The element table shows no row " + std::to_string(index + 1) + ".");
  table->scrollToItem(row);
  Click(table->viewport(), table->visualItemRect(row).center());
}

void WindowScriptDriver::Mouse(MouseCommand command, ScreenPoint p) {
  QWidget* surface = Surface();
  switch (command) {
    case MouseCommand::Press:
      // held_ records the left button so that Move events carry it, which makes a Move between
      // Press and Release a drag.
      held_ |= Qt::LeftButton;
      MousePress(surface, Pixel(p), Qt::LeftButton);
      break;
    case MouseCommand::RightPress:
      // A right press is not recorded in held_, and no command releases it.
      MousePress(surface, Pixel(p), Qt::RightButton);
      break;
    case MouseCommand::Move:
      MouseMove(surface, Pixel(p), held_);
      break;
    case MouseCommand::Release:
      held_ &= ~Qt::MouseButtons(Qt::LeftButton);
      MouseRelease(surface, Pixel(p), Qt::LeftButton);
      break;
  }
}

void WindowScriptDriver::Drag(int index, ScreenPoint from, ScreenPoint to) {
  QWidget* surface = Surface();
  // A press on an element that is not selected only selects it; the next press arms the move.
  if (window_.App().Main().SelectedElement() != index) {
    MousePress(surface, Pixel(from));
    MouseRelease(surface, Pixel(from));
  }
  MousePress(surface, Pixel(from));
  MouseMove(surface, Pixel(to), Qt::LeftButton);
  MouseRelease(surface, Pixel(to));
}

void WindowScriptDriver::Insert(ScreenPoint p) {
  Press("Button1");
  // If Button1 left no insertion pending, the surface gets no click.
  if (!window_.App().Main().InsertPending()) return;
  QWidget* surface = Surface();
  // The move comes first so the surface knows the pointer is at `p` before the press.
  MouseMove(surface, Pixel(p));
  MousePress(surface, Pixel(p));
  MouseRelease(surface, Pixel(p));
  // The follow-up of the insertion (the automatic pull lock); the save reminder, the
  // zoom buttons' repeat and the crash recovery copy wait for `wait`.
  clock_.RunDueTimers([](int id) {
    return id == Planner::kSaveReminder || id == ZoomPanel::kRepeatTimer || id == timers::kRecovery;
  });
}

void WindowScriptDriver::Key(KeyStroke stroke) {
  const int key = QtKey(stroke.key);
  if (key == 0) throw ScriptEventError("The window has no key for " + KeyName(stroke) + ".");
  QString text;
  // Qt's letter keys run contiguously from Key_A to Key_Z, so Key_S gives the text "s". Shift
  // still gives lowercase, and with Ctrl no text is sent.
  if (!stroke.ctrl && key >= Qt::Key_A && key <= Qt::Key_Z) text = QChar('a' + (key - Qt::Key_A));
  if (stroke.key == KeyCode::Escape) text = QChar(0x1b);
  Qt::KeyboardModifiers modifiers;
  if (stroke.ctrl) modifiers |= Qt::ControlModifier;
  if (stroke.shift) modifiers |= Qt::ShiftModifier;
  PressKeyOn(&window_, key, modifiers, text);
}

// Time passes only on the virtual clock. Timers due within `ms` expire during the advance.
void WindowScriptDriver::Wait(long long ms) { clock_.Advance(ms); }

void WindowScriptDriver::Edit(EditCommand command) {
  // The bar's buttons can only be clicked while it is shown, so a hidden bar is opened through its
  // command first.
  auto rotation_bar = [this](const char* button) {
    QWidget* bar = Control("pnlRotation");
    if (!bar->isVisible()) Activate("actRotationBar");
    Press(button);
  };
  switch (command) {
    case EditCommand::RotatePlus: rotation_bar("btnRotPlus"); break;
    case EditCommand::RotateMinus: rotation_bar("btnRotMinus"); break;
    case EditCommand::RotateDialog: rotation_bar("btnRotDialog"); break;
    case EditCommand::MirrorH: Activate("actMirrorH"); break;
    case EditCommand::MirrorV: Activate("actMirrorV"); break;
    case EditCommand::Delete: Activate("actDelete"); break;
    case EditCommand::Reference: Activate("actReference"); break;
    // With nothing to take back or bring back the button is greyed: a click on it does
    // nothing, as the command does in the command-line program.
    case EditCommand::Undo:
      if (Command("actUndo")->isEnabled()) Activate("actUndo");
      break;
    case EditCommand::Redo:
      if (Command("actRedo")->isEnabled()) Activate("actRedo");
      break;
    case EditCommand::Escape: Key({KeyCode::Escape, false}); break;
    // The remaining editing commands have no control in the window.
    default: throw ScriptEventError("The window has no control for this editing command.");
  }
}

void WindowScriptDriver::Print(const std::string& what) {
  // The lines come from the application's state, not from the widgets.
  for (const std::string& line : ScriptPrintLines(window_.App(), what)) out_ << line << '\n';
}

// The four known outputs have their own command names. Any other kind is lowercased and then given
// a capital first letter: "SVG" becomes "actExportSvg", and an empty kind gives "actExport".
QString WindowScriptDriver::OutputAction(const std::string& kind) {
  if (kind == "pdf") return "mnuPDF";
  if (kind == "xlsx") return "actExcel";
  if (kind == "tender") return "actTender";
  if (kind == "jpg") return "actExportJpg";
  // Outputs added later follow the export commands' naming: "dxf" is actExportDxf.
  QString name = QString::fromStdString(kind).toLower();
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return "actExport" + name;
}

void WindowScriptDriver::Output(const std::string& kind, const std::string& path) {
  const QString name = OutputAction(kind);
  QAction* action = window_.Action(name);
  if (!action) throw ScriptEventError("The window has no command for the output '" + kind + "'.");
  // The DXF output opens no document, so success is judged by whether the file exists after the
  // command. It is reported only then.
  if (kind == "dxf") {
    // "Export DXF" asks where to save; the script's path answers its dialog (without
    // one the dialog proposes a name beside the project, where the CLI uses the
    // temporary directory, so the two would differ).
    if (path.empty()) throw ScriptEventError("The window's DXF export asks for the file: give dxf a PATH.");
    dialogs_.QueueFile(path);
    gui::Activate(&window_, action);
    if (FileExists(path)) out_ << kind << ": " << path << '\n';
    return;
  }
  // opened_ grows by one path for each document the window opens, so comparing its size before and
  // after the command shows whether this output was written.
  const std::size_t before = opened_.size();
  gui::Activate(&window_, action);
  // The output opens its document when it is written; none opened: it failed (its message
  // was shown) or was not wanted.
  if (opened_.size() == before) return;
  std::string written = opened_.back();
  // Example: if the window wrote a temporary file and the script asked for "out.pdf", the file is
  // moved and "pdf: out.pdf" is reported. With no path, or the same path, the file stays where it
  // is.
  if (!path.empty() && path != written) {
    MoveFile(written, path);
    written = path;
  }
  out_ << kind << ": " << written << '\n';
}

}  // namespace ravovev::gui
