// Project commands of the main window's model: open, save, store and load a junction,
// the changed state, the save reminder and the refusals that keep the file sound.
#include <gtest/gtest.h>

#include <filesystem>

#include "planner_harness.h"

namespace ravovev::test {
namespace {

// The literal is split after \xFC so the hex escape does not swallow the 'c' that follows it.
const std::string kQz = "NURO\xAEQZ-St\xFC" "ck";

// For both fixtures, Lines must equal the file's lines, and an immediate Save must write identical
// bytes without asking anything.
TEST(PlannerProject, OpenThenSaveWritesTheSameBytes) {
  for (const char* name : {"two_junctions.nuro", "english.nuro"}) {
    SCOPED_TRACE(name);
    PlannerHarness h;
    Planner& p = h.Make();
    std::string path = h.OpenFixture(name);
    EXPECT_EQ(p.Lines(), FileLines(Fixture(std::string("projects/") + name)));
    p.Save();
    EXPECT_EQ(ReadBytes(path), ReadBytes(Fixture(std::string("projects/") + name)));
    EXPECT_TRUE(h.ui.questions.empty());
  }
}

// Right after opening there is exactly one undo snapshot, the unchanged baseline. The caption ends
// in the file name, status panel 1 shows the full path, and the remembered folder ends in '/'.
TEST(PlannerProject, OpenFillsProjectDataListAndFirstJunction) {
  PlannerHarness h;
  Planner& p = h.Make();
  std::string path = h.OpenFixture("two_junctions.nuro");
  EXPECT_EQ(p.Data().name, "Wasserwerk Nord");
  EXPECT_EQ(p.Data().designation, "Leitung 4");
  EXPECT_EQ(p.Data().date, "01.02.2024");
  EXPECT_EQ(p.Data().author, "Meier");
  EXPECT_EQ(p.Window().project_name_field, "Wasserwerk Nord");
  ASSERT_EQ(p.Junctions().Count(), 2);
  EXPECT_EQ(p.Junctions().Entry(0).name, "Punkt 1");
  EXPECT_EQ(p.Junctions().Entry(0).icon, 0);
  EXPECT_EQ(p.Junctions().Entry(1).icon, 1);
  EXPECT_EQ(p.Junctions().Selected(), 0);
  EXPECT_EQ(p.CurrentJunction(), 0);
  EXPECT_EQ(p.CurrentJunctionName(), "Punkt 1");
  ASSERT_EQ(p.Elements().Size(), 2u);
  EXPECT_EQ(p.Elements()[1].position, "300,0");
  EXPECT_EQ(p.SelectedElement(), 0);
  EXPECT_EQ(p.UndoSnapshots().Count(), 1u);
  EXPECT_EQ(p.Caption(), "KEM UseNURO\xAEplus 6.1 Planungsprogramm - two_junctions.nuro");
  EXPECT_EQ(h.ui.status[1], path);
  EXPECT_FALSE(p.Window().start_page_visible);
  EXPECT_TRUE(p.Interactive());
  // The open dialog starts in the folder of the last project, which is then remembered.
  EXPECT_EQ(h.ui.open_requests.at(0).filter, "NURO|*.nuro");
  EXPECT_EQ(h.UserSetting("nurocadsetup", "open"), std::filesystem::path(path).parent_path().string() + "/");
}

// Each case writes a header and one junction line "name#a>b>c#elements". b sets connection points
// shown, c sets the number size, and the size buttons are on only when c is not 0. "A#0>1>30#"
// gives points 1 and size 30. Elements are separated by '#' and their fields by ';'. Numbers
// follow position.
TEST(PlannerProject, LoadJunctionReadsViewSettingsNumbersAndCataloguePoints) {
  struct Case {
    const char* line;
    int points_shown;
    int number_size;
    bool size_buttons;
    std::size_t rows;
  };
  const Case cases[] = {
      {"A#1>0>0#", 0, 0, false, 0},
      {"A#0>1>30#", 1, 30, true, 0},
      {"A#1", 0, 0, false, 0},  // missing parts read as 0
      {"A#0>1>24#X;qz-080f.dxf;80;0,0;1|0|1;;;old#Y;t.dxf;80;5,5;1|0|1;;B;#", 1, 24, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    PlannerHarness h;
    Planner& p = h.Make();
    std::string path = h.CopyFixture("english.nuro");
    WriteBytes(path, std::string("H#d#t#a#0#0#1\r\n") + c.line + "\r\n");
    h.ui.open_files.push_back(path);
    p.Open();
    EXPECT_EQ(p.Display().connection_points_shown, c.points_shown);
    EXPECT_EQ(p.Display().show_connect_pressed, c.points_shown == 1);
    EXPECT_EQ(p.Display().element_number_size, c.number_size);
    EXPECT_EQ(p.Display().show_numbers_pressed, c.number_size != 0);
    EXPECT_EQ(p.Display().size_buttons_enabled, c.size_buttons);
    ASSERT_EQ(p.Elements().Size(), c.rows);
    for (std::size_t i = 0; i < c.rows; ++i) EXPECT_EQ(p.Elements()[i].number, std::to_string(i + 1));
    if (c.rows == 2) {
      // '-' comes from the catalogue, never from the file; Realsize stays empty.
      EXPECT_EQ(p.Elements()[0].catalogue_points, "1/80/150/0|2/80/-150/0");
      EXPECT_EQ(p.Elements()[1].catalogue_points, "");
      EXPECT_EQ(p.Elements()[1].variant, "B");
      EXPECT_EQ(p.Elements()[0].realsize, "");
    }
  }
}

TEST(PlannerProject, StoreWritesNumbersByPositionAndEmptyJunctionAsNameAndState) {
  PlannerHarness h;
  Planner& p = h.Make();
  h.OpenFixture("two_junctions.nuro");
  p.Elements().Clear();
  p.StoreJunction(0);
  EXPECT_EQ(p.Lines()[1], "Punkt 1#1>1>30#");
  // Reading back an empty junction gives an empty table.
  p.LoadJunction(0);
  EXPECT_TRUE(p.Elements().Empty());
  // Whatever numbers the table showed, the stored records are read back as 1, 2.
  p.Elements().Assign({PlacedRow(kQz, "0,0"), PlacedRow(kQz, "300,0")});
  p.Elements()[0].number = "7";
  p.Elements()[1].number = "3";
  p.StoreJunction(0);
  p.LoadJunction(0);
  ASSERT_EQ(p.Elements().Size(), 2u);
  EXPECT_EQ(p.Elements()[0].number, "1");
  EXPECT_EQ(p.Elements()[1].number, "2");
  EXPECT_EQ(p.Elements()[1].position, "300,0");
  // Nothing is stored for a negative index.
  auto before = p.Lines();
  // StoreJunction with -1 must leave every line unchanged.
  p.StoreJunction(-1);
  EXPECT_EQ(p.Lines(), before);
}

// Each change moves a row and pushes a snapshot, which makes the project count as changed. Close
// asks Yes/No/Cancel only while changes are unsaved. Cancel keeps the project open, so Close
// returns false and the planner stays interactive.
TEST(PlannerProject, ChangedStateDecidesTheQuestionOnClosing) {
  struct Case {
    const char* what;
    int changes;
    bool save_first;
    std::optional<Answer> answer;  // nothing: no question expected
    bool closes;
  };
  const Case cases[] = {
      {"right after open", 0, false, std::nullopt, true},
      {"after one change, cancel", 1, false, Answer::Cancel, false},
      {"after one change, no", 1, false, Answer::No, true},
      {"after one change, yes", 1, false, Answer::Yes, true},
      {"after a change and a save", 1, true, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlannerHarness h;
    Planner& p = h.Make();
    std::string path = h.OpenFixture("two_junctions.nuro");
    for (int i = 0; i < c.changes; ++i) {
      p.Elements().SetPosition(1, 310, 0);
      p.PushSnapshot();
    }
    if (c.save_first) p.Save();
    if (c.answer) h.ui.answers.push_back(*c.answer);
    EXPECT_EQ(p.Close(), c.closes);
    if (c.answer) {
      ASSERT_EQ(h.ui.questions.size(), 1u);
      EXPECT_EQ(h.ui.questions[0].text, "Speichern?");
      EXPECT_EQ(h.ui.questions[0].buttons, AnswerButtons::YesNoCancel);
    } else {
      EXPECT_TRUE(h.ui.questions.empty());
    }
    // The moved position reaches the file only through an earlier Save or a Yes. No closes and
    // discards it.
    bool saved = c.save_first || c.answer == Answer::Yes;
    EXPECT_EQ(FileLines(path)[1].find("310,0") != std::string::npos, saved);
    EXPECT_EQ(p.Interactive(), !c.closes);
  }
}

// Opening an English project switches to language 1, stores it under rimcad/lang, and loads the
// catalogue once for language 1. Reopening asks only Yes/No, not Yes/No/Cancel.
TEST(PlannerProject, OpeningAnEnglishProjectSwitchesAndStoresTheLanguage) {
  PlannerHarness h;
  Planner& p = h.Make();
  h.OpenFixture("english.nuro");
  EXPECT_EQ(p.ActiveLanguage(), 1);
  EXPECT_EQ(h.UserSetting("rimcad", "lang"), "1");
  EXPECT_EQ(h.catalogue_loads, std::vector<int>{1});
  // The caption keeps the project's file name through the switch.
  EXPECT_EQ(p.Caption(), "KEM UseNURO\xAEplus 6.1 Planning Program - english.nuro");
  // Opening the same project again asks to save first, even without a change.
  h.ui.answers.push_back(Answer::No);
  h.ui.open_files.push_back(p.ProjectFileName());
  p.Open();
  ASSERT_EQ(h.ui.questions.size(), 1u);
  EXPECT_EQ(h.ui.questions[0].text, "Save?");
  EXPECT_EQ(h.ui.questions[0].buttons, AnswerButtons::YesNo);
}

// Each case leaves an unsaved move of row 1 to 350,0. A refused open must keep that move, the
// current junction and the stored lines, so a failed open does not reload the open project. The
// broken state field gives the location in German, the active language, and then the parser's own
// text.
TEST(PlannerProject, RefusedOrUnreadableFileLeavesTheOpenProjectAsItWas) {
  struct Case {
    const char* what;
    std::string content;  // empty: the file does not exist
    const char* message_tail;
  };
  const Case cases[] = {
      {"header only", "Leer#x#y#z#0#0#0\r\n", "No junction in the file."},
      {"empty file", "", "No junction in the file."},
      {"missing file", "<none>", "No such file or directory"},
      {"broken state field", "H#d#t#a#0#0#0\r\nA#x>1>0#\r\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlannerHarness h;
    Planner& p = h.Make();
    std::string open_path = h.OpenFixture("two_junctions.nuro");
    p.Elements().SetPosition(1, 350, 0);  // an unsaved edit of the current junction
    std::string bad = (MakeScratchDir("bad") / "bad.nuro").string();
    if (c.content != "<none>") WriteBytes(bad, c.content);
    auto lines = p.Lines();
    h.ui.answers.push_back(Answer::No);
    h.ui.open_files.push_back(bad);
    try {
      p.Open();
      ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
      std::string message = e.what();
      if (c.message_tail) {
        EXPECT_EQ(message, "Cannot open file \"" + bad + "\". " + c.message_tail);
      } else {
        EXPECT_EQ(message, "Cannot open file \"" + bad +
                               "\". Zeile 2, Knotenpunkt \"A\", Feld 2 (Zustand), Wert 1: 'x' is not a valid integer value");
      }
    }
    EXPECT_EQ(p.Lines(), lines);
    EXPECT_EQ(p.ProjectFileName(), open_path);
    EXPECT_EQ(p.Junctions().Count(), 2);
    EXPECT_EQ(p.CurrentJunction(), 0);
    ASSERT_EQ(p.Elements().Size(), 2u);
    EXPECT_EQ(p.Elements()[1].position, "350,0");
  }
}

// A nullopt from the fake open dialog stands for Cancel, and the open project must stay as it was.
TEST(PlannerProject, CancelledOpenDialogKeepsTheProject) {
  PlannerHarness h;
  Planner& p = h.Make();
  std::string path = h.OpenFixture("two_junctions.nuro");
  h.ui.answers.push_back(Answer::No);
  h.ui.open_files.push_back(std::nullopt);
  p.Open();
  EXPECT_EQ(p.ProjectFileName(), path);
  EXPECT_EQ(p.Junctions().Count(), 2);
  EXPECT_EQ(p.Elements().Size(), 2u);
}

// ';' separates the fields of an element record, so a variant holding one cannot be written. Save
// throws before touching the file, and the project still counts as changed with 2 snapshots. The
// variant is then cleared, so Save As can fail only because its folder does not exist. That folder
// must not be created.
TEST(PlannerProject, FailedSaveKeepsThePreviousFileAndReportsIt) {
  PlannerHarness h;
  Planner& p = h.Make();
  std::string path = h.OpenFixture("two_junctions.nuro");
  const std::string before = ReadBytes(path);

  // An element text that would break the line format is refused, the file is untouched.
  p.Elements()[1].variant = "A;B";
  p.PushSnapshot();
  EXPECT_THROW(p.Save(), ProjectFileError);
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(p.UndoSnapshots().Count(), 2u);  // still counts as changed
  p.Elements()[1].variant = "";

  // A target that cannot be written: the message names it, the project keeps its file.
  std::string unwritable = (MakeScratchDir("nofolder") / "missing" / "x.nuro").string();
  h.ui.save_files.push_back(unwritable);
  try {
    p.SaveAs();
    ADD_FAILURE() << "no error";
  } catch (const ProjectFileError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Cannot create file \"" + unwritable + "\". ", 0), 0u) << e.what();
  }
  EXPECT_EQ(p.ProjectFileName(), path);
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_FALSE(std::filesystem::exists(unwritable));
}

// The new project takes its date from the harness's today stub. Project data holding '#', the
// header's field separator, is refused with kHashInProjectData, and no file name is set. Valid
// data gives an unnamed file in the temp folder with one junction and starts the save reminder.
TEST(PlannerProject, NewProjectFromTheWelcomePageAndTheSaveReminder) {
  PlannerHarness h;
  Planner& p = h.Make();
  p.Create();
  p.FirstShown("");
  p.NewProjectFromWelcome();
  EXPECT_TRUE(p.Window().start_page_on_data_page);
  EXPECT_EQ(p.Data().name, "Projekt Name");
  EXPECT_EQ(p.Data().author, "Ersteller");
  EXPECT_EQ(p.Data().date, "12.12.2024");

  // '#' in the project data is refused before anything changes.
  ProjectData bad{"Nord#2", "B", "D", "A"};
  EXPECT_FALSE(p.ConfirmProjectData(bad));
  EXPECT_EQ(h.ui.messages.back(), Planner::kHashInProjectData);
  EXPECT_TRUE(p.ProjectFileName().empty());

  ASSERT_TRUE(p.ConfirmProjectData({"Nord", "Leitung", "1.1.2025", "Ich"}));
  EXPECT_EQ(p.ProjectFileName(), h.TempDir() + "unnamed.nuro");
  ASSERT_EQ(p.Junctions().Count(), 1);
  EXPECT_EQ(p.Junctions().Entry(0).name, "Punkt 1");
  EXPECT_EQ(p.Junctions().Entry(0).icon, 1);
  EXPECT_EQ(p.Caption(), "KEM UseNURO\xAEplus 6.1 Planungsprogramm - unnamed.nuro");
  EXPECT_FALSE(p.Window().start_page_visible);
  EXPECT_TRUE(p.Window().commands_enabled);
  EXPECT_TRUE(h.ui.TimerRunning(Planner::kSaveReminder));

  std::string chosen = (MakeScratchDir("saved") / "nord.nuro").string();
  // The reminder is due after 300000 clock units: at 299999 no save dialog is shown, and one more
  // unit opens it. The chosen file then holds the confirmed header and the single junction.
  h.ui.Advance(299999);
  EXPECT_TRUE(h.ui.save_requests.empty());
  h.ui.save_files.push_back(chosen);
  h.ui.Advance(1);
  ASSERT_EQ(h.ui.save_requests.size(), 1u);
  EXPECT_EQ(h.ui.save_requests[0].filter, "Nuro Text File|*.nuro");
  EXPECT_EQ(FileLines(chosen), (std::vector<std::string>{"Nord#Leitung#1.1.2025#Ich#0#0#0", "Punkt 1#1>1>24#"}));
  EXPECT_EQ(p.ProjectFileName(), chosen);
  // It fires once: no further save however long the clock runs.
  std::filesystem::remove(chosen);
  // After the file is removed, three more periods must not write it again, and the timer must have
  // stopped.
  h.ui.Advance(3 * 300000);
  EXPECT_FALSE(std::filesystem::exists(chosen));
  EXPECT_FALSE(h.ui.TimerRunning(Planner::kSaveReminder));
}

// New gives an empty set of snapshot lines. A cancelled save dialog still writes the default
// project to unnamed.nuro in the temp folder, and the project then counts as saved, with 1
// snapshot.
TEST(PlannerProject, CancelledSaveDialogOfANewProjectWritesUnnamed) {
  PlannerHarness h;
  Planner& p = h.Make();
  p.New();
  EXPECT_TRUE(p.UndoSnapshots().Lines().empty());
  h.ui.save_files.push_back(std::nullopt);
  p.Save();
  std::string unnamed = h.TempDir() + "unnamed.nuro";
  EXPECT_EQ(FileLines(unnamed), (std::vector<std::string>{"Projekt Name#Benennung#12.12.2024#Ersteller#0#0#0",
                                                          "Punkt 1#1>1>24#"}));
  EXPECT_EQ(p.UndoSnapshots().Count(), 1u);
}

}  // namespace
}  // namespace ravovev::test
