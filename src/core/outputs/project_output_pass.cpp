/*
 * Brackets a project-wide output: the constructor saves the current junction, raises the
 * batch-output flag and starts the progress display. Load then steps through the junctions, and
 * Finish or the destructor puts the remembered junction back. Finish reports the restore steps.
 * The destructor restores silently, swallowing its own errors so the command's error propagates.
 */
#include "outputs/project_output_pass.h"

namespace ravovev {

// The junction remembered here is the one loaded again at the end; it is stored first so loading
// other junctions keeps its edits.
ProjectOutputPass::ProjectOutputPass(Planner& planner, UiPort& ui, PassRestore order)
    : planner_(planner),
      ui_(ui),
      order_(order),
      remembered_(planner.CurrentJunction() >= 0 ? planner.CurrentJunction() : planner.Junctions().Selected()) {
  planner_.StoreJunction(remembered_);
  planner_.SetBatchOutput(true);
  ui_.BeginProgress(planner_.Junctions().Count());
}

ProjectOutputPass::~ProjectOutputPass() {
  if (finished_) return;
  try {
    // A restore that throws during cleanup must not escape a destructor; at least the batch flag
    // is cleared so selection works again.
    Restore(false);
  } catch (...) {
    planner_.SetBatchOutput(false);
  }
  ui_.EndProgress();
}

void ProjectOutputPass::Load(int index) {
  // The index is zero-based but shown one-based: index 0 is step 1 of Count(). A cancel throws
  // before anything is loaded.
  if (!ui_.StepProgress(index + 1, planner_.Junctions().Count())) throw OutputCancelled();
  planner_.LoadJunction(index);
}

void ProjectOutputPass::Finish() {
  // The flag is set before restoring, so the destructor does not restore a second time even when
  // Restore throws here; the guard still ends the progress.
  finished_ = true;
  struct End {
    UiPort& ui;
    ~End() { ui.EndProgress(); }
  } end{ui_};
  Restore(true);
}

void ProjectOutputPass::Diagnostic(Planner& planner, UiPort& ui, const std::string& text) {
  if (planner.DiagnosticLevel() == 1) ui.Inform(text);
}

void ProjectOutputPass::Restore(bool report) {
  // This order zooms while the batch flag is still set; the other order clears it before zooming
  // and reports each step when asked.
  if (order_ == PassRestore::ZoomBeforeBatchEnds) {
    planner_.SelectJunction(remembered_);
    planner_.LoadJunction(remembered_);
    planner_.View().ZoomAll();
    planner_.SetBatchOutput(false);
    return;
  }
  auto step = [&](const char* text) {
    if (report) Diagnostic(planner_, ui_, text);
  };
  planner_.SelectJunction(0);
  step("ListView3 <- 0");
  planner_.SelectJunction(remembered_);
  step("ListView3 <- iOld");
  planner_.LoadJunction(remembered_);
  planner_.SetBatchOutput(false);
  step("openpointfromlistbox(iOld)");
  planner_.View().ZoomAll();
}

}  // namespace ravovev
