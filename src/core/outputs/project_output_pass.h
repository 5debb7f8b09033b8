#pragma once
// The frame a project-wide output (PDF print, tender texts) runs in. The element table
// belongs to the current junction: that junction is stored first (also when no list
// entry is selected, so reloading every junction cannot drop unsaved changes) and
// loaded again at the end; meanwhile the batch-output flag keeps junction selection
// from loading anything by itself and keeps elements from being highlighted. Without a
// current junction the selected one is used.
#include <string>

#include "shell/planner.h"
#include "shell/ui_port.h"

namespace ravovev {

class ProjectOutputPass {
 public:
  ProjectOutputPass(Planner& planner, UiPort& ui);
  // A pass left without Finish (the command failed) restores quietly; the command's own
  // error is the one that is reported.
  ~ProjectOutputPass();
  ProjectOutputPass(const ProjectOutputPass&) = delete;
  ProjectOutputPass& operator=(const ProjectOutputPass&) = delete;

  // Loads the remembered junction again, clears the batch-output flag and shows the
  // whole junction, reporting the steps at diagnostic level 1.
  void Finish();

  // A step message, shown only at diagnostic level 1.
  static void Diagnostic(Planner& planner, UiPort& ui, const std::string& text);

 private:
  void Restore(bool report);

  Planner& planner_;
  UiPort& ui_;
  int remembered_;
  bool finished_ = false;
};

}  // namespace ravovev
