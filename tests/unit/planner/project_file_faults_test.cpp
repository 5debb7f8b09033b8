// Opening damaged and foreign project files and saving onto a protected one: the
// messages say which file, line, junction and field, and the open project stays.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "planner_harness.h"
#include "util/codepage.h"

namespace ravovev::test {
namespace {

// The literal is split after the \xFC escape because a hex escape goes on taking hex digits.
// Written in one piece, the following 'c' would become part of the escape.
const std::string kQz = "NURO\xAEQZ-St\xFC" "ck";

// Writing the fixture converted to UTF-8 imitates a file saved by another program. Opening it must
// convert it back, so element names, icons and lines equal those of the original. It must show
// exactly one message. Messages are compared after Cp1252ToUtf8 because the planner produces code
// page 1252 text.
TEST(PlannerProjectFaults, Utf8ProjectIsConvertedReportedOnceAndSavedAsCodePage1252) {
  PlannerHarness h;
  Planner& p = h.Make();
  const std::string original = ReadBytes(Fixture("projects/two_junctions.nuro"));
  const std::string path = (MakeScratchDir("utf8") / "fremd.nuro").string();
  WriteBytes(path, Cp1252ToUtf8(original));  // as another tool saves it
  h.ui.open_files.push_back(path);
  p.Open();
  ASSERT_EQ(h.ui.messages.size(), 1u);
  EXPECT_EQ(Cp1252ToUtf8(h.ui.messages[0]),
            "Die Datei \"" + path +
                "\" war als UTF-8 gespeichert und wurde umgewandelt; beim Speichern wird sie wie immer im Zeichensatz "
                "Windows-1252 geschrieben.");
  ASSERT_EQ(p.Elements().Size(), 2u);
  EXPECT_EQ(p.Elements()[0].name, kQz);
  EXPECT_EQ(p.Junctions().Entry(0).icon, 0);
  EXPECT_EQ(p.Lines(), FileLines(Fixture("projects/two_junctions.nuro")));

  // Saving must write the original code page 1252 bytes and add no message.
  p.Save();
  EXPECT_EQ(ReadBytes(path), original);
  EXPECT_EQ(h.ui.messages.size(), 1u);
  // The saved file is code page 1252 again: opening it says nothing.
  h.ui.answers.push_back(Answer::No);
  h.ui.open_files.push_back(path);
  p.Open();
  EXPECT_EQ(h.ui.messages.size(), 1u);
}

// Each case first opens a sound project and switches the language, and only then tries the bad
// file. The message must appear in the active language. Lines, file name and junction count must
// stay those of the open project.
TEST(PlannerProjectFaults, BrokenLinesAreRefusedNamingFileLineJunctionAndField) {
  struct Case {
    const char* what;
    std::string content;
    int language;
    std::string tail;  // after 'Cannot open file "<path>". '
  };
  const std::string head = "H#d#t#a#0#0#0\r\nA#1>0>0#\r\n";
  // The rotation is the middle value of the placement field. 1E308 parses as a finite double but
  // lies outside ±1000000, while NaN is not finite at all.
  const Case cases[] = {
      {"file cut after a junction name", head + "Punkt 2", 0,
       "Zeile 3, Knotenpunkt \"Punkt 2\", Feld 2 (Zustand), Wert 1: der Wert fehlt (ist die Datei abgeschnitten?)"},
      {"file cut after a junction name, English", head + "Punkt 2", 1,
       "line 3, junction \"Punkt 2\", field 2 (state), value 1: the value is missing (is the file truncated?)"},
      {"rotation 1E308", head + "Punkt 2#1>0>0#" + kQz + ";qz-080f.dxf;80;0,0;1|1E308|1;;;#\r\n", 1,
       "line 3, junction \"Punkt 2\", element 1, field 5 (S./D.): the rotation \"1E308\" is not a finite number from "
       "-1000000 to 1000000"},
      {"rotation NaN", head + "Punkt 2#1>0>0#" + kQz + ";qz-080f.dxf;80;0,0;-1|NaN|1;;;#\r\n", 0,
       "Zeile 3, Knotenpunkt \"Punkt 2\", Element 1, Feld 5 (S./D.): der Drehwinkel \"NaN\" ist keine endliche Zahl "
       "von -1000000 bis 1000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlannerHarness h;
    Planner& p = h.Make();
    const std::string open_path = h.OpenFixture("two_junctions.nuro");
    p.SwitchLanguage(c.language);
    const std::string bad = (MakeScratchDir("bad") / "bad.nuro").string();
    WriteBytes(bad, c.content);
    const auto lines = p.Lines();
    // A No is queued first, so a save question asked before the open dialog is declined and the
    // open project is not written.
    h.ui.answers.push_back(Answer::No);
    h.ui.open_files.push_back(bad);
    try {
      p.Open();
      ADD_FAILURE() << "not refused";
    } catch (const ProjectFileError& e) {
      EXPECT_EQ(Cp1252ToUtf8(e.what()), "Cannot open file \"" + bad + "\". " + c.tail);
    }
    EXPECT_EQ(p.Lines(), lines);
    EXPECT_EQ(p.ProjectFileName(), open_path);
    EXPECT_EQ(p.Junctions().Count(), 2);
  }
}

// After chmod 0444 an edit and a snapshot make the project unsaved, with 2 snapshots. Save must
// throw and keep the file's bytes, the file name and the snapshot count. Save As under a new name
// then writes the edit, which is the 350,0 position. The count falls to 1, and the read-only
// original stays untouched.
TEST(PlannerProjectFaults, ReadOnlyFileIsNotReplacedAndSaveAsStillWorks) {
  PlannerHarness h;
  Planner& p = h.Make();
  const std::string path = h.OpenFixture("two_junctions.nuro");
  const std::string before = ReadBytes(path);
  ::chmod(path.c_str(), 0444);
  p.Elements().SetPosition(1, 350, 0);
  p.PushSnapshot();
  try {
    p.Save();
    ADD_FAILURE() << "saved over a read-only file";
  } catch (const ProjectFileError& e) {
    EXPECT_EQ(Cp1252ToUtf8(e.what()), "Cannot create file \"" + path +
                                          "\". Die Datei ist schreibgeschützt und wurde nicht ersetzt. Mit \"Speichern "
                                          "als...\" lässt sich das Projekt unter einem anderen Namen speichern.");
  }
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(p.ProjectFileName(), path);
  EXPECT_EQ(p.UndoSnapshots().Count(), 2u);  // the change is still unsaved

  const std::string copy = (MakeScratchDir("saveas") / "kopie.nuro").string();
  h.ui.save_files.push_back(copy);
  p.SaveAs();
  EXPECT_EQ(p.ProjectFileName(), copy);
  EXPECT_NE(ReadBytes(copy).find("350,0"), std::string::npos);
  EXPECT_EQ(p.UndoSnapshots().Count(), 1u);
  EXPECT_EQ(ReadBytes(path), before);
  ::chmod(path.c_str(), 0644);
}

}  // namespace
}  // namespace ravovev::test
