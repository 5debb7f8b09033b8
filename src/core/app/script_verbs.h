#pragma once
// The editing-script language shared by every driver: one command per line, blank
// lines and '#' comments skipped. RunScriptLine checks a line's arguments against the
// application's state (the element exists, the DN is in the list, the point lies on
// the surface ...) and hands the resolved command to a driver. The command-line
// program's driver calls the core directly (CoreScriptDriver); the window's script
// mode drives real widgets with the same resolved values (item indexes, pixels).
//
// How a window uses it: implement ScriptDriver with widget events (a click on the
// tree item of node `n`, on item `index` of a combo box's popup, a mouse press at a
// surface pixel ...) and call RunScriptLine for each line; ScriptPrintLines gives the
// `print` output, so the two programs' transcripts can be compared.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_window_keys.h"
#include "junction/editor_port.h"
#include "shell/project_lines.h"
#include "shell/ui_port.h"
#include "util/panel_ports.h"

namespace ravovev {

class Application;

// Bad input of a script: unknown verb, bad arguments, a name the project does not
// have. A script run ends there.
class ScriptUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whole-number argument; ScriptUsageError naming `what` otherwise.
long long IntegerArgument(const std::string& text, const std::string& what);

// The answers a script queues for the next dialogs of each kind.
class ScriptDialogs {
 public:
  virtual ~ScriptDialogs() = default;
  virtual void QueueAnswer(Answer answer) = 0;
  virtual void QueueFile(std::string path) = 0;
  virtual void QueueName(std::string name) = 0;  // CP1252
  // The rotation dialog: the choice for "OK", nothing for "Abbrechen".
  virtual void QueueRotation(std::optional<RotationChoice> choice) = 0;
};

enum class JunctionCommand { New, Copy, Rename, Delete };
enum class MouseCommand { Press, RightPress, Move, Release };
enum class EditCommand { RotatePlus, RotateMinus, RotateDialog, MirrorH, MirrorV, Delete, Reference, Undo, Redo, Escape };

// What each verb does, with its arguments resolved. Texts are CP1252, paths bytes.
class ScriptDriver {
 public:
  virtual ~ScriptDriver() = default;
  virtual ScriptDialogs& Dialogs() = 0;

  virtual void NewProject() = 0;                    // new: project, data page, OK
  virtual void Open(const std::string& path) = 0;   // the open dialog answered with path
  virtual void Save(const std::optional<std::string>& path) = 0;  // none: Save, else Save as
  virtual void Data(const ProjectData& data) = 0;   // project data page, OK
  virtual void Language(int language) = 0;
  virtual void Junction(JunctionCommand command) = 0;
  virtual void SelectJunction(int index) = 0;
  virtual void TreeNode(std::size_t node) = 0;
  virtual void ChooseDn(int index) = 0;
  virtual void ChooseType(int index) = 0;
  virtual void Rotation(const std::string& text) = 0;
  virtual void Mirror(bool mirrored) = 0;
  virtual void QuarterTurn() = 0;
  virtual void SelectRow(int index) = 0;            // 0-based row of the element table
  virtual void Mouse(MouseCommand command, ScreenPoint p) = 0;
  // Drags element `index` from its reference point to `to` (selecting it first).
  virtual void Drag(int index, ScreenPoint from, ScreenPoint to) = 0;
  // "Einfügen", the preview moved to p and released there, the follow-up run.
  virtual void Insert(ScreenPoint p) = 0;
  virtual void Key(KeyStroke stroke) = 0;
  virtual void Wait(long long ms) = 0;
  virtual void Edit(EditCommand command) = 0;
  virtual void Print(const std::string& what) = 0;
  virtual void Output(const std::string& kind, const std::string& path) = 0;
};

// Runs one script line (without its line end) on the driver. ScriptUsageError for bad
// input; errors of the command itself come through unchanged.
void RunScriptLine(const std::string& line, Application& app, ScriptDriver& driver);

// "30", "45", "90", "180", "270" or "free:N" with "left" or "right" as the rotation
// dialog's choice.
RotationChoice RotationAnswer(const std::string& direction, const std::string& angle);

}  // namespace ravovev
