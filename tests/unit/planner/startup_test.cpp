// Start-up of the main window's model: diagnostic level, command line, stored language,
// the start file and its timer.
#include <gtest/gtest.h>

#include "planner_harness.h"

namespace ravovev::test {
namespace {

// Each case runs in a fresh harness; the catalogue is loaded once at Create for the stored
// language (0 without tixcad.ini) and again only when a valid switch picks another one, so
// "/lang=2" and "/LANG=1" leave a single load of 0, while "/lang=1=x" still switches to 1.
TEST(PlannerStartup, LanguageSwitchOnTheCommandLine) {
  struct Case {
    const char* parameter;
    const char* stored_before;  // nullptr: no tixcad.ini
    int language;
    std::vector<int> loads;  // tree languages the catalogue was loaded for
  };
  const Case cases[] = {
      {"/lang=1", nullptr, 1, {0, 1}},
      {"/lang=0", "1", 0, {1, 0}},
      {"/lang=2", nullptr, 0, {0}},
      {"/LANG=1", nullptr, 0, {0}},   // the switch is spelled exactly
      {"/lang=1=x", nullptr, 1, {0, 1}},
      {"", "1", 1, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameter);
    PlannerHarness h;
    // The stored language is written before Make and Create so that the first catalogue load
    // already uses it, as the {1, 0} and {1} loads show.
    if (c.stored_before) WriteIniString(h.TempDir() + "tixcad.ini", "Rimcad", "LANG", c.stored_before);
    Planner& p = h.Make();
    p.Create();
    p.FirstShown(c.parameter);
    EXPECT_EQ(p.ActiveLanguage(), c.language);
    // Every case stores the resulting language, even when the parameter changed nothing.
    EXPECT_EQ(h.UserSetting("rimcad", "lang"), std::to_string(c.language));
    EXPECT_EQ(h.catalogue_loads, c.loads);
    // A switch is never taken as a start file, so the start page stays up, the toolbar stays off
    // and no start timer runs.
    EXPECT_TRUE(p.StartFile().empty());
    EXPECT_TRUE(p.Window().start_page_visible);
    EXPECT_FALSE(p.Window().toolbar_enabled);
    EXPECT_FALSE(h.ui.TimerRunning(Planner::kStartTimer));
    EXPECT_TRUE(h.ui.messages.empty());
  }
}

// Without ravovev.ini or with level 0 the file opens on the timer; levels 1 and 2 keep it waiting,
// and only level 1 reports the numbered steps.
TEST(PlannerStartup, StartFileOpensHalfASecondLaterUnlessDiagnosing) {
  // The steps are listed in the order they are reported, which is not their numeric order ("Show
  // 002." comes after "Show 004.").
  const std::vector<std::string> numbered = {"Create 001.", "Create 002.", "Create 003.", "Show 001.",
                                             "Show 003.",   "Show 004.",   "Show 002.",   "Show 005.",
                                             "Show 006.",   "Show 007.",   "Show 008.",   "Show 009."};
  struct Case {
    const char* level;  // nullptr: no ravovev.ini
    bool opens;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {nullptr, true, {}},
      {"0", true, {}},
      {"1", false, numbered},
      {"2", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level ? c.level : "<none>");
    PlannerHarness h;
    if (c.level) h.ProgramSetting("Debug", "DebugOK", c.level);
    Planner& p = h.Make();
    std::string path = h.CopyFixture("two_junctions.nuro");
    p.Create();
    p.FirstShown(path);
    EXPECT_EQ(h.ui.messages, c.messages);
    EXPECT_EQ(p.StartFile(), path);
    EXPECT_FALSE(p.Window().start_page_visible);
    EXPECT_TRUE(p.Window().toolbar_enabled);
    // At 499 ms the file is still unopened; the timer fires at 500 ms.
    h.ui.Advance(499);
    EXPECT_TRUE(p.ProjectFileName().empty());
    h.ui.Advance(10000);
    if (c.opens) {
      EXPECT_EQ(p.ProjectFileName(), path);
      EXPECT_EQ(p.Junctions().Count(), 2);
      EXPECT_TRUE(p.StartFile().empty());
      // The file is opened directly, so no open request reaches the dialog.
      EXPECT_TRUE(h.ui.open_requests.empty());  // the start file skips the dialog
    } else {
      EXPECT_TRUE(p.ProjectFileName().empty());
      EXPECT_EQ(p.StartFile(), path);
    }
    // The timer is stopped whether or not the file was opened.
    EXPECT_FALSE(h.ui.TimerRunning(Planner::kStartTimer));
  }
}

TEST(PlannerStartup, FailingStartFileIsReportedOnceAndForgotten) {
  PlannerHarness h;
  Planner& p = h.Make();
  std::string path = h.CopyFixture("header_only.nuro");
  p.Create();
  p.FirstShown(path);
  // The load error leaves Advance, yet the start file and timer are already cleared, so a later
  // tick cannot retry it.
  EXPECT_THROW(h.ui.Advance(500), ProjectFileError);
  EXPECT_TRUE(p.StartFile().empty());
  EXPECT_FALSE(h.ui.TimerRunning(Planner::kStartTimer));
  EXPECT_TRUE(p.ProjectFileName().empty());
}

TEST(PlannerStartup, ParameterThatIsNeitherFileNorSwitchIsIgnored) {
  // A missing file, a directory and a switch without its leading slash are all ignored.
  for (const char* parameter : {"/nonexistent/x.nuro", "/tmp", "lang=1"}) {
    SCOPED_TRACE(parameter);
    PlannerHarness h;
    Planner& p = h.Make();
    p.Create();
    p.FirstShown(parameter);
    EXPECT_TRUE(p.StartFile().empty());
    EXPECT_EQ(p.ActiveLanguage(), 0);
    EXPECT_TRUE(p.Window().start_page_visible);
  }
}

TEST(PlannerStartup, LanguagePictureKeepsTheCaptionAndReloadsTheCatalogue) {
  PlannerHarness h;
  Planner& p = h.Make();
  h.OpenFixture("two_junctions.nuro");
  const std::string caption = p.Caption();
  // Any nonzero language gives 1, and repeating 1 still reloads the catalogue once.
  for (int language : {1, 1, 0, 5}) {
    SCOPED_TRACE(language);
    h.catalogue_loads.clear();
    p.SwitchLanguage(language);
    int expected = language == 0 ? 0 : 1;
    EXPECT_EQ(p.ActiveLanguage(), expected);
    EXPECT_EQ(p.Caption(), caption);
    EXPECT_EQ(h.UserSetting("rimcad", "lang"), std::to_string(expected));
    EXPECT_EQ(h.catalogue_loads, std::vector<int>{expected});
    EXPECT_EQ(p.Translate("@Save"), expected == 0 ? "Speichern?" : "Save?");
    EXPECT_EQ(p.Junctions().Count(), 2);
    EXPECT_EQ(p.Elements().Size(), 2u);
  }
}

}  // namespace
}  // namespace ravovev::test
