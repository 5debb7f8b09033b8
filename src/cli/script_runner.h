#pragma once
// Runs an editing script: one command per line, blank lines and '#' comments skipped.
// Every message, question and status text is printed in the order it happens. A
// command the program refuses with an error is shown as a message (as the window shows
// it) and the script goes on; an unknown verb or bad arguments end it with status 2.
#include <istream>
#include <string>
#include <vector>

#include "session.h"

namespace ravovev::cli {

class ScriptRunner {
 public:
  explicit ScriptRunner(Session& session) : session_(session) {}
  // Returns the exit status: 0, or 2 after a usage error (its message on `err`).
  int Run(std::istream& script, const std::string& script_name, std::ostream& err);
  // One script line (already without its line end).
  void Execute(const std::string& line);

 private:
  void Verb(const std::string& verb, const std::string& rest, const std::vector<std::string>& args);
  void Print(const std::string& what);
  void Mouse(const std::string& verb, const std::vector<std::string>& args);
  void Key(const std::string& name);
  void EditorKeyPress(EditorKey key, bool ctrl);
  void JunctionVerb(const std::vector<std::string>& args, const std::string& rest);
  ScreenPoint Screen(const std::string& x, const std::string& y) const;
  void RunFollowUpTimers();
  void Output(const std::string& kind, const std::string& path);

  Session& session_;
};

// Whole-number argument; UsageError naming `what` otherwise.
long long IntegerArgument(const std::string& text, const std::string& what);

}  // namespace ravovev::cli
