#include "outputs/project_output_pass.h"

namespace ravovev {

ProjectOutputPass::ProjectOutputPass(Planner& planner, UiPort& ui)
    : planner_(planner),
      ui_(ui),
      remembered_(planner.CurrentJunction() >= 0 ? planner.CurrentJunction() : planner.Junctions().Selected()) {
  planner_.StoreJunction(remembered_);
  planner_.SetBatchOutput(true);
}

ProjectOutputPass::~ProjectOutputPass() {
  if (finished_) return;
  try {
    Restore(false);
  } catch (...) {
    planner_.SetBatchOutput(false);
  }
}

void ProjectOutputPass::Finish() {
  finished_ = true;
  Restore(true);
}

void ProjectOutputPass::Diagnostic(Planner& planner, UiPort& ui, const std::string& text) {
  if (planner.DiagnosticLevel() == 1) ui.Inform(text);
}

void ProjectOutputPass::Restore(bool report) {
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
