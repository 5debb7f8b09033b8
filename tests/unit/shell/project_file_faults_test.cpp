// Damaged and foreign project files: where a broken line is reported, which rotations
// are refused, and files another tool stored as UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/project_lines.h"
#include "test_support.h"

namespace ravovev {
namespace {

const std::string kHeader = "P#D#1.1.2027#A#0#0#0";

// An element record with the given placement; the other fields as the program writes them.
std::string Record(const std::string& placement) {
  // The placement becomes the fifth ';' field, which is why rotation faults report field 5. The
  // literal is split right after the escape because a following hex letter would otherwise be read
  // into the escape.
  return "NURO\xAEQZ-St\xFC" "ck;qz-080f.dxf;80;0,0;" + placement + ";1,M,150,0,80,,,|;;";
}

// Element 0 with field 2 means the fault lies in the '>'-separated state. There, part counts the
// state's parts from 1: "x>1>30" fails at part 1 and "1>-5->30" at part 2. From element 1 onward,
// element counts the non-empty records after the state, and part 0 marks the rotation.
TEST(ProjectLineFaults, FirstBrokenPlaceIsFoundWithLineJunctionElementAndField) {
  struct Case {
    const char* what;
    std::string line;  // the second junction line (file line 3)
    LineFault::Kind kind;
    int element, field, part;
    std::string value;
  };
  // In the huge-rotation case the first record's angle 0 is sound, so the fault is element 2. In
  // the last case the two empty records are skipped, so the 1E9 record is still element 2.
  const Case cases[] = {
      {"line cut after the name", "Punkt 2", LineFault::Kind::Empty, 0, 2, 1, ""},
      {"line cut after the first '#'", "Punkt 2#", LineFault::Kind::Empty, 0, 2, 1, ""},
      {"completeness no integer", "Punkt 2#x>1>30#", LineFault::Kind::NotInteger, 0, 2, 1, "x"},
      {"points flag no integer", "Punkt 2#1>-5->30#", LineFault::Kind::NotInteger, 0, 2, 2, "-5-"},
      {"number height beyond 32 bits", "Punkt 2#1>1>99999999999#", LineFault::Kind::NotInteger, 0, 2, 3,
       "99999999999"},
      {"huge rotation (read as 1308 before)", "Punkt 2#1>1>30#" + Record("1|0|1") + "#" + Record("1|1E308|1") + "#",
       LineFault::Kind::BadAngle, 2, 5, 0, "1E308"},
      {"lower-case exponent", "Punkt 2#1>1>30#" + Record("1|1e308|1") + "#", LineFault::Kind::BadAngle, 1, 5, 0,
       "1e308"},
      {"NaN (read as 0 before)", "Punkt 2#1>1>30#" + Record("1|NaN|1") + "#", LineFault::Kind::BadAngle, 1, 5, 0, "NaN"},
      {"infinity", "Punkt 2#1>1>30#" + Record("-1|-Infinity|1") + "#", LineFault::Kind::BadAngle, 1, 5, 0,
       "-Infinity"},
      {"just beyond the limit", "Punkt 2#1>1>30#" + Record("1|1000001|1") + "#", LineFault::Kind::BadAngle, 1, 5, 0,
       "1000001"},
      {"no number at all", "Punkt 2#1>1>30#" + Record("1|1,2,3|1") + "#", LineFault::Kind::BadAngle, 1, 5, 0, "1,2,3"},
      {"empty records are not counted", "Punkt 2#1>1>30##" + Record("1|90|1") + "##" + Record("1|1E9|1") + "#",
       LineFault::Kind::BadAngle, 2, 5, 0, "1E9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> lines{kHeader, "Punkt 1#0>1>30#" + Record("1|90|1") + "#", c.line};
    // ADD_FAILURE, unlike FAIL, does not return from the test, so the remaining cases still run
    // after an unrefused line.
    try {
      CheckProjectLines(lines);
      ADD_FAILURE() << "not refused";
    } catch (const ProjectLineError& e) {
      const LineFault& f = e.Fault();
      EXPECT_EQ(f.kind, c.kind);
      EXPECT_EQ(f.line, 3u);
      EXPECT_EQ(f.junction, "Punkt 2");
      EXPECT_EQ(f.element, c.element);
      EXPECT_EQ(f.field, c.field);
      EXPECT_EQ(f.part, c.part);
      EXPECT_EQ(f.value, c.value);
    }
  }
}

// This is the tolerant side of the same check. Lines are accepted with empty lines, a state cut to
// one part, an empty placement or angle, a one-field record ("kurz"), signs, spaces around the
// angle and decimals. Rotations -270 and 1000000 pass, and 1000001 is refused above, so the limit
// is inclusive.
TEST(ProjectLineFaults, SoundLinesPass) {
  const std::vector<std::string> lines{
      kHeader,
      "Punkt 1#0>1>30#" + Record("1|0|1") + "#" + Record("-1|-270|-1") + "#" + Record("1|1000000|1") + "#",
      "",  // empty lines are no junctions
      "Punkt 2#1>0>0#",
      "Punkt 3#1#",                                                    // missing state parts read as 0
      "Punkt 4#1>0>0#" + Record("1||1") + "#" + Record("") + "#kurz#",  // missing angles read as 0
      "Punkt 5#-3>1>30#" + Record("1|+45|1") + "#" + Record("1| 90 |1") + "#" + Record("1|12.7|1") + "#",
  };
  EXPECT_NO_THROW(CheckProjectLines(lines));
}

// ReadJunctionList reports through a ProjectLineError. Its what() is the plain integer-conversion
// message, and Fault() adds the file line and the junction name.
TEST(ProjectLineFaults, JunctionListKeepsItsMessageAndTellsWhere) {
  try {
    ReadJunctionList({kHeader, "A#1>0>0#", "B#x1>0>0#"});
    FAIL();
  } catch (const ProjectLineError& e) {
    EXPECT_STREQ(e.what(), "'x1' is not a valid integer value");
    EXPECT_EQ(e.Fault().line, 3u);
    EXPECT_EQ(e.Fault().junction, "B");
  }
}

// DescribeLineFault builds the text from keys answered by the given lookup and fills %LINE%,
// %NAME%, %WHERE% and %REASON%. The lookup returns unknown keys unchanged.
TEST(ProjectLineFaults, DescriptionNamesFileLineJunctionAndField) {
  // The message texts by key, as the translation table gives them.
  const auto english = [](const std::string& key) -> std::string {
    if (key == "@FaultInLine") return "line %LINE%, junction \"%NAME%\", %WHERE%: %REASON%";
    if (key == "@FaultStateField") return "field 2 (state), value %PART%";
    if (key == "@FaultElementField") return "element %ELEMENT%, field %FIELD% (%COLUMN%)";
    if (key == "@FaultEmpty") return "the value is missing (is the file truncated?)";
    if (key == "@FaultAngle") return "the rotation \"%VALUE%\" is not a finite number from -1000000 to 1000000";
    return key;
  };
  struct Case {
    std::string line;
    std::string message;
  };
  // "Netz 7" has no '#', so state part 1 is empty. In "3-0", part 3 is no integer, and that reason
  // is the conversion message itself. NaN is reported for element 1, field 5.
  const Case cases[] = {
      {"Netz 7", "line 3, junction \"Netz 7\", field 2 (state), value 1: the value is missing (is the file truncated?)"},
      {"Netz 7#1>1>3-0#", "line 3, junction \"Netz 7\", field 2 (state), value 3: '3-0' is not a valid integer value"},
      {"Netz 7#1>1>30#" + Record("1|NaN|1") + "#",
       "line 3, junction \"Netz 7\", element 1, field 5 (S./D.): the rotation \"NaN\" is not a finite number from "
       "-1000000 to 1000000"},
  };
  for (const Case& c : cases) {
    try {
      CheckProjectLines({kHeader, "A#1>0>0#", c.line});
      ADD_FAILURE() << c.line;
    } catch (const ProjectLineError& e) {
      EXPECT_EQ(DescribeLineFault("/p/x.nuro", e, english), "Cannot open file \"/p/x.nuro\". " + c.message);
    }
  }
}

// Bytes written as UTF-8 come back converted to single-byte text and are flagged. A file already
// in code page 1252 comes back unchanged and unflagged. In both, CRLF is stripped, and the final
// line end adds no empty line, hence two lines.
TEST(ProjectFileEncoding, Utf8FileIsConvertedAndSaidSo) {
  const auto dir = test::MakeScratchDir("encoding");
  const std::string utf8 = (dir / "utf8.nuro").string();
  test::WriteBytes(utf8, "Stra\xC3\x9F" "e#d#t#a#0#0#0\r\nPunkt 1#0>1>30#NURO\xC2\xAEQZ-St\xC3\xBC" "ck;qz-080f.dxf;80;0,0;1|0|1;;;#\r\n");
  ProjectFileText text = ReadProjectFileText(utf8);
  EXPECT_TRUE(text.converted_from_utf8);
  ASSERT_EQ(text.lines.size(), 2u);
  EXPECT_EQ(text.lines[0], "Stra\xDF" "e#d#t#a#0#0#0");
  EXPECT_EQ(text.lines[1], "Punkt 1#0>1>30#NURO\xAEQZ-St\xFC" "ck;qz-080f.dxf;80;0,0;1|0|1;;;#");

  const std::string cp1252 = (dir / "cp1252.nuro").string();
  test::WriteBytes(cp1252, "Stra\xDF" "e#d#t#a#0#0#0\r\nPunkt 1#0>1>30#\r\n");
  text = ReadProjectFileText(cp1252);
  EXPECT_FALSE(text.converted_from_utf8);
  EXPECT_EQ(text.lines[0], "Stra\xDF" "e#d#t#a#0#0#0");
}

}  // namespace
}  // namespace ravovev
