/*
 * Tests the project file's line format: a '#'-separated header, and junction lines made of a name,
 * a '>'-separated view state and '#'-terminated element records. They also cover the junction list
 * read from those lines and the reading and writing of whole files. Round trips require that
 * formatting parsed data reproduces the same text. File tests check CRLF on writing, any line end
 * on reading, refusal of unreadable or junctionless files, and that a failed write keeps the
 * earlier file.
 */
#include "shell/project_lines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "test_support.h"
#include "util/numbers.h"

namespace ravovev {
namespace {

// Two records after the state "0>1>30": completeness 0, points shown, number height 30.
const char* kExampleLine =
    "Punkt 1#0>1>30#NURO\xAEQZ-St\xFC" "ck;qz-080f.dxf;80;0,0;1|0|1;1,M,150,0,80,,,|2,M,-150,0,80,,,|;;1/80/150/0|2/80/"
    "-150/0#NURO\xAEQZ-St\xFC" "ck;qz-080f.dxf;80;300,0;1|0|1;1,M,450,0,80,,,|2,M,150,0,80,,,|;;1/80/150/0|2/80/-150/0#";

TEST(ProjectLines, HeaderRoundTrip) {
  ProjectData data{"Ring", "Ortsnetz Nord", "12.12.2026", "Meier"};
  std::string header = FormatHeader(data, 1);
  // The header has seven fields. FormatHeader writes two zeros before the language number, and the
  // language is the last field.
  EXPECT_EQ(header, "Ring#Ortsnetz Nord#12.12.2026#Meier#0#0#1");
  ProjectData back = ParseHeaderData(header);
  EXPECT_EQ(back.name, "Ring");
  EXPECT_EQ(back.author, "Meier");
  EXPECT_EQ(ParseHeaderLanguage(header), 1);
  // Missing header fields parse as empty text, and a missing language parses as 0.
  EXPECT_EQ(ParseHeaderLanguage("a#b"), 0);  // missing language: German
  EXPECT_EQ(ParseHeaderData("only").designation, "");
}

TEST(ProjectLines, JunctionLineRecordsAndState) {
  std::string line = kExampleLine;
  auto records = JunctionRecords(line);
  ASSERT_EQ(records.size(), 2u);
  JunctionViewState state = ParseJunctionState(line);
  EXPECT_EQ(state.completeness, 0);
  EXPECT_TRUE(state.points_shown);
  EXPECT_EQ(state.number_height, 30);
  EXPECT_EQ(FormatJunctionLine("Punkt 1", state, records), line);
}

// A junction line of 50 MB (1,5 million elements) is read in one walk: reading it field
// by field from the line's start each time never finished.
TEST(ProjectLines, HugeJunctionLineIsReadInOneWalk) {
  const std::string record = "NURO Teil;teil-100f.dxf;100;0,0;1|0|1;1,M,150,0,100,,,|;;";
  std::string line = "Punkt 1#0>1>24#";
  // The count is chosen so that records plus their '#' fill about 50 MB.
  const std::size_t count = 50'000'000 / (record.size() + 1);
  line.reserve(count * (record.size() + 1) + 64);
  for (std::size_t i = 0; i < count; ++i) line += record + "#";
  // The text after the last '#' has no terminator but still counts as a record, hence count + 1
  // below.
  line += "last;l.dxf";
  const std::vector<std::string> records = JunctionRecords(line);
  ASSERT_EQ(records.size(), count + 1);
  EXPECT_EQ(records.front(), record);
  EXPECT_EQ(records.back(), "last;l.dxf");
}

TEST(ProjectLines, EmptyJunctionAndMissingStateParts) {
  // A state of {1, false, 0} formats as "1>0>0". An absent state part parses as 0, and for
  // points_shown as false.
  EXPECT_EQ(FormatJunctionLine("A", {1, false, 0}, {}), "A#1>0>0#");
  EXPECT_TRUE(JunctionRecords("A#1>0>0#").empty());
  JunctionViewState s = ParseJunctionState("A#1");
  EXPECT_EQ(s.completeness, 1);
  EXPECT_FALSE(s.points_shown);
  EXPECT_EQ(s.number_height, 0);
}

TEST(ProjectLines, JunctionListIconsStrict) {
  std::vector<std::string> lines{"h", "A#1>0>0#", "", "B#-2>1>30#x#"};
  auto list = ReadJunctionList(lines);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "A");
  EXPECT_EQ(list[0].icon, 1);
  EXPECT_EQ(list[1].icon, -2);
  try {
    ReadJunctionList({"h", "C#x1>0>0#"});
    FAIL();
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'x1' is not a valid integer value");
  }
}

TEST(ProjectFile, RoundTripIsExactAndAcceptsAnyLineEnd) {
  auto dir = test::MakeScratchDir("project");
  std::string path = (dir / "p.nuro").string();
  std::vector<std::string> lines{"P#D#1.1.2027#A#0#0#0", kExampleLine, "Punkt 2#1>0>0#"};
  WriteProjectFile(path, lines);
  EXPECT_EQ(ReadProjectFile(path), lines);
  // The header is 20 characters, so 22 bytes show it ends with CRLF.
  EXPECT_EQ(test::ReadBytes(path).substr(0, 22), "P#D#1.1.2027#A#0#0#0\r\n");
  // LF, lone CR and a missing final line end are all accepted: three lines.
  test::WriteBytes(path, "h\nA#1>0>0#\rB#1>0>0#");
  EXPECT_EQ(ReadProjectFile(path).size(), 3u);
}

TEST(ProjectFile, RefusesUnreadableAndJunctionlessFiles) {
  auto dir = test::MakeScratchDir("project");
  std::string missing = (dir / "missing.nuro").string();
  try {
    ReadProjectFile(missing);
    FAIL();
  } catch (const ProjectFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + missing + "\". No such file or directory");
  }
  // A file with only a header, or with nothing at all, has no junction and is refused.
  test::WriteBytes(dir / "header.nuro", "P#D#d#a#0#0#0\r\n");
  EXPECT_THROW(ReadProjectFile((dir / "header.nuro").string()), ProjectFileError);
  test::WriteBytes(dir / "empty.nuro", "");
  EXPECT_THROW(ReadProjectFile((dir / "empty.nuro").string()), ProjectFileError);
}

