#pragma once
// The frame a project-wide output (PDF print, tender texts, spreadsheet print) runs in. The element table
// belongs to the current junction: that junction is stored first (also when no list
// entry is selected, so reloading every junction cannot drop unsaved changes) and
// loaded again at the end; meanwhile the batch-output flag keeps junction selection
// from loading anything by itself and keeps elements from being highlighted. Without a
// current junction the selected one is used.
#include <stdexcept>
#include <string>

#include "shell/planner.h"
#include "shell/ui_port.h"

namespace ravovev {

// The user cancelled a long output through the progress display.
class OutputCancelled : public std::runtime_error {
 public:
  OutputCancelled() : std::runtime_error("The output was cancelled.") {}
};

// The order in which the pass puts the project back. The PDF print and the tender
// texts select the first junction, then the remembered one, load it, clear the batch
// flag and show the whole junction; the spreadsheet print selects and loads the
// remembered junction and shows the whole junction while the batch flag is still set.
enum class PassRestore { ThroughFirstJunction, ZoomBeforeBatchEnds };

class ProjectOutputPass {
 public:
  ProjectOutputPass(Planner& planner, UiPort& ui, PassRestore order = PassRestore::ThroughFirstJunction);
  // A pass left without Finish (the command failed) restores quietly; the command's own
  // error is the one that is reported.
  ~ProjectOutputPass();
  ProjectOutputPass(const ProjectOutputPass&) = delete;
  ProjectOutputPass& operator=(const ProjectOutputPass&) = delete;

  // Loads junction `index` of the list for the output, after reporting it as step
  // index + 1 of the junction count to the progress display; OutputCancelled when the
  // user cancelled there.
  void Load(int index);

  // Loads the remembered junction again, clears the batch-output flag and shows the
  // whole junction, reporting the steps at diagnostic level 1.
  void Finish();

  // A step message, shown only at diagnostic level 1.
  static void Diagnostic(Planner& planner, UiPort& ui, const std::string& text);

 private:
  void Restore(bool report);

  Planner& planner_;
  UiPort& ui_;
  PassRestore order_;
  int remembered_;
  bool finished_ = false;
};

}  // namespace ravovev
