// Change notices of the assembled application: after each event a window forwards, the
// set of parts to refresh names exactly the parts whose visible state changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_ui.h"
#include "shell/application.h"
#include "test_support.h"

namespace ravovev::test {
namespace {

struct OpenedApp {
  OpenedApp() : app(ui, RAVOVEV_PROGRAM_DIR, MakeScratchDir("notices_temp").string() + "/") {
    project = (MakeScratchDir("notices") / "leitung.nuro").string();
    WriteBytes(project, ReadBytes(Fixture("cli/two_junctions.nuro")));
    app.Start();
    ui.open_files.push_back(project);
    app.Main().Open();
    // The clock's expiries reach the Planner through this, so FakeUi::Advance drives the Planner's
    // timers.
    ui.on_timer = [this](int id) { app.Main().TimerExpired(id); };
    // Taking the changes here clears what opening the project reported, so each case starts from
    // an empty set.
    app.TakeChanges();
  }
  // Selects the product-tree node with this text.
  void Node(const std::string& text) {
    ProductTree& tree = app.Stores().Tree();
    for (std::size_t i = 0; i < tree.Size(); ++i)
      if (tree.Nodes()[i].text == text) tree.Select(i);
    app.Selection().SelectElement();
  }
  FakeUi ui;
  Application app;
  std::string project;
};

TEST(ChangeNotices, ChangeSetNamesItsAspects) {
  EXPECT_EQ(ToString(ChangeSet{}), "none");
  // Aspects print in a fixed order joined by '|', not in the order given: Tree is listed first but
  // Window comes out first.
  EXPECT_EQ(ToString(ChangeSet{Aspect::Tree, Aspect::Window}), "Window|Tree");
}

TEST(ChangeNotices, DigestSeparatesFieldBoundaries) {
  Digest a, b;
  // Both digests see the same characters "abc"; they must still differ, so the split between added
  // fields enters the value.
  a.Add(std::string_view("ab")).Add(std::string_view("c"));
  b.Add(std::string_view("a")).Add(std::string_view("bc"));
  EXPECT_NE(a.Value(), b.Value());
}

TEST(ChangeNotices, RevisionCountsOnlyReportedChanges) {
  ChangeNotices n;
  int value = 1;
  n.Watch(Aspect::View, [&](Digest& d) { d.Add(value); });
  // The first Take reports View because there is no earlier digest; the next reports nothing while
  // the value is unchanged.
  EXPECT_EQ(n.Take(), ChangeSet{Aspect::View});  // first sight
  EXPECT_EQ(n.Take(), ChangeSet{});
  value = 2;
  EXPECT_EQ(n.Take(), ChangeSet{Aspect::View});
  // View was reported twice, once on first sight and once after the change; Window, never watched,
  // stays at 0.
  EXPECT_EQ(n.Revision(Aspect::View), 2u);
  EXPECT_EQ(n.Revision(Aspect::Window), 0u);
}

struct Case {
  const char* what;
  std::function<void(OpenedApp&)> run;
  ChangeSet expected;
};

TEST(ChangeNotices, EachEventReportsWhatItChangedAndNoMore) {
  const std::vector<Case> cases = {
      {"nothing", [](OpenedApp&) {}, {}},
      {"zoom in", [](OpenedApp& o) { o.app.Main().View().ZoomIn(); }, {Aspect::View}},
      {"mouse move over the drawing", [](OpenedApp& o) { o.app.Main().Panel().MouseMove({17, 23}); },
       {Aspect::View}},
      {"hide element numbers", [](OpenedApp& o) { o.app.Main().View().ShowElementNumbers(false); },
       {Aspect::Display}},
      {"select a table row", [](OpenedApp& o) { o.app.Main().SetSelectedElement(1); }, {Aspect::Elements}},
      {"mirror the selected element",
       [](OpenedApp& o) {
         o.app.Main().SetSelectedElement(1);
         // The row selection's own report is taken first, so the expected set holds only what the
         // mirror changed.
         o.app.TakeChanges();
         o.app.Edit([](JunctionEditor& e) { e.MirrorHorizontal(); });
       },
       {Aspect::Window, Aspect::Elements}},
      {"choose a tree node", [](OpenedApp& o) { o.Node("NURO\xAE Muffenkreuz"); }, {Aspect::Selection}},
      {"switch to the second junction", [](OpenedApp& o) { o.app.Main().SelectJunction(1); },
       {Aspect::Junctions, Aspect::Elements, Aspect::View}},
      {"switch the language",
       [](OpenedApp& o) { o.app.Main().SwitchLanguage(1); },
       {Aspect::Window, Aspect::Selection, Aspect::Tree}},
      {"confirm changed project data",
       [](OpenedApp& o) {
         ProjectData data = o.app.Main().Data();
         data.author = "Berger";
         o.app.Main().ConfirmProjectData(data);
       },
       {Aspect::Window}},
  };
  for (const Case& c : cases) {
    // Each case gets a freshly opened application, so no case sees another's changes.
    OpenedApp o;
    c.run(o);
    EXPECT_EQ(ToString(o.app.TakeChanges()), ToString(c.expected)) << c.what;
    // A second Take must report nothing: each change is reported once.
    EXPECT_EQ(ToString(o.app.TakeChanges()), "none") << c.what << ": reported twice";
  }
}

// The save reminder saves from a timer: the undo button goes off without any command.
TEST(ChangeNotices, ATimerThatSavesReportsTheWindow) {
  OpenedApp o;
  o.app.Main().SetSelectedElement(1);
  o.app.Edit([](JunctionEditor& e) { e.MirrorVertical(); });
  ASSERT_TRUE(o.app.Editor().UndoEnabled());
  // The edit's report is cleared so only what the timer causes is checked.
  o.app.TakeChanges();
  // The save-reminder id is fired directly, without advancing the clock.
  o.app.Main().TimerExpired(Planner::kSaveReminder);
  EXPECT_FALSE(o.app.Editor().UndoEnabled());
  EXPECT_TRUE(o.app.TakeChanges().Has(Aspect::Window));
}

}  // namespace
}  // namespace ravovev::test
