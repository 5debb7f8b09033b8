#include <gtest/gtest.h>

#include "editor_harness.h"

namespace ravovev::test {
namespace {

// Inserts through the drawing panel as a user would: press on the insert button, move
// the mouse to screen point `at` and release it there.
void InsertThroughPanel(EditorHarness& h, const std::string& name, const std::string& dn, ScreenPoint at) {
  h.Choose(name, dn);
  h.editor.BeginInsert();
  h.panel.MouseMove({at.x - 7, at.y - 3});
  h.panel.MouseMove(at);
  h.panel.MouseRelease(MouseButton::Left, at);
}

TEST(AutoPullLockTest, GateValveGetsItsPullLockInsertedIntoThePeHdSocket) {
  EditorHarness h;
  const ScreenPoint release{520, 390};
  InsertThroughPanel(h, kValveMs, "100/100(DA125)", release);
  ASSERT_EQ(h.table.Size(), 1u);
  const PlanePoint w = h.panel.ScreenToWorld(release);
  EXPECT_EQ(h.Position(0), FormatPosition(static_cast<long long>(w.x), static_cast<long long>(w.y)));
  EXPECT_EQ(h.editor.RememberedDn(), "100/100(DA125)");
  EXPECT_EQ(h.editor.ReleasePoint(), release);
  EXPECT_TRUE(h.screen.Running(JunctionEditor::kFollowUpTimer));

  // Nothing happens before the timer is due.
  h.screen.Advance(99);
  EXPECT_EQ(h.table.Size(), 1u);
  // Then the pull lock is chosen and started, and six moves follow 100 ms apart.
  for (int i = 0; i < 6; ++i) {
    h.screen.Advance(i == 0 ? 1 : 100);
    ASSERT_EQ(h.table.Size(), 2u) << i;
    EXPECT_TRUE(h.editor.InsertPending()) << i;
    EXPECT_EQ(h.panel.LastPoint(), (ScreenPoint{release.x - 400 + 80 * i, release.y - 400 + 80 * i})) << i;
  }
  // 100 ms after the last move the button is released at the valve's release point.
  h.screen.Advance(99);
  EXPECT_TRUE(h.editor.InsertPending());
  h.screen.Advance(1);
  EXPECT_FALSE(h.editor.InsertPending());
  EXPECT_FALSE(h.screen.Running(JunctionEditor::kFollowUpTimer));
  EXPECT_EQ(h.panel.ReleasePoint(), release);
  EXPECT_EQ(h.editor.ReleasePoint(), release);

  ASSERT_EQ(h.table.Size(), 2u);
  EXPECT_EQ(h.table[1].name, kPullLock);
  EXPECT_EQ(h.table[1].dn, "100(DA125)");
  EXPECT_EQ(h.Placement(1), "1|0|1");
  // The lock point (symbol -70,0) sits on the valve's PE-HD socket (symbol 150,0).
  EXPECT_EQ(h.Position(1), FormatPosition(static_cast<long long>(w.x) + 220, static_cast<long long>(w.y)));
  EXPECT_TRUE(h.port.messages.empty()) << h.port.messages.front();
  h.screen.Advance(1000);
  EXPECT_EQ(h.table.Size(), 2u) << "one pull lock only";
}

TEST(AutoPullLockTest, OtherValveDnsTriggerNothing) {
  for (const char* dn : {"150", "100"}) {
    EditorHarness h;
    h.InsertAt(kValveMs, dn, {0, 0});
    EXPECT_FALSE(h.screen.Running(JunctionEditor::kFollowUpTimer)) << dn;
    h.screen.Advance(1000);
    EXPECT_EQ(h.table.Size(), 1u) << dn;
  }
}

TEST(SmPieceTest, LonePullLockAsksForTheSmPieceOfItsOutsideDiameter) {
  const struct {
    const char* name;
    const char* dn;
    const char* key;
  } cases[] = {{"pull lock", "150(DA180)", "@SMDA180"},
               {"pull lock", "100(DA125)", "@SMDA125"},
               {"pull lock", "100(DA110)", nullptr},
               {"pipe end", "150(DA180)", "@SMDA180"}};
  for (const auto& c : cases) {
    EditorHarness h;
    h.InsertAt(std::string(c.name) == "pipe end" ? kPipeEndPehd : kPullLock, c.dn, {0, 0});
    std::vector<std::string> expected;
    if (std::string(c.name) == "pipe end")
      expected.push_back(h.T("@PEHDChangeText1") + "\n\r" + h.T("@PEHDChangeText2") + "\n\r" +
                         h.T("@PEHDChangeText3") + "\n\r" + h.T("@PEHDChangeText4"));
    if (c.key) expected.push_back(h.T(c.key));
    EXPECT_EQ(h.port.messages, expected) << c.name << " " << c.dn;
  }
}

TEST(SmPieceTest, JoinedPullLockAsksNothing) {
  EditorHarness h;
  h.InsertAt(kValveMs, "150/150(DA180)", {0, 0});
  h.InsertAt(kPullLock, "150(DA180)", {300, 0});
  ASSERT_EQ(h.table.Size(), 2u);
  EXPECT_TRUE(h.port.messages.empty());
}

}  // namespace
}  // namespace ravovev::test
