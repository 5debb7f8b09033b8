#include <gtest/gtest.h>

#include "editor_harness.h"

namespace ravovev::test {
namespace {

// Entries of element `number` in the connection point table.
std::vector<ConnectionPoint> PointsOf(const ConnectionTable& conn, std::int64_t number) {
  std::vector<ConnectionPoint> out;
  for (const ConnectionPoint& p : conn)
    if (p.id1 == number) out.push_back(p);
  return out;
}

TEST(InsertionTest, FirstElementStaysWhereReleasedAndIsNotSnapped) {
  EditorHarness h;
  h.InsertAt(kValveMs, "100", {35, -20});
  ASSERT_EQ(h.table.Size(), 1u);
  EXPECT_EQ(h.Position(0), "35,-20");
  EXPECT_EQ(h.table[0].dxf_name, "gero-ms-100f.dxf");
  EXPECT_EQ(h.table[0].dn, "100");
  EXPECT_EQ(h.Placement(0), "1|0|1");
  EXPECT_EQ(h.table[0].catalogue_points, "1/100/-150/0|2/100/150/0");
  EXPECT_EQ(h.screen.status[5], "-1");
  EXPECT_EQ(h.selected, 0);
  EXPECT_FALSE(h.editor.InsertPending());
  EXPECT_EQ(h.panel.Mode(), MouseMode::Nothing);
  EXPECT_EQ(h.undo.Count(), 1u);
}

TEST(InsertionTest, SocketSnapsExactlyOntoAFreeSpigotOfTheSameDn) {
  EditorHarness h;
  h.InsertAt(kValveMs, "100", {0, 0});  // spigot at -150,0; socket at 150,0
  // Released with the new valve's socket 100 mm left of and 50 mm above the spigot.
  h.InsertAt(kValveMs, "100", {-400, 50});
  ASSERT_EQ(h.table.Size(), 2u);
  EXPECT_EQ(h.Position(1), "-300,0");
  EXPECT_EQ(h.Placement(1), "1|0|1") << "already pointing away from its partner";
  const auto first = PointsOf(h.conn, 1);
  const auto second = PointsOf(h.conn, 2);
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(first[0].Kind, "S");
  EXPECT_EQ(second[1].Kind, "M");
  EXPECT_EQ(second[1].x, first[0].x);
  EXPECT_EQ(second[1].y, first[0].y);
  EXPECT_EQ(first[0].State, kStateJoined);
  EXPECT_EQ(second[1].State, kStateJoined);
  EXPECT_EQ(h.screen.status[5], "1");
}

TEST(InsertionTest, StartingTwiceLeavesOnePendingRow) {
  EditorHarness h;
  h.InsertAt(kValveMs, "100", {0, 0});
  h.Choose(kValveMs, "100");
  h.editor.BeginInsert();
  h.editor.DragInsert({900, 900}, {0, 0});
  h.Choose(kValveMs, "100/100(DA125)");
  h.editor.BeginInsert();
  ASSERT_EQ(h.table.Size(), 2u);
  EXPECT_EQ(h.table[1].dn, "100/100(DA125)");
  EXPECT_EQ(h.table[1].number, "2");
  EXPECT_EQ(h.table[1].position, "0,0");
  EXPECT_EQ(h.selected, 1);
  EXPECT_EQ(h.panel.Mode(), MouseMode::Insert);
  EXPECT_TRUE(h.editor.InsertPending());
  EXPECT_EQ(h.port.added_open_dns.back(), "100(DA125)");
}

TEST(InsertionTest, EscapeRemovesOnlyThePendingRow) {
  EditorHarness h;
  h.InsertAt(kValveMs, "100", {0, 0});
  h.Choose(kValveMs, "100");
  h.editor.BeginInsert();
  EXPECT_EQ(h.editor.KeyPressed(EditorKey::Escape, false), KeyOutcome::PassedOn);
  ASSERT_EQ(h.table.Size(), 1u);
  EXPECT_EQ(h.table[0].position, "0,0");
  EXPECT_FALSE(h.editor.InsertPending());
  // Outside insert mode Escape removes nothing but resets the selectors.
  h.selection.SetRotationText("90");
  h.editor.CancelInsert();
  EXPECT_EQ(h.table.Size(), 1u);
  EXPECT_EQ(h.selection.cbxDeg().text, "0");
}

TEST(InsertionTest, RowTakesRotationMirroringAndResetsTheSelectors) {
  EditorHarness h;
  h.Choose(kValveMs, "100");
  h.selection.SetRotationText("45");
  h.selection.ChooseMirror(1);
  h.editor.BeginInsert();
  EXPECT_EQ(h.table[0].placement, "-1|45|1");
  EXPECT_EQ(h.selection.cbxDeg().text, "0");
  EXPECT_FALSE(h.selection.Mirrored());
}

TEST(InsertionTest, TypedRotationThatIsNotAUsableAngleIsRefused) {
  for (const char* typed : {"1E308", "nan", "inf", "1000001", "-2e6", "1,2,3"}) {
    EditorHarness h;
    h.Choose(kValveMs, "100");
    h.selection.SetRotationText(typed);
    h.editor.BeginInsert();
    EXPECT_TRUE(h.table.Empty()) << typed;
    EXPECT_FALSE(h.editor.InsertPending());
    ASSERT_EQ(h.port.messages.size(), 1u) << typed;
    EXPECT_EQ(h.port.messages[0],
              "Der Drehwinkel \"" + std::string(typed) + "\" wird nicht angenommen: erlaubt sind Zahlen von -1000000 bis 1000000.");
    EXPECT_EQ(h.selection.cbxDeg().text, typed);  // left for the user to correct
  }
  for (const char* typed : {"-1000000", "15", " 60 ", ""}) {
    EditorHarness h;
    h.Choose(kValveMs, "100");
    h.selection.SetRotationText(typed);
    h.editor.BeginInsert();
    EXPECT_EQ(h.table.Size(), 1u) << typed;
    EXPECT_TRUE(h.port.messages.empty()) << typed;
  }
}

TEST(InsertionTest, PipeEndPeHdIsPlacedAsThePullLockWithItsMessage) {
  EditorHarness h;
  h.Choose(kPipeEndPehd, "100(DA125)");
  h.editor.BeginInsert();
  ASSERT_EQ(h.table.Size(), 1u);
  EXPECT_EQ(h.table[0].name, kPullLock);
  ASSERT_EQ(h.port.messages.size(), 1u);
  EXPECT_EQ(h.port.messages[0], h.T("@PEHDChangeText1") + "\n\r" + h.T("@PEHDChangeText2") + "\n\r" +
                                    h.T("@PEHDChangeText3") + "\n\r" + h.T("@PEHDChangeText4"));
}

TEST(InsertionTest, AutoOrientTurnsAwayFromThePartnerAndClosesTheJoint) {
  EditorHarness h;
  h.InsertAt(kValveMs, "100/100(DA125)", {0, 0});  // PE-HD socket at 150,0
  // The pull lock turned by 180: its PE-HD lock point lies 70 mm right of its reference.
  h.InsertAt(kPullLock, "100(DA125)", {60, 0}, "180");
  ASSERT_EQ(h.table.Size(), 2u);
  // Snapped with the reference at 80,0: u points left (180), v points left (180), so the
  // turn is 180 - 180 - 180 = -180, and the joint is closed again from the other side.
  EXPECT_EQ(h.Placement(1), "1|0|1");
  EXPECT_EQ(h.Position(1), "220,0");
  const auto lock = PointsOf(h.conn, 2);
  ASSERT_EQ(lock.size(), 2u);
  EXPECT_EQ(lock[0].Kind, "STOPPEHD");
  EXPECT_EQ(lock[0].x, 150);
  EXPECT_EQ(lock[0].y, 0);
  EXPECT_EQ(lock[0].State, kStateJoined);
  // One snapshot before the turn, one after fixing, besides the valve's.
  EXPECT_EQ(h.undo.Count(), 3u);
}

TEST(InsertionTest, AutoOrientByAQuarterTurn) {
  EditorHarness h;
  h.InsertAt(kValveMs, "100", {0, 0});  // socket at 150,0
  // A second valve at 90 degrees: symbol x runs downwards, its spigot above, its socket
  // below the reference. Its spigot snaps onto the socket with the reference at 150,-150.
  h.InsertAt(kValveMs, "100", {160, -140}, "90");
  ASSERT_EQ(h.table.Size(), 2u);
  // u = (0,-1): 270; v = (-1,0): 180; h = 270 - 180 - 180 = -90.
  EXPECT_EQ(h.Placement(1), "1|0|1");
  EXPECT_EQ(h.Position(1), "300,0");
  const auto second = PointsOf(h.conn, 2);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0].x, 150);
  EXPECT_EQ(second[0].y, 0);
  EXPECT_EQ(second[0].State, kStateJoined);
}