TEST(ProjectFile, FailedWriteKeepsPreviousFile) {
  // Root ignores permission bits, so the unwritable target is made a missing folder instead.
  if (::geteuid() == 0) {
    // root ignores folder permissions; an unwritable target is a missing folder instead.
    std::string path = test::MakeScratchDir("project").string() + "/no/such/folder/p.nuro";
    EXPECT_THROW(WriteProjectFile(path, {"h", "A#1>0>0#"}), ProjectFileError);
    return;
  }
  auto dir = test::MakeScratchDir("project");
  std::string path = (dir / "p.nuro").string();
  WriteProjectFile(path, {"old", "A#1>0>0#"});
  ::chmod(dir.c_str(), 0555);
  EXPECT_THROW(WriteProjectFile(path, {"new", "A#1>0>0#"}), ProjectFileError);
  ::chmod(dir.c_str(), 0755);
  EXPECT_EQ(ReadProjectFile(path)[0], "old");
}

TEST(ProjectLines, StorableTexts) {
  // '#' separates junction fields and ';' separates element fields, so names and field values
  // containing them cannot be stored.
  EXPECT_TRUE(IsStorableName("Punkt 1"));
  EXPECT_FALSE(IsStorableName("A#1"));
  EXPECT_FALSE(IsStorableElementField("a;b"));
  EXPECT_TRUE(IsStorableElementField("1|0|1"));
}

}  // namespace
}  // namespace ravovev
