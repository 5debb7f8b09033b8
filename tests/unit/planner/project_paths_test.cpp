// Paths are bytes of the file system (UTF-8 here); captions and status panels are code
// page 1252 text. A project in a folder with an umlaut shows that umlaut, not two
// garbled characters.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "planner_harness.h"
#include "util/codepage.h"

namespace ravovev::test {
namespace {

TEST(ProjectPaths, CaptionAndStatusShowANonAsciiPathAsCp1252Text) {
  struct Case {
    const char* folder;    // UTF-8 bytes on disk
    const char* file;
    const char* shown;     // CP1252 text of the file name in the caption
  };
  const Case cases[] = {
      {"\xC3\x9C" "bersicht", "Stra\xC3\x9F" "e.nuro", "Stra\xDF" "e.nuro"},
      {"plain", "plain.nuro", "plain.nuro"},
  };
  for (const Case& c : cases) {
    PlannerHarness h("paths");
    Planner& p = h.Make();
    const std::filesystem::path folder = MakeScratchDir("paths") / c.folder;
    std::filesystem::create_directories(folder);
    const std::string path = (folder / c.file).string();
    WriteBytes(path, ReadBytes(Fixture("projects/two_junctions.nuro")));
    h.ui.open_files.push_back(path);
    p.Open();
    ASSERT_EQ(p.ProjectFileName(), path) << "the path itself stays bytes";
    EXPECT_EQ(h.ui.status[1], Utf8ToCp1252(path)) << c.folder;
    EXPECT_EQ(p.Caption(), p.Translate("%Form%") + c.shown) << c.folder;
    EXPECT_EQ(Cp1252ToUtf8(h.ui.status[1]), path) << "converting back gives the path";

    // Saving under another name shows that name the same way.
    const std::string saved = (folder / c.file).string() + ".kopie.nuro";
    h.ui.save_files.push_back(saved);
    p.SaveAs();
    EXPECT_EQ(h.ui.status[1], Utf8ToCp1252(saved));
  }
}

}  // namespace
}  // namespace ravovev::test