TEST(InsertionTest, OpenDnListHoldsEveryUnconnectedPointInPointListOrder) {
  EditorHarness h;
  h.InsertAt(kValveMs, "100/100(DA125)", {0, 0});
  h.InsertAt(kValveMs, "100", {-400, 0});
  std::vector<std::string> list{"stale"};
  h.editor.RebuildOpenDNList(list);
  EXPECT_EQ(list, (std::vector<std::string>{"100(DA125)", "100"}));
}

TEST(InsertionTest, UndoWhilePendingKeepsTheOtherRowsWhereTheSnapshotHasThem) {
  EditorHarness h;
  h.InsertAt(kValveMs, "100", {0, 0});
  h.Opened();
  h.editor.SelectNearestElement({0, 0});
  h.editor.BeginMove();
  h.editor.DragMove({1000, 0}, {0, 0});
  h.editor.CommitMove({1000, 0});
  ASSERT_EQ(h.Position(0), "1000,0");
  h.Choose(kValveMs, "100/100(DA125)");
  h.editor.BeginInsert();
  h.editor.Undo();
  h.editor.Undo();
  ASSERT_EQ(h.table.Size(), 2u);
  EXPECT_EQ(h.Position(0), "0,0");
  EXPECT_EQ(h.table[1].dn, "100/100(DA125)");
  EXPECT_TRUE(h.editor.InsertPending());
  h.editor.DragInsert({-2000, 0}, {0, 0});
  h.editor.CommitInsert({-2000, 0}, {0, 0});
  ASSERT_EQ(h.table.Size(), 2u);
  EXPECT_EQ(h.Position(0), "0,0") << "only the pending row may move";
  // Its spigot snapped onto the first valve's socket at 150,0.
  EXPECT_EQ(h.Position(1), "300,0");
  EXPECT_EQ(h.table[1].number, "2");
}

}  // namespace
}  // namespace ravovev::test
