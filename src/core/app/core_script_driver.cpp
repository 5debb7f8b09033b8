/*
 * Runs each script verb as the matching window control would, by calling the application's
 * planner, selection panel, zoom panel and editor directly. File paths are queued on the script
 * dialogs before the command that opens a dialog, so the dialog takes them instead of asking.
 * Waiting only advances the virtual clock, and the timers an insertion starts are run explicitly.
 * `print` and the outputs write to the driver's stream; the outputs are written by the writer the
 * program supplies.
 */
#include "app/core_script_driver.h"

#include "app/script_print.h"
#include "app/application.h"

namespace ravovev {

void CoreScriptDriver::NewProject() {
  // The data dialog is shown and confirmed with the project's own current data, as if the user
  // pressed OK without changing anything.
  Planner& main = app_.Main();
  main.New();
  main.ShowProjectData();
  main.ConfirmProjectData(main.Data());
}

void CoreScriptDriver::Open(const std::string& path) {
  // The path is queued before Open runs, so the file dialog that Open shows takes it instead of
  // waiting for an answer.
  dialogs_.QueueFile(path);
  app_.Main().Open();
}

void CoreScriptDriver::Save(const std::optional<std::string>& path) {
  // Without a path the project is saved where it already is; with one it goes through Save As,
  // whose dialog takes the queued path.
  if (!path) {
    app_.Main().Save();
    return;
  }
  dialogs_.QueueFile(*path);
  app_.Main().SaveAs();
}

void CoreScriptDriver::Data(const ProjectData& data) {
  // The dialog is shown first so that confirming it runs the same steps as the window's OK button
  // does.
  app_.Main().ShowProjectData();
  app_.Main().ConfirmProjectData(data);
}

void CoreScriptDriver::Language(int language) { app_.Main().SwitchLanguage(language); }

void CoreScriptDriver::Junction(JunctionCommand command) {
  Planner& main = app_.Main();
  switch (command) {
    case JunctionCommand::New: main.NewJunction(); break;
    case JunctionCommand::Copy: main.CopyJunction(); break;
    case JunctionCommand::Rename: main.RenameJunction(); break;
    case JunctionCommand::Delete: main.DeleteJunction(); break;
  }
}

void CoreScriptDriver::SelectJunction(int index) { app_.Main().SelectJunction(index); }

void CoreScriptDriver::TreeNode(std::size_t node) {
  // The tree node is selected first; SelectElement then fills the selection panel from that node.
  app_.Stores().Tree().Select(node);
  app_.Selection().SelectElement();
}

void CoreScriptDriver::ChooseDn(int index) { app_.Selection().ChooseDn(index); }
void CoreScriptDriver::ChooseType(int index) { app_.Selection().ChooseType(index); }
void CoreScriptDriver::Rotation(const std::string& text) { app_.Selection().SetRotationText(text); }
// The panel's mirror choice is an index: 1 for mirrored, 0 for not.
void CoreScriptDriver::Mirror(bool mirrored) { app_.Selection().ChooseMirror(mirrored ? 1 : 0); }
void CoreScriptDriver::QuarterTurn() { app_.Selection().QuarterTurn(); }

void CoreScriptDriver::SelectRow(int index) {
  app_.Main().SetSelectedElement(index);
  // The repaint shows the newly selected row's element highlighted on the panel.
  app_.Main().Panel().Paint();
}

void CoreScriptDriver::Mouse(MouseCommand command, ScreenPoint p) {
  ZoomPanel& panel = app_.Main().Panel();
  switch (command) {
    case MouseCommand::Press: panel.MousePress(MouseButton::Left, p); break;
    case MouseCommand::RightPress: panel.MousePress(MouseButton::Right, p); break;
    case MouseCommand::Move: panel.MouseMove(p); break;
    case MouseCommand::Release: panel.MouseRelease(MouseButton::Left, p); break;
  }
}

void CoreScriptDriver::Drag(int index, ScreenPoint from, ScreenPoint to) {
  ZoomPanel& panel = app_.Main().Panel();
  // A press on an element that is not selected only selects it; the next press arms the move.
  if (app_.Main().SelectedElement() != index) {
    panel.MousePress(MouseButton::Left, from);
    panel.MouseRelease(MouseButton::Left, from);
  }
  panel.MousePress(MouseButton::Left, from);
  panel.MouseMove(to);
  panel.MouseRelease(MouseButton::Left, to);
}

void CoreScriptDriver::Insert(ScreenPoint p) {
  app_.Edit([](JunctionEditor& e) { e.BeginInsert(); });
  // When BeginInsert leaves no insertion pending, nothing is placed and no mouse events are sent.
  if (!app_.Main().InsertPending()) return;
  // Moving to the point and releasing there places the pending element at that pixel.
  app_.Main().Panel().MouseMove(p);
  app_.Main().Panel().MouseRelease(MouseButton::Left, p);
  RunFollowUpTimers();
}

void CoreScriptDriver::RunFollowUpTimers() {
  // The predicate picks out the save reminder, the zoom panel's repeat timer and the recovery
  // timer by id; RunDueTimers uses it to decide which of the due timers run.
  clock_.RunDueTimers([](int id) {
    return id == Planner::kSaveReminder || id == ZoomPanel::kRepeatTimer || id == timers::kRecovery;
  });
}

void CoreScriptDriver::Key(KeyStroke stroke) { PressKey(app_, stroke); }

void CoreScriptDriver::Wait(long long ms) { clock_.Advance(ms); }

void CoreScriptDriver::Edit(EditCommand command) {
  app_.Edit([command](JunctionEditor& e) {
    switch (command) {
      case EditCommand::RotatePlus: e.RotationBarButton(1); break;
      case EditCommand::RotateMinus: e.RotationBarButton(2); break;
      case EditCommand::RotateDialog: e.RotationBarButton(0); break;
      case EditCommand::MirrorH: e.MirrorHorizontal(); break;
      case EditCommand::MirrorV: e.MirrorVertical(); break;
      case EditCommand::Delete: e.DeleteElement(); break;
      case EditCommand::Reference: e.MakeReferenceElement(); break;
      case EditCommand::Undo: e.Undo(); break;
      case EditCommand::Redo: e.Redo(); break;
      case EditCommand::Escape: e.CancelInsert(); break;
    }
  });
}

void CoreScriptDriver::Print(const std::string& what) {
  // Each line ends with a newline, so every printed item is one transcript line.
  for (const std::string& line : ScriptPrintLines(app_, what)) out_ << line << '\n';
}

void CoreScriptDriver::Output(const std::string& kind, const std::string& path) {
  const std::string written = write_output_(kind, path);
  // The transcript names the path the writer reports, which can differ from `path` when that was
  // empty.
  out_ << kind << ": " << written << '\n';
}

}  // namespace ravovev
