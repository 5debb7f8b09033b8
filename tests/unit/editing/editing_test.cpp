/*
 * Drives the junction editor through an EditorHarness built on the shipped catalogue. It checks
 * what rotating, mirroring, deleting, choosing a reference element, undoing, moving, shortcut
 * keys, panel reads and repainting leave in the tables. Placements are compared as three
 * '|'-separated fields with the angle in the middle, and positions as 'x,y' text. Dialog and
 * yes/no answers are queued on the harness port before the command runs. Undo snapshots are
 * counted after Opened clears the list and pushes one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "editor_harness.h"

namespace ravovev::test {
namespace {

// Two valves DN 100: the second one's socket joined to the first one's spigot at -150,0.
void TwoJoinedValves(EditorHarness& h) {
  // The first valve at the origin has its spigot at -150,0 and its socket at 150,0.
  h.InsertAt(kValveMs, "100", {0, 0});
  h.InsertAt(kValveMs, "100", {-400, 50});
  // The second valve snaps so that its socket, 150 right of its reference, meets the spigot: -150
  // - 150 = -300. An ASSERT here ends only this helper, not the calling test.
  ASSERT_EQ(h.Position(1), "-300,0");
}

// Mode 1 turns by +90 and mode 2 by -90. With no joined point the reference stays put, and the bar
// hides after the press.
TEST(RotateTest, QuarterTurnsOfAFreeElementKeepItsPosition) {
  const struct {
    int mode;
    const char* placement;
  } cases[] = {{1, "1|90|1"}, {2, "1|-90|1"}};
  for (const auto& c : cases) {
    EditorHarness h;
    h.InsertAt(kValveMs, "100", {40, 60});
    h.editor.RotationBarButton(c.mode);
    EXPECT_EQ(h.Placement(0), c.placement);
    EXPECT_EQ(h.Position(0), "40,60");
    EXPECT_FALSE(h.editor.RotationBarVisible());
  }
}

TEST(RotateTest, ElementAttachedAtOnePointTurnsAboutThatPoint) {
  EditorHarness h;
  TwoJoinedValves(h);
  h.selected = 1;
  h.editor.RotationBarButton(1);
  EXPECT_EQ(h.Placement(1), "1|90|1");
  // The socket (symbol 150,0) lies at position + (0,-150) after the turn: back on the joint.
  EXPECT_EQ(h.Position(1), "-150,150");
  // Both entries at the joint, the first valve's spigot and the second's socket, must still be
  // joined after the turn.
  int joined = 0;
  for (const ConnectionPoint& p : h.conn)
    if (p.x == -150 && p.y == 0) joined += p.State == kStateJoined;
  EXPECT_EQ(joined, 2);
}

TEST(RotateTest, DialogGivesDirectionAndAngleAndIsRemembered) {
  EditorHarness h;
  h.InsertAt(kValveMs, "100", {0, 0});
  h.Opened();
  h.port.rotations.push_back(RotationChoice{true, 1, 15});  // "nach Links", 45
  // Mode 0 opens the rotation dialog, which answers from the port's queue; the choice it returns
  // is kept for the next opening.
  h.editor.RotationBarButton(0);
  EXPECT_EQ(h.Placement(0), "1|-45|1");
  EXPECT_EQ(h.editor.RotationDialogChoice(), (RotationChoice{true, 1, 15}));

  h.port.rotations.push_back(std::nullopt);  // "Abbrechen"
  h.editor.RotateElement();
  EXPECT_EQ(h.Placement(0), "1|-45|1");

  h.port.rotations.push_back(RotationChoice{false, RotationChoice::kFree, 0});  // "Frei:" 0
  h.editor.RotateElement();
  // Still unturned. With the snapshot Opened pushed, the three commands bring the count to four.
  EXPECT_EQ(h.Placement(0), "1|-45|1");
  // A snapshot for every rotation command, also the cancelled and the empty one.
  EXPECT_EQ(h.undo.Count(), 4u);
}

// Angles outside -1000000 to 1000000, or not finite, leave the placement at 1|0|1. The message
// shows the value with a decimal comma or in E notation.
TEST(RotateTest, FreeAngleThatIsNotFiniteOrTooLargeIsRefusedWithAMessage) {
  const struct {
    double angle;
    const char* shown;
  } cases[] = {{1e308, "1E308"}, {std::nan(""), "NaN"}, {-HUGE_VAL, "-Inf"}, {1000000.5, "1000000,5"}};
  for (const auto& c : cases) {
    EditorHarness h;
    h.InsertAt(kValveMs, "100", {0, 0});
    h.port.rotations.push_back(RotationChoice{false, RotationChoice::kFree, c.angle});
    h.editor.RotationBarButton(0);
    EXPECT_EQ(h.Placement(0), "1|0|1") << c.shown;
    ASSERT_EQ(h.port.messages.size(), 1u);
    EXPECT_EQ(h.port.messages[0], "Der Drehwinkel \"" + std::string(c.shown) +
                                      "\" wird nicht angenommen: erlaubt sind Zahlen von -1000000 bis 1000000.");
    EXPECT_EQ(h.editor.RotationDialogChoice(), RotationChoice{});  // the refused value is not kept
    EXPECT_FALSE(h.editor.RotationBarVisible());
  }
  // The limit itself still turns.
  EditorHarness h;
  h.InsertAt(kValveMs, "100", {0, 0});
  h.port.rotations.push_back(RotationChoice{false, RotationChoice::kFree, -1000000});
  h.editor.RotationBarButton(0);
  // The limit is reduced keeping its sign: 1000000 = 2777 * 360 + 280, so the angle becomes -280.
  EXPECT_EQ(h.Placement(0), "1|-280|1");
  EXPECT_TRUE(h.port.messages.empty());
}

// With selected -1 the button only puts the translated @ElementFirst text into status panel 0 and
// hides the bar.
TEST(RotateTest, WithoutSelectionOnlyTheStatusSaysSo) {
  EditorHarness h;
  h.InsertAt(kValveMs, "100", {0, 0});
  h.selected = -1;
  h.editor.ShowRotationBar();
  h.editor.RotationBarButton(1);
  EXPECT_EQ(h.screen.status[0], h.T("@ElementFirst"));
  EXPECT_EQ(h.Placement(0), "1|0|1");
  EXPECT_FALSE(h.editor.RotationBarVisible());
}

TEST(MirrorTest, MirrorsTheSelectedElementWithoutMovingIt) {
  const struct {
    const char* rotation;
    bool horizontal;
    const char* placement;
  } cases[] = {{"270", true, "1|270|-1"}, {"90", true, "-1|90|1"}, {"0", false, "-1|0|1"}, {"90", false, "1|90|-1"}};
  // Which outer field flips depends on the rotation: horizontally at 270 the last flips, at 90 the
  // first. Each mirror pushes exactly one snapshot and keeps the position.
  for (const auto& c : cases) {
    EditorHarness h;
    h.InsertAt(kValveMs, "100", {10, 20}, c.rotation);
    const std::size_t before = h.undo.Count();
    c.horizontal ? h.editor.MirrorHorizontal() : h.editor.MirrorVertical();
    EXPECT_EQ(h.Placement(0), c.placement) << c.rotation;
    EXPECT_EQ(h.Position(0), "10,20");
    EXPECT_EQ(h.undo.Count(), before + 1);
  }
}

// Deleting row k selects row k - 1, or row 0 when the first row goes; the remaining rows are
// numbered again from 1.
TEST(DeleteTest, SelectsTheRowBeforeTheDeletedOne) {
  const struct {
    int deleted;
    int selected_after;
    std::vector<std::string> remaining;  // positions
  } cases[] = {{2, 1, {"0,0", "0,1000"}}, {1, 0, {"0,0", "0,2000"}}, {0, 0, {"0,1000", "0,2000"}}};
  for (const auto& c : cases) {
    EditorHarness h;
    h.InsertAt(kValveMs, "100", {0, 0});
    h.InsertAt(kValveMs, "100", {0, 1000});
    h.InsertAt(kValveMs, "100", {0, 2000});
    // Spread apart so that no one snaps: place them by hand.
    h.table.SetPosition(1, 0, 1000);
    h.table.SetPosition(2, 0, 2000);
    h.selected = c.deleted;
    h.port.answers.push_back(true);
    h.editor.KeyPressed(EditorKey::Delete, false);
    ASSERT_EQ(h.table.Size(), 2u);
    EXPECT_EQ(h.selected, c.selected_after);
    std::vector<std::string> positions{h.Position(0), h.Position(1)};
    EXPECT_EQ(positions, c.remaining);
    EXPECT_EQ(h.table[0].number, "1");
    EXPECT_EQ(h.table[1].number, "2");
    EXPECT_EQ(h.port.questions.back(), h.T("@Delete"));
  }
}

TEST(DeleteTest, NoKeepsTheElementAndTheOnlyElementLeavesNoSelection) {
  EditorHarness h;
  h.InsertAt(kValveMs, "100", {0, 0});
  // The first answer, false, keeps the element. The second deletes it, and with the table empty
  // the selection becomes -1.
  h.port.answers = {false, true};
  h.editor.DeleteElement();
  EXPECT_EQ(h.table.Size(), 1u);
  h.editor.DeleteElement();
  EXPECT_TRUE(h.table.Empty());
  EXPECT_EQ(h.selected, -1);
  h.editor.DeleteElement();  // nothing selected: no question
  // Still two: the third call asked nothing.
  EXPECT_EQ(h.port.questions.size(), 2u);
}

// The chosen row moves to the front and takes number 1; the others keep their order and are
// numbered 2 to 4.
TEST(ReferenceTest, ThirdOfFourMovesToTheFront) {
  EditorHarness h;
  for (int i = 0; i < 4; ++i) {
    h.InsertAt(kValveMs, "100", {0, 0});
    h.table.SetPosition(static_cast<std::size_t>(i), 0, 1000 * i);
  }
  const std::size_t snapshots = h.undo.Count();
  h.selected = 2;
  h.editor.MakeReferenceElement();
  std::vector<std::string> order;
  for (const ElementRow& row : h.table) order.push_back(row.position + "#" + row.number);
  EXPECT_EQ(order, (std::vector<std::string>{"0,2000#1", "0,0#2", "0,1000#3", "0,3000#4"}));
  EXPECT_EQ(h.selected, 0);
  EXPECT_EQ(h.undo.Count(), snapshots) << "making the reference element pushes nothing";
}

TEST(UndoTest, DeleteThenUndoReturnsToTheOpenedState) {
  EditorHarness h;
  TwoJoinedValves(h);
  h.Opened();
  // The opened rows as a snapshot text gives them back, to compare with after the undo.
  const std::vector<ElementRow> opened = ParseUndoSnapshot(MakeUndoSnapshot(h.table));
  EXPECT_FALSE(h.editor.UndoEnabled());
  h.selected = 0;
  h.port.answers.push_back(true);
  h.editor.DeleteElement();
  EXPECT_TRUE(h.editor.UndoEnabled());
  // U with the flag set undoes. The delete's snapshot is dropped, leaving only the opened one,
  // which cannot be undone.
  h.editor.KeyPressed(EditorKey::U, true);
  EXPECT_EQ(h.undo.Count(), 1u);
  EXPECT_FALSE(h.editor.UndoEnabled());
  ASSERT_EQ(h.table.Size(), 2u);
  EXPECT_EQ(h.table[0].position, opened[0].position);
  EXPECT_EQ(h.table[1].position, opened[1].position);
  EXPECT_EQ(h.selected, 0);
}

// A snapshot does not hold the catalogue point lists ('-'); the restored rows take them
// from the catalogue as opening a project does, so the real positions (and with them
// the dimensions and the saved records) survive an undo.
TEST(UndoTest, RestoredRowsKeepTheirCataloguePointsAndRealPositions) {
  EditorHarness h;
  TwoJoinedValves(h);
  h.Opened();
  const std::vector<ElementRow> before = h.table.Rows();
  const ConnectionTable conn_before = h.conn;
  ASSERT_FALSE(before[0].catalogue_points.empty());
  h.selected = 1;
  h.editor.RotationBarButton(1);
  // Undoing the one rotation must bring back the same real coordinates in every connection entry.
  h.editor.Undo();
  ASSERT_EQ(h.table.Size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(h.table[i].catalogue_points, before[i].catalogue_points) << i;
  ASSERT_EQ(h.conn.size(), conn_before.size());
  for (std::size_t i = 0; i < h.conn.size(); ++i) {
    EXPECT_EQ(h.conn[i].Realx, conn_before[i].Realx) << i;
    EXPECT_EQ(h.conn[i].Realy, conn_before[i].Realy) << i;
  }
}

// Opened gives one snapshot and the move adds two, so three. The first undo lands on an identical
// picture, and the second returns to 0,0.
TEST(UndoTest, MoveWithoutTurnPushesTwoSnapshots) {
  EditorHarness h;
  h.InsertAt(kValveMs, "100", {0, 0});
  h.Opened();
  h.editor.SelectNearestElement({0, 0});
  h.editor.BeginMove();
  h.editor.DragMove({500, 500}, {0, 0});
  // With no other element to snap to, CommitMove returns -1.
  EXPECT_EQ(h.editor.CommitMove({500, 500}), -1);
  EXPECT_EQ(h.Position(0), "500,500");
  EXPECT_EQ(h.undo.Count(), 3u);
  h.editor.Undo();
  EXPECT_EQ(h.Position(0), "500,500") << "the first undo returns to the same picture";
  h.editor.Undo();
  EXPECT_EQ(h.Position(0), "0,0");
  EXPECT_FALSE(h.editor.UndoEnabled());
}

TEST(MoveTest, MovedElementSnapsAndKeepsItsPointFields) {
  EditorHarness h;
  h.InsertAt(kValveMs, "100", {0, 0});
  h.InsertAt(kValveMs, "100", {0, 0});
  h.table.SetPosition(1, 0, 2000);
  // Repaint runs the harness paint, which refreshes a stale junction before the point fields are
  // edited.
  h.screen.Repaint();
  // Extra fields written into the second valve's M point entry must survive the drag.
  h.table[1].points = ReplaceAll(h.table[1].points, "2,M,150,2000,100,,,", "2,M,150,2000,100,pipe,lock,seal");
  h.selected = 1;
  h.editor.BeginMove();
  h.editor.DragMove({-400, 100}, {0, 2000});
  EXPECT_NE(h.table[1].points.find("pipe,lock,seal"), std::string::npos) << h.table[1].points;
  EXPECT_EQ(h.editor.MarkedCandidate(), 1);
  // CommitMove reports the candidate marked while dragging. The socket then meets the first
  // valve's spigot, so the reference lands at -300,0, and the mark is cleared.
  EXPECT_EQ(h.editor.CommitMove({-400, 100}), 1);
  EXPECT_EQ(h.Position(1), "-300,0");
  EXPECT_EQ(h.editor.MarkedCandidate(), -1);
}

TEST(KeyTest, ShortcutsAreConsumedAndPlainKeysPassOn) {
  EditorHarness h;
  h.InsertAt(kValveMs, "100", {0, 0});
  // R alone rotates by +90 and sets rotation mode 1, yet passes the key on. With the flag set, D
  // turns a further 90 and T flips the last field, both consumed. D without the flag and Delete
  // with it are not handled, so nothing is deleted.
  EXPECT_EQ(h.editor.KeyPressed(EditorKey::R, false), KeyOutcome::PassedOn);
  EXPECT_EQ(h.Placement(0), "1|90|1");
  EXPECT_EQ(h.editor.RotationMode(), 1);
  EXPECT_EQ(h.editor.KeyPressed(EditorKey::D, true), KeyOutcome::Consumed);
  EXPECT_EQ(h.Placement(0), "1|180|1");
  EXPECT_EQ(h.editor.KeyPressed(EditorKey::T, true), KeyOutcome::Consumed);
  EXPECT_EQ(h.Placement(0), "1|180|-1");
  EXPECT_EQ(h.editor.KeyPressed(EditorKey::D, false), KeyOutcome::NotMine);
  EXPECT_EQ(h.editor.KeyPressed(EditorKey::Delete, true), KeyOutcome::NotMine);
  EXPECT_EQ(h.table.Size(), 1u);
}

}  // namespace
}  // namespace ravovev::test

namespace ravovev::test {
namespace {

TEST(PanelReadTest, PointRowsAndElementsAsTheDrawingPanelReadsThem) {
  EditorHarness h;
  TwoJoinedValves(h);
  // Three point rows: the joint, shown once for both valves, and the two open points.
  ASSERT_EQ(h.editor.PointRowCount(), 3);
  const PanelPointRow joint = h.editor.PointRow(0);
  EXPECT_EQ(joint.first_conn, "S");
  EXPECT_EQ(joint.partner_conn, "M");
  EXPECT_EQ(joint.dn, "100");
  EXPECT_EQ(joint.gasket, h.gaskets.tyton);
  EXPECT_EQ(joint.first_position, "-150,0");
  EXPECT_EQ(joint.partner_position, "-150,0");
  const PanelPointRow open = h.editor.PointRow(2);
  EXPECT_EQ(open.first_conn, "S");
  // The second valve's open spigot: its reference at -300,0 minus 150.
  EXPECT_EQ(open.first_position, "-450,0");
  EXPECT_EQ(open.partner_position, "");
  const PanelElement e = h.editor.Element(1);
  EXPECT_EQ(e.name, kValveMs);
  EXPECT_EQ(e.dn, "100");
  EXPECT_EQ(e.position, "-300,0");
  EXPECT_TRUE(h.editor.ShowHoverDefinition(1));
}

}  // namespace
}  // namespace ravovev::test

namespace ravovev::test {
namespace {

// Every edit repaints the panel once, after its model is final (the derived data are
// refreshed by the command itself, so the paint finds nothing left to refresh).
TEST(RepaintTest, EveryEditRepaintsOnceWithItsModelFinal) {
  const struct {
    const char* what;
    std::function<void(EditorHarness&)> edit;
  } cases[] = {
      {"insertion", [](EditorHarness& h) { h.InsertAt(kValveMs, "100", {-400, 50}); }},
      {"move",
       [](EditorHarness& h) {
         h.editor.BeginMove();
         h.editor.DragMove({300, 900}, {0, 0});
         h.editor.CommitMove({300, 900});
       }},
      {"rotation", [](EditorHarness& h) { h.editor.RotationBarButton(1); }},
      {"mirror", [](EditorHarness& h) { h.editor.MirrorHorizontal(); }},
      {"delete",
       [](EditorHarness& h) {
         h.port.answers.push_back(true);
         h.editor.DeleteElement();
       }},
      {"undo", [](EditorHarness& h) { h.editor.Undo(); }},
  };
  for (const auto& c : cases) {
    EditorHarness h;
    h.InsertAt(kValveMs, "100", {0, 0});
    h.InsertAt(kValveMs, "100", {0, 1000});
    h.selected = 1;
    // Each case starts from two valves with the second selected and counts repaints from zero.
    h.repaints = 0;
    bool stale_at_paint = false;
    // This paint does not refresh, so a junction left stale by the command is caught here rather
    // than hidden by the harness's own refresh.
    h.screen.on_repaint = [&h, &stale_at_paint] {
      ++h.repaints;
      stale_at_paint = stale_at_paint || h.junction.Stale();
      h.renderer.DrawJunction();
    };
    c.edit(h);
    EXPECT_EQ(h.repaints, 1) << c.what;
    EXPECT_FALSE(stale_at_paint) << c.what;
    // What the paint showed is what a fresh refresh gives.
    const ConnectionTable shown = h.conn;
    const std::vector<ElementRow> rows = h.table.Rows();
    // A refresh after the paint must change neither the rows nor the connection dump, so the paint
    // showed final data.
    h.junction.Refresh();
    EXPECT_EQ(h.table.Rows(), rows) << c.what;
    EXPECT_EQ(ConnectionDumpLines(h.conn), ConnectionDumpLines(shown)) << c.what;
  }
}

}  // namespace
}  // namespace ravovev::test
