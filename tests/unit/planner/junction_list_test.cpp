// Junction list commands: new, copy, rename, delete and the junction switch.
#include <gtest/gtest.h>

#include "planner_harness.h"

namespace ravovev::test {
namespace {

// The planner's texts are compared byte for byte; "\xE4" is a single byte in the string.
const char* const kChooseNewName = "Neuen Namen w\xE4hlen!";
const char* const kIncomplete = "Dieser Punkt ist nicht fertig!";

std::vector<std::string> Names(const Planner& p) {
  std::vector<std::string> names;
  for (const JunctionEntry& e : p.Junctions().Entries()) names.push_back(e.name);
  return names;
}

TEST(PlannerJunctions, NewJunctionProposesTheNextNumberAndRefusesBadNames) {
  struct Case {
    std::optional<std::string> answer;
    bool added;
    const char* message;
  };
  // Two junctions exist, so the proposed name is always "Punkt 3"; names that exist, contain '#'
  // or are cancelled are refused.
  const Case cases[] = {
      {"Punkt 1", false, kChooseNewName},   // an existing name
      {"Punkt 2", false, kChooseNewName},
      {"P#3", false, kChooseNewName},       // would break the project line
      {std::nullopt, false, nullptr},       // dialog cancelled
      {"Punkt 3", true, nullptr},
      {"punkt 1", true, nullptr},           // names compare case-sensitively
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.value_or("<cancel>"));
    PlannerHarness h;
    Planner& p = h.Make();
    h.OpenFixture("two_junctions.nuro");
    // This edit to the junction being left is checked at the end of an added case: its line must
    // then hold "330,0".
    p.Elements().SetPosition(1, 330, 0);  // an edit of the junction being left
    // This copy of the project lines lets a refusal be checked as leaving the project text
    // unchanged.
    auto lines = p.Lines();
    h.ui.names.push_back(c.answer);
    p.NewJunction();
    // The prompt shows "Punkt 3" in every case, refusals included.
    EXPECT_EQ(h.ui.name_prompts, std::vector<std::string>{"Punkt 3"});
    EXPECT_TRUE(p.Interactive());
    if (c.message) {
      EXPECT_EQ(h.ui.messages, std::vector<std::string>{c.message});
    } else {
      EXPECT_TRUE(h.ui.messages.empty());
    }
    if (!c.added) {
      // A refusal keeps both junctions, the project lines and the two elements of the current
      // junction.
      EXPECT_EQ(p.Junctions().Count(), 2);
      EXPECT_EQ(p.Lines(), lines);
      EXPECT_EQ(p.Elements().Size(), 2u);
      continue;
    }
    ASSERT_EQ(p.Junctions().Count(), 3);
    EXPECT_EQ(p.Junctions().Entry(2).name, *c.answer);
    EXPECT_EQ(p.Junctions().Entry(2).icon, 1);
    EXPECT_EQ(p.Junctions().Selected(), 2);
    EXPECT_EQ(p.CurrentJunction(), 2);
    EXPECT_EQ(p.CurrentJunctionName(), *c.answer);
    EXPECT_TRUE(p.Elements().Empty());
    EXPECT_TRUE(p.UndoSnapshots().Lines().empty());
    // A new junction starts with these view settings, and they are written to its line on save.
    EXPECT_EQ(p.Display().connection_points_shown, 1);
    EXPECT_EQ(p.Display().element_number_size, 30);
    EXPECT_TRUE(p.Display().size_buttons_enabled);
    // The junction left was stored with its edit.
    EXPECT_NE(p.Lines()[1].find("330,0"), std::string::npos);
    // Saving writes the new junction as an empty one with its view settings.
    p.Save();
    // The new junction's line has nothing after its last '#', since it has no elements.
    EXPECT_EQ(p.Lines()[3], *c.answer + "#1>1>30#");
  }
}

TEST(PlannerJunctions, LeavingAnIncompleteJunctionWarnsAndSwitches) {
  PlannerHarness h;
  Planner& p = h.Make();
  h.OpenFixture("two_junctions.nuro");
  // Leaving "Punkt 1" gives no warning; leaving "Punkt 2" below gives one but still switches.
  p.SelectJunction(1);  // Punkt 1 is complete: no warning
  EXPECT_TRUE(h.ui.messages.empty());
  EXPECT_EQ(p.CurrentJunction(), 1);
  EXPECT_EQ(p.CurrentJunctionName(), "Punkt 2");
  ASSERT_EQ(p.Elements().Size(), 1u);
  EXPECT_EQ(p.Elements()[0].variant, "A");
  EXPECT_EQ(p.Junctions().Entry(1).icon, 1);
  // Loading a junction leaves one undo snapshot.
  EXPECT_EQ(p.UndoSnapshots().Count(), 1u);
  EXPECT_EQ(p.Display().connection_points_shown, 0);

  // This edit is stored into the line of "Punkt 2", Lines()[2], when the junction is left.
  p.Elements()[0].position = "20,20";  // an edit, stored when the junction is left
  p.SelectJunction(0);
  EXPECT_EQ(h.ui.messages, std::vector<std::string>{kIncomplete});
  EXPECT_EQ(p.CurrentJunction(), 0);
  EXPECT_EQ(p.Elements().Size(), 2u);
  EXPECT_EQ(p.Junctions().Entry(0).icon, 0);
  EXPECT_NE(p.Lines()[2].find(";20,20;"), std::string::npos);
  EXPECT_TRUE(p.Interactive());
}

TEST(PlannerJunctions, SelectionsThatDoNotSwitch) {
  struct Case {
    const char* what;
    int index;
    bool interactive;
    bool batch;
  };
  // Each case is a selection that must not switch: the current entry, -1 for no entry, a planner
  // that is not interactive, or a running batch output.
  const Case cases[] = {
      {"the current entry", 0, true, false},
      {"an empty area", -1, true, false},
      {"while not interactive", 1, false, false},
      {"during a batch output", 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlannerHarness h;
    Planner& p = h.Make();
    h.OpenFixture("two_junctions.nuro");
    auto lines = p.Lines();
    p.SetInteractive(c.interactive);
    p.SetBatchOutput(c.batch);
    p.SelectJunction(c.index);
    // Nothing moves: junction 0 stays current with its two elements, the lines are unchanged, and
    // no message appears.
    EXPECT_EQ(p.CurrentJunction(), 0);
    EXPECT_EQ(p.Elements().Size(), 2u);
    EXPECT_EQ(p.Lines(), lines);
    EXPECT_TRUE(h.ui.messages.empty());
  }
}

TEST(PlannerJunctions, CopyGivesTheSameTableUnderTheNewName) {
  PlannerHarness h;
  Planner& p = h.Make();
  h.OpenFixture("two_junctions.nuro");
  const std::vector<ElementRow> source = p.Elements().Rows();
  h.ui.names.push_back("Kopie");
  p.CopyJunction();
  // Copy proposes no name, unlike NewJunction.
  EXPECT_EQ(h.ui.name_prompts, std::vector<std::string>{""});
  EXPECT_EQ(Names(p), (std::vector<std::string>{"Punkt 1", "Punkt 2", "Kopie"}));
  EXPECT_EQ(p.Junctions().Selected(), 2);
  EXPECT_EQ(p.CurrentJunction(), 2);
  EXPECT_EQ(p.Elements().Rows(), source);
  EXPECT_EQ(p.Lines()[3].substr(0, 6), "Kopie#");
  // "Kopie" has 5 characters and "Punkt 1" has 7, so both substrings start at the '#' after the
  // name: everything after the name is identical.
  EXPECT_EQ(p.Lines()[3].substr(5), p.Lines()[1].substr(7));
  // The source can be entered again right away.
  p.SelectJunction(0);
  EXPECT_EQ(p.CurrentJunction(), 0);
  EXPECT_EQ(p.CurrentJunctionName(), "Punkt 1");
}

TEST(PlannerJunctions, CopyRefusals) {
  // The refused answers are cancel, an empty name, an existing name, and a name containing '#'.
  for (std::optional<std::string> answer : {std::optional<std::string>{}, std::optional<std::string>{""},
                                            std::optional<std::string>{"Punkt 2"},
                                            std::optional<std::string>{"a#b"}}) {
    SCOPED_TRACE(answer.value_or("<cancel>"));
    PlannerHarness h;
    Planner& p = h.Make();
    h.OpenFixture("two_junctions.nuro");
    h.ui.names.push_back(answer);
    p.CopyJunction();
    EXPECT_EQ(p.Junctions().Count(), 2);
    // The head plus two junction lines remain.
    EXPECT_EQ(p.Lines().size(), 3u);
    EXPECT_EQ(p.CurrentJunction(), 0);
  }
}

TEST(PlannerJunctions, RenameSavesAndRefusesItsOwnName) {
  PlannerHarness h;
  Planner& p = h.Make();
  std::string path = h.OpenFixture("two_junctions.nuro");
  // Renaming to the current name is refused like any existing name.
  h.ui.names.push_back("Punkt 1");
  p.RenameJunction();
  EXPECT_EQ(h.ui.messages, std::vector<std::string>{kChooseNewName});
  EXPECT_EQ(Names(p), (std::vector<std::string>{"Punkt 1", "Punkt 2"}));

  h.ui.names.push_back("Schacht");
  p.RenameJunction();
  EXPECT_EQ(Names(p), (std::vector<std::string>{"Schacht", "Punkt 2"}));
  EXPECT_EQ(p.CurrentJunctionName(), "Schacht");
  // FileLines reads the saved file, so these checks show that the rename itself saved the project.
  EXPECT_EQ(FileLines(path)[1].substr(0, 8), "Schacht#");
  EXPECT_EQ(FileLines(path)[2].substr(0, 8), "Punkt 2#");
}

TEST(PlannerJunctions, DeleteFirstOfThreeLoadsTheNewFirst) {
  PlannerHarness h;
  Planner& p = h.Make();
  h.OpenFixture("two_junctions.nuro");
  h.ui.names.push_back("Drei");
  p.NewJunction();
  p.SelectJunction(0);
  // Messages from the switches above are cleared; only the deletion is checked below.
  h.ui.messages.clear();
  h.ui.answers.push_back(Answer::Yes);
  p.DeleteJunction();
  EXPECT_EQ(h.ui.questions.back().text, "Entfernen?");
  EXPECT_EQ(Names(p), (std::vector<std::string>{"Punkt 2", "Drei"}));
  EXPECT_EQ(p.Lines().size(), 3u);
  EXPECT_EQ(p.Lines()[1].substr(0, 8), "Punkt 2#");
  EXPECT_EQ(p.Junctions().Selected(), 0);
  EXPECT_EQ(p.CurrentJunction(), 0);
  EXPECT_EQ(p.CurrentJunctionName(), "Punkt 2");
  ASSERT_EQ(p.Elements().Size(), 1u);
  EXPECT_FALSE(p.UndoSnapshots().CanUndo());  // nothing of the deleted junction to undo
  // A change to it is stored when the user switches on.
  p.Elements()[0].position = "99,0";
  p.SelectJunction(1);
  EXPECT_NE(p.Lines()[1].find(";99,0;"), std::string::npos);
}

TEST(PlannerJunctions, DeleteWithoutSelectionOrAnswerNoKeepsEverything) {
  for (Answer answer : {Answer::No, Answer::Yes}) {
    PlannerHarness h;
    Planner& p = h.Make();
    h.OpenFixture("two_junctions.nuro");
    auto lines = p.Lines();
    // With No, a junction stays selected and the answer refuses the deletion; with Yes, nothing is
    // selected. If no question is asked, the queued answer simply stays unused, which FakeUi does
    // not flag.
    if (answer == Answer::Yes) p.SelectJunction(-1);  // several entries, none selected
    h.ui.answers.push_back(answer);
    p.DeleteJunction();
    EXPECT_EQ(p.Lines(), lines);
    EXPECT_EQ(p.Junctions().Count(), 2);
    EXPECT_EQ(p.Elements().Size(), 2u);
  }
}

TEST(PlannerJunctions, DeletingTheOnlyJunctionLeavesAnEmptyPunkt1) {
  PlannerHarness h;
  Planner& p = h.Make();
  std::string path = h.OpenFixture("english.nuro");
  h.ui.names.push_back("Other");
  // The rename makes the default name that appears after the deletion distinguishable from the old
  // name.
  p.RenameJunction();  // "Point 1" -> "Other", saved
  h.ui.answers.push_back(Answer::Yes);
  p.DeleteJunction();
  ASSERT_EQ(p.Junctions().Count(), 1);
  EXPECT_EQ(p.Junctions().Entry(0).name, "Point 1");  // the project is in English
  EXPECT_EQ(p.Junctions().Entry(0).icon, 1);
  EXPECT_TRUE(p.Elements().Empty());
  // Until saved, the new junction's line is empty; saving writes its name and view settings.
  EXPECT_EQ(p.Lines()[1], "");
  p.Save();
  EXPECT_EQ(FileLines(path)[1], "Point 1#1>1>24#");
}

TEST(PlannerJunctions, NewJunctionWarnsWhenLeavingAnIncompleteOne) {
  PlannerHarness h;
  Planner& p = h.Make();
  h.OpenFixture("two_junctions.nuro");
  p.SelectJunction(1);
  h.ui.names.push_back(std::nullopt);
  p.NewJunction();
  // The warning for leaving the incomplete "Punkt 2" comes even though the naming dialog is then
  // cancelled and nothing is added.
  EXPECT_EQ(h.ui.messages, std::vector<std::string>{kIncomplete});
  EXPECT_EQ(p.Junctions().Count(), 2);
}

}  // namespace
}  // namespace ravovev::test
