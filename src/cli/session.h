#pragma once
// One run of the command-line program: the UI port, a 1000 x 700 pixel drawing surface
// and the assembled application on the program directory of the executable.
#include <QImage>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/script_verbs.h"
#include "cli_ui.h"
#include "qpainter_canvas.h"
#include "shell/application.h"

namespace ravovev::cli {

// Bad input of the command line or a script: unknown command, bad arguments. Ends the
// run with status 2 and, on the command line, the hint to --help.
using UsageError = ScriptUsageError;

// A failure that is no mistake in the command line: a project file the program cannot
// work with (unreadable, or a junction that cannot be drawn), a script or folder that
// cannot be used, an output that cannot be written. Status 2 without the --help hint;
// the message is UTF-8.
class RunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A command whose core operation this program does not have yet (status 2 as well).
class NotAvailable : public UsageError {
 public:
  using UsageError::UsageError;
};

struct SessionOptions {
  std::optional<int> language;  // --lang
  std::string program_dir;      // ends in '/'
  std::string temp_dir;         // ends in '/'
};

class Session {
 public:
  static constexpr int kSurfaceWidth = 1000;
  static constexpr int kSurfaceHeight = 700;

  Session(const SessionOptions& options, std::ostream& out, std::ostream& err);
  ~Session();

  CliUi& Ui() { return ui_; }
  Application& App() { return *app_; }
  Planner& Main() { return app_->Main(); }
  std::ostream& Out() { return out_; }
  const SessionOptions& Options() const { return options_; }

  // Opens a project with the Open command; the --lang choice wins over its header.
  // An unreadable project raises RunError with the program's message.
  void OpenProject(const std::string& path);
  // Loads and draws every junction, so that each command refuses a project with a
  // junction the program cannot draw in the same way (RunError); the current
  // junction is loaded again afterwards.
  void CheckAllJunctions();
  // Index of the junction of that name; UsageError when there is none.
  int JunctionIndex(const std::string& name) const;
  // Checks a 0-based junction index given on the command line.
  void CheckJunctionIndex(int index) const;
  // Fires the timer with that id at its owner.
  void TimerExpired(int id);

 private:
  SessionOptions options_;
  std::ostream& out_;
  CliUi ui_;
  QImage image_;
  std::unique_ptr<gui::QPainterCanvas> canvas_;
  std::unique_ptr<Application> app_;
};

// The lines of a table as tab-separated UTF-8 text: parts, points, summary, totals,
// conn, elements. `junction` (0-based) is loaded first when given. UsageError for an
// unknown name.
std::vector<std::string> TableLines(Session& session, const std::string& name, std::optional<int> junction);

}  // namespace ravovev::cli
