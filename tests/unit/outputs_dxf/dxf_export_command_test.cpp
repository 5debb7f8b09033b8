// "Export DXF" of the main window: the save dialog it asks, and what it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../planner/fake_ui.h"
#include "app/application.h"
#include "app/dxf_export_command.h"
#include "dxf_readback.h"
#include "outputs/dxf/dxf_drawing.h"
#include "outputs/dxf/dxf_export.h"
#include "test_support.h"

namespace ravovev {
namespace {

// Fixture that copies the two-junction project into a fresh scratch folder and opens it. The
// members are initialised in declaration order, so folder must stay above app, whose constructor
// calls MakeTemp and uses folder; ui must stay above app as well, because app keeps it.
struct OpenedProject {
  std::filesystem::path folder = test::MakeScratchDir("dxf_command");
  test::FakeUi ui;
  Application app{ui, RAVOVEV_PROGRAM_DIR, MakeTemp()};
  std::string project = (folder / "leitung.nuro").string();
  OpenedProject() {
    test::WriteBytes(project, test::ReadBytes(test::Fixture("cli/two_junctions.nuro")));
    app.Start();
    // The project path is queued on the fake UI before Open() runs, so Open finds its answer
    // waiting in the queue.
    ui.open_files.push_back(project);
    app.Main().Open();
  }
  // Creates the temporary folder inside the project folder and returns it with a trailing slash,
  // because callers such as DxfExportPath append file names to it directly.
  std::string MakeTemp() {
    std::filesystem::create_directories(folder / "temp");
    return (folder / "temp").string() + "/";
  }
};

// SelectJunction(1) picks the second junction, so the proposed name is "Knoten 2.dxf". A nullopt
// answer in the save queue stands for a cancelled dialog, and the export then returns nullopt.
TEST(ExportDxfCommand, AsksForADxfFileBesideTheProjectNamedAfterTheJunction) {
  OpenedProject p;
  p.app.Main().SelectJunction(1);
  p.ui.save_files.push_back(std::nullopt);  // cancelled
  EXPECT_EQ(ExportDxfWithDialog(p.app, p.ui), std::nullopt);
  ASSERT_EQ(p.ui.save_requests.size(), 1u);
  const FileDialogRequest& r = p.ui.save_requests[0];
  EXPECT_EQ(r.filter, "DXF|*.dxf");
  EXPECT_EQ(r.default_extension, ".dxf");
  EXPECT_EQ(r.initial_folder, p.folder.string());
  EXPECT_EQ(r.proposed_name, "Knoten 2.dxf");
  // Cancelled: nothing beside the project but the project and the temporary folder.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(p.folder)) ++files;
  // The two entries are the project file and the temp folder, so a cancelled export leaves no file
  // behind.
  EXPECT_EQ(files, 2u);
}

TEST(ExportDxfCommand, WritesTheCurrentJunctionWhereTheUserChose) {
  OpenedProject p;
  p.app.Main().SelectJunction(1);
  const std::string path = (p.folder / "k2.dxf").string();
  const std::string project_before = test::ReadBytes(p.project);
  // The rows are snapshotted after the refresh, so any change the export itself made to the
  // junction would show in the comparison below.
  p.app.RefreshAndAnalyse();  // as the window's repaint leaves it
  const std::vector<ElementRow> rows = p.app.Main().Elements().Rows();
  p.ui.save_files.push_back(path);
  EXPECT_EQ(ExportDxfWithDialog(p.app, p.ui), path);

  const test::DxfReadBack r = test::ReadDxf(path);
  ASSERT_TRUE(r.read);
  // Each element gets one number text on the number layer, so the count of texts equals the
  // element count.
  EXPECT_EQ(r.Count("text", kDxfNumberLayer), p.app.Main().Elements().Size());
  // The export reads the junction and changes nothing of it.
  EXPECT_EQ(p.app.Main().Elements().Rows(), rows);
  EXPECT_EQ(test::ReadBytes(p.project), project_before);
  EXPECT_TRUE(p.ui.opened_documents.empty());
}

// The names are sanitised: a code page 1252 byte comes out as UTF-8, both slash kinds become
// underscores, and an empty name or ".." falls back to "junction.dxf".
TEST(ExportDxfCommand, ProposedNameIsAFileNameInTheSystemsEncoding) {
  const std::pair<std::string, std::string> cases[] = {
      {"Knoten 1", "Knoten 1.dxf"},
      {"Stra\xDF" "e/Ost", "Stra\xC3\x9F" "e_Ost.dxf"},  // code page 1252 in, UTF-8 out
      {"a\\b", "a_b.dxf"},
      {"", "junction.dxf"},
      {"..", "junction.dxf"},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(ProposedDxfName(name), expected) << name;
}

// Hour, minute and second are joined with underscores, without leading zeros.
TEST(DxfExportPath, NamesTheFileAfterTheTimeLikeThePictureExport) {
  EXPECT_EQ(DxfExportPath("/t/", {9, 5, 7}), "/t/temp9_5_7.dxf");
  EXPECT_EQ(DxfExportPath("/t/", {14, 30, 5}), "/t/temp14_30_5.dxf");
}

}  // namespace
}  // namespace ravovev
