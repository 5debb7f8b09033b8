#pragma once
// The window's script mode (ravovev --script FILE|- [--keep-open]): the script's lines
// run one after the other on the real window through WindowScriptDriver, with the
// transcript of ravovev-cli run on standard output (messages, questions with their
// answers, status texts, print tables) and its exit status: 0, or 2 after a command
// that failed or a line that is no valid command (which ends the script).
//
// Three verbs belong to the window only, for tools that drive it from outside (xdotool
// under a virtual X server): `shot PATH` saves a PNG of the window, `where NAME` prints
// "NAME x y w h" of a control (or a command's tool button) in screen coordinates and
// `where-world X Y` prints "world X Y x y", the screen pixel of a world point.
// Standard input is read as it arrives, so such a tool can ask and then act.
#include <QObject>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "shell/virtual_clock.h"

class QWidget;

namespace ravovev::gui {

class MainWindow;
class ScriptDialogResponder;
class RecordingOpener;
class WindowScriptDriver;

struct ScriptOptions {
  std::string script;  // a file, or "-" for standard input
  std::optional<int> language;
  bool keep_open = false;  // the window stays after the script
};

class ScriptSession : public QObject {
  Q_OBJECT
 public:
  // The drawing surface of a script run, as the command-line program's.
  static constexpr int kSurfaceWidth = 1000;
  static constexpr int kSurfaceHeight = 700;

  // Takes over the window's timers, dialogs and documents; call before the window starts.
  // The session must go before the window.
  ScriptSession(MainWindow& window, ScriptOptions options, std::ostream& out, std::ostream& err);
  ~ScriptSession() override;

  // Once the window is shown, before it starts: the drawing surface becomes as large
  // as the command-line program's (1000 x 700 pixels), so both map the same world
  // points to the same pixels.
  void FitSurface();
  // After the window started: the script's lines. False when the script cannot be
  // read (message on `err`).
  bool Begin();
  // The run's exit status so far.
  int ExitStatus() const;

 private:
  void Feed(std::string line);
  void End();
  void Schedule();
  void Pump();
  void Finish();
  void RunLine(const std::string& line);
  // The window-only verbs; false for any other line.
  bool WindowVerb(const std::string& line);
  QWidget* Located(const std::string& name) const;

  MainWindow& window_;
  ScriptOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  VirtualClock clock_;
  std::unique_ptr<ScriptDialogResponder> dialogs_;
  std::unique_ptr<RecordingOpener> opener_;
  std::unique_ptr<WindowScriptDriver> driver_;  // one for the run: it knows the held buttons
  std::vector<std::string> opened_;
  std::deque<std::string> lines_;
  int number_ = 0;
  bool ended_ = false;     // no more lines will come
  bool running_ = false;   // a line is running (dialogs spin event loops meanwhile)
  bool scheduled_ = false;  // a turn of Pump is due
  bool finished_ = false;
  bool usage_error_ = false;
  bool foreign_error_ = false;  // a control's own error message appeared
};

}  // namespace ravovev::gui
