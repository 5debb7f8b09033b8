// The main window's key table: names, which strokes the window's key filter takes, and
// what each stroke does to the assembled application.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_window_keys.h"
#include "fake_ui.h"
#include "app/application.h"
#include "test_support.h"

namespace ravovev::test {
namespace {

// Every accepted name must come back unchanged from KeyName, so parsing and naming invert each
// other on the table's strokes. The refused list covers lower case, an empty string, a trailing
// modifier with no key, a plain letter outside the table, and modifier combinations the table
// lacks: Ctrl+Z is refused while Ctrl+Shift+Z is accepted.
TEST(MainWindowKeys, NamesRoundTripAndUnknownStrokesAreRefused) {
  for (const char* name : {"PageUp", "Ctrl+PageDown", "Ctrl+Up", "W", "Ctrl+W", "R", "Ctrl+R", "Escape", "Delete",
                           "Ctrl+Delete", "Ctrl+A", "Ctrl+S", "Ctrl+O", "Ctrl+N", "Ctrl+D", "Ctrl+T", "Ctrl+U", "Ctrl+Y", "Ctrl+Shift+Z"}) {
    const std::optional<KeyStroke> stroke = ParseKeyName(name);
    ASSERT_TRUE(stroke) << name;
    EXPECT_EQ(KeyName(*stroke), name);
  }
  for (const char* name : {"Up", "A", "Ctrl+Escape", "Ctrl+", "F1", "pageup", "", "Y", "Ctrl+Z", "Shift+Z",
                           "Ctrl+Shift+Y", "Ctrl+Shift+U", "Shift+W"})
    EXPECT_FALSE(ParseKeyName(name)) << name;
}

// PageDown, Ctrl+PageUp and Ctrl+Down are missing from the round-trip list, yet they are
// dereferenced straight from ParseKeyName here. The test therefore also requires the parser to
// accept them.
TEST(MainWindowKeys, TheFilterTakesTheApplicationWideKeysOnly) {
  for (const char* name : {"PageUp", "PageDown", "Ctrl+PageUp", "Ctrl+PageDown", "Ctrl+Up", "Ctrl+Down", "W", "R",
                           "Escape"})
    EXPECT_TRUE(IsFilterKey(*ParseKeyName(name))) << name;
  // Menu shortcuts: Qt matches them before the filter sees a key press.
  for (const char* name : {"Ctrl+W", "Ctrl+R", "Ctrl+A", "Ctrl+S", "Delete", "Ctrl+Delete", "Ctrl+D", "Ctrl+T", "Ctrl+U",
                           "Ctrl+Y", "Ctrl+Shift+Z"})
    EXPECT_FALSE(IsFilterKey(*ParseKeyName(name))) << name;
}

// The project is copied into a scratch folder before the application opens it, so nothing the
// application writes reaches the fixture. TakeChanges runs last, so whatever opening produced is
// collected before a case presses its first key.
struct Opened {
  Opened() : app(ui, RAVOVEV_PROGRAM_DIR, MakeScratchDir("keys_temp").string() + "/") {
    const std::string project = (MakeScratchDir("keys") / "p.nuro").string();
    WriteBytes(project, ReadBytes(Fixture("cli/two_junctions.nuro")));
    // Start runs before Open, and the path is queued in the fake open dialog before Main().Open()
    // asks for a file.
    app.Start();
    ui.open_files.push_back(project);
    app.Main().Open();
    app.TakeChanges();
  }
  // ui must stay declared before app: members are built in declaration order, and app's
  // constructor receives ui.
  FakeUi ui;
  Application app;
};

// Every case builds its own Opened, so no stroke builds on the one before. Both junction cases are
// measured from the state right after opening. The outcome records whether the key handler
// consumed the stroke or passed it on. done checks the state the command should leave behind.
TEST(MainWindowKeys, EachStrokeRunsItsCommand) {
  struct Case {
    const char* key;
    KeyOutcome outcome;
    std::function<bool(Opened&)> done;
  };
  // W and Escape are filter keys, yet they are expected to come back PassedOn. Their effect is
  // seen only in the panel mode and the insert flag.
  const std::vector<Case> cases = {
      {"PageUp", KeyOutcome::Consumed,
       [](Opened& o) { return o.app.Main().Panel().CurrentView().scaleX > o.app.Main().Panel().HomeView().scaleX; }},
      {"Ctrl+PageUp", KeyOutcome::Consumed, [](Opened& o) { return o.app.Main().CurrentJunction() == 1; }},
      {"Ctrl+PageDown", KeyOutcome::Consumed, [](Opened& o) { return o.app.Main().CurrentJunction() == 0; }},
      {"Ctrl+Up", KeyOutcome::Consumed, [](Opened& o) { return o.app.Main().Display().element_number_size > 24; }},
      {"W", KeyOutcome::PassedOn, [](Opened& o) { return o.app.Main().Panel().Mode() == MouseMode::Zoom; }},
      {"Escape", KeyOutcome::PassedOn, [](Opened& o) { return !o.app.Main().InsertPending(); }},
      {"Ctrl+T", KeyOutcome::Consumed, [](Opened& o) { return o.app.Editor().UndoEnabled(); }},
  };
  for (const Case& c : cases) {
    Opened o;
    EXPECT_EQ(PressKey(o.app, *ParseKeyName(c.key)), c.outcome) << c.key;
    EXPECT_TRUE(c.done(o)) << c.key;
  }
}

// Ctrl+T makes an undoable change whose placement is recorded, and Ctrl+U must take it back. Each
// redo stroke must then restore the recorded placement.
TEST(MainWindowKeys, BothRedoStrokesTakeBackAnUndo) {
  for (const char* key : {"Ctrl+Y", "Ctrl+Shift+Z"}) {
    Opened o;
    ASSERT_EQ(PressKey(o.app, *ParseKeyName("Ctrl+T")), KeyOutcome::Consumed);
    const std::string mirrored = o.app.Main().Elements()[0].placement;
    ASSERT_EQ(PressKey(o.app, *ParseKeyName("Ctrl+U")), KeyOutcome::Consumed);
    ASSERT_NE(o.app.Main().Elements()[0].placement, mirrored);
    EXPECT_TRUE(o.app.Editor().RedoEnabled()) << key;
    EXPECT_EQ(PressKey(o.app, *ParseKeyName(key)), KeyOutcome::Consumed) << key;
    EXPECT_EQ(o.app.Main().Elements()[0].placement, mirrored) << key;
    // Two snapshots: the one from opening and the one from Ctrl+T. The redo must not add a third,
    // and it must leave nothing more to redo.
    EXPECT_EQ(o.app.Main().UndoSnapshots().Count(), 2u) << key;
    EXPECT_FALSE(o.app.Editor().RedoEnabled()) << key;
  }
}

}  // namespace
}  // namespace ravovev::test
