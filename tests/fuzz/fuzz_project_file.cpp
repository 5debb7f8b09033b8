// Opens the input as a project file the way the user does (the open dialog of the
// main window's model, over the shipped catalogue), then visits every junction:
// loading it, drawing it, analysing it and adding up the project totals.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz_support.h"
#include "app/application.h"
#include "shell/project_lines.h"
#include "util/numbers.h"

using namespace ravovev;

namespace {

struct Harness {
  fuzz::QuietUi ui;
  std::unique_ptr<Application> app;
  Harness() {
    setenv("temp", fuzz::ScratchDir().c_str(), 1);
    app = std::make_unique<Application>(ui, RAVOVEV_SOURCE_DIR, fuzz::ScratchDir());
    app->Start();
  }
};

constexpr int kMaxJunctionsVisited = 6;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness harness;
  const std::string path = fuzz::ScratchDir() + "input.nuro";
  fuzz::WriteWholeFile(path, fuzz::InputText(data, size));

  Planner& planner = harness.app->Main();
  harness.ui.open_file = path;
  try {
    planner.Open();
  } catch (const ProjectFileError&) {
    return 0;  // unreadable or without a junction: refused on purpose
  } catch (const ConversionError&) {
    return 0;  // a junction line with a non-numeric completeness mark
  }
  if (planner.ProjectFileName() != path) std::abort();  // accepted, so it must be the open project

  try {
    harness.app->RefreshAndAnalyse();
    harness.app->Paint();
    const int count = planner.Junctions().Count();
    for (int i = 1; i < count && i < kMaxJunctionsVisited; ++i) {
      planner.SelectJunction(i);
      harness.app->RefreshAndAnalyse();
      harness.app->Paint();
      harness.app->Completeness();
    }
    harness.app->AccumulateProjectTotals();
  } catch (const ConversionError&) {
    // A stored number that is no number: the readers refuse it on purpose.
  } catch (const ProjectFileError&) {
    // Storing a junction back refuses texts that would break the line format.
  }
  return 0;
}
