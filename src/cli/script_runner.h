#pragma once
// Runs an editing script: one command per line, blank lines and '#' comments skipped
// (the language is app/script_verbs.h; this program's driver calls the core). Every
// message, question and status text is printed in the order it happens. A command the
// program refuses with an error is shown as a message (as the window shows it) and the
// script goes on; the run's status is then 2. An unknown verb or bad arguments end it
// with status 2 at once.
#include <istream>
#include <string>

#include "session.h"

namespace ravovev::cli {

class ScriptRunner {
 public:
  explicit ScriptRunner(Session& session) : session_(session) {}
  // Returns the exit status: 0; 2 after a usage error (its message on `err`) or when a
  // command ended in an error.
  int Run(std::istream& script, const std::string& script_name, std::ostream& err);
  // One script line (already without its line end). False when the command ended in an
  // error, which was shown as a message.
  bool Execute(const std::string& line);

 private:
  Session& session_;
};

}  // namespace ravovev::cli
