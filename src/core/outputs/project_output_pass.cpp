#include "outputs/project_output_pass.h"

namespace ravovev {

ProjectOutputPass::ProjectOutputPass(OutputProject& planner, OutputUi& ui, PassRestore order)
    : planner_(planner),
      ui_(ui),
      order_(order),
      remembered_(planner.CurrentJunction() >= 0 ? planner.CurrentJunction() : planner.SelectedJunction()) {
  planner_.StoreJunction(remembered_);
  planner_.SetBatchOutput(true);
  ui_.BeginProgress(planner_.JunctionCount());
}

ProjectOutputPass::~ProjectOutputPass() {
  if (finished_) return;
  try {
    Restore(false);
  } catch (...) {
    planner_.SetBatchOutput(false);
  }
  ui_.EndProgress();
}

void ProjectOutputPass::Load(int index) {
  if (!ui_.StepProgress(index + 1, planner_.JunctionCount())) throw OutputCancelled();
  planner_.LoadJunction(index);
}

void ProjectOutputPass::Finish() {
  finished_ = true;
  struct End {
    OutputUi& ui;
    ~End() { ui.EndProgress(); }
  } end{ui_};
  Restore(true);
}

void ProjectOutputPass::Diagnostic(OutputProject& planner, OutputUi& ui, const std::string& text) {
  if (planner.DiagnosticLevel() == 1) ui.Inform(text);
}

void ProjectOutputPass::Restore(bool report) {
  if (order_ == PassRestore::ZoomBeforeBatchEnds) {
    planner_.SelectJunction(remembered_);
    planner_.LoadJunction(remembered_);
    planner_.ZoomAllView();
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
  planner_.ZoomAllView();
}

}  // namespace ravovev
