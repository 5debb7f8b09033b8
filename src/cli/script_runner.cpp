/*
 * Feeds a script to the core one line at a time, with echo on, and counts lines so that a usage
 * error can be reported as name:line. Each line gets a new driver whose output callback writes
 * through WriteOutput. Any other error is shown through the UI port and the run goes on.
 */
#include "script_runner.h"

#include <exception>

#include "app/core_script_driver.h"
#include "outputs.h"

namespace ravovev::cli {

int ScriptRunner::Run(std::istream& script, const std::string& script_name, std::ostream& err) {
  session_.Ui().SetEcho(true);
  std::string line;
  int number = 0;
  bool failed = false;
  while (std::getline(script, line)) {
    ++number;
    try {
      if (!Execute(line)) failed = true;
    } catch (const UsageError& e) {
      err << "ravovev-cli: " << script_name << ":" << number << ": " << e.what() << '\n';
      return 2;
    }
  }
  return failed ? 2 : 0;
}

bool ScriptRunner::Execute(const std::string& line) {
  CoreScriptDriver driver(session_.App(), session_.Ui(), session_.Ui().Clock(), session_.Out(),
                          [this](const std::string& kind, const std::string& path) {
                            return WriteOutput(session_, kind, path);
                          });
  try {
    RunScriptLine(line, session_.App(), driver);
  } catch (const UsageError&) {
    // Rethrown untouched so that Run reports it with the script name and line number and ends at
    // once.
    throw;
  } catch (const std::exception& e) {
    // The window shows a command's error in a message box and goes on.
    session_.Ui().Inform(e.what());
    return false;
  }
  return true;
}

}  // namespace ravovev::cli
