// Redo: every undone step comes back until the next change, and the undo list holds
// the same snapshots afterwards as before the undo (the count that tells whether the
// junction counts as changed).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_harness.h"

namespace ravovev::test {
namespace {

// Two valves DN 100 joined at -150,0, as a project load leaves them.
void OpenedValves(EditorHarness& h) {
  h.InsertAt(kValveMs, "100", {0, 0});
  h.InsertAt(kValveMs, "100", {-400, 50});
  ASSERT_EQ(h.Position(1), "-300,0");
  h.Opened();
}

// One step of a sequence: 'R' turns element 2 by +90, 'M' mirrors element 2, 'D'
// deletes element 1, 'V' moves element 2 (two snapshots), 'F' makes element 2 the
// reference element (no snapshot), 'U' undo, 'Y' redo.
void Step(EditorHarness& h, char step) {
  switch (step) {
    case 'R':
      h.selected = 1;
      h.editor.RotationBarButton(1);
      break;
    case 'M':
      h.selected = 1;
      h.editor.MirrorHorizontal();
      break;
    case 'D':
      h.selected = 0;
      h.port.answers.push_back(true);
      h.editor.DeleteElement();
      break;
    case 'V':
      h.selected = 1;
      h.editor.BeginMove();
      h.editor.DragMove({1500, 1500}, {-300, 0});
      h.editor.CommitMove({1500, 1500});
      break;
    case 'F':
      h.selected = 1;
      h.editor.MakeReferenceElement();
      break;
    case 'U':
      h.editor.Undo();
      break;
    case 'Y':
      h.editor.Redo();
      break;
  }
}

TEST(RedoTest, SequencesOfUndoAndRedo) {
  struct Case {
    const char* steps;
    // Per step: the step whose resulting table the table equals (0: as opened), and
    // the number of snapshots in the undo list.
    std::vector<int> same_as;
    std::vector<std::size_t> snapshots;
    bool redo_left;  // redo still enabled at the end
  } cases[] = {
      // Turning and mirroring push their snapshot before the change, and undo returns
      // to the second-newest snapshot: after two such changes the first undo is back at
      // the opened state. Redo reverses exactly what each undo did.
      {"RMUUYY", {1, 2, 0, 0, 0, 2}, {2, 3, 2, 1, 2, 3}, false},
      {"RMUU", {1, 2, 0, 0}, {2, 3, 2, 1}, true},
      {"RUYUY", {1, 0, 1, 0, 1}, {2, 1, 2, 1, 2}, false},
      {"DUY", {1, 0, 1}, {2, 1, 2}, false},
      // Nothing undone, nothing to redo.
      {"Y", {0}, {1}, false},
      {"RY", {1, 1}, {2, 2}, false},
      // A new change forgets what was undone: the redo does nothing.
      {"RUMY", {1, 0, 3, 3}, {2, 1, 2, 2}, false},
      // So does a change that pushes no snapshot (the reference element).
      {"RUFY", {1, 0, 3, 3}, {2, 1, 1, 1}, false},
      // A move pushes two snapshots: the first undo shows the same picture, and redo
      // brings both snapshots back, so the junction counts as changed again.
      {"VUUYY", {1, 1, 0, 1, 1}, {3, 2, 1, 2, 3}, false},
      {"VUUYYUU", {1, 1, 0, 1, 1, 1, 0}, {3, 2, 1, 2, 3, 2, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    EditorHarness h;
    OpenedValves(h);
    std::vector<std::string> after{MakeUndoSnapshot(h.table)};
    const std::string steps = c.steps;
    ASSERT_EQ(steps.size(), c.same_as.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      Step(h, steps[i]);
      after.push_back(MakeUndoSnapshot(h.table));
      EXPECT_EQ(after.back(), after[static_cast<std::size_t>(c.same_as[i])]) << "after step " << i + 1;
      EXPECT_EQ(h.undo.Count(), c.snapshots[i]) << "after step " << i + 1;
      EXPECT_EQ(h.editor.UndoEnabled(), c.snapshots[i] >= 2);
    }
    EXPECT_EQ(h.editor.RedoEnabled(), c.redo_left);
  }
}

TEST(RedoTest, RestoredRowsAreWholeAndTheFirstIsSelected) {
  EditorHarness h;
  OpenedValves(h);
  Step(h, 'R');
  const std::vector<ElementRow> turned = h.table.Rows();
  const ConnectionTable conn_turned = h.conn;
  Step(h, 'U');
  h.selected = 1;
  h.editor.KeyPressed(EditorKey::Redo, true);
  EXPECT_EQ(h.table.Rows(), turned) << "catalogue points and all fields come back";
  EXPECT_EQ(h.selected, 0);
  ASSERT_EQ(h.conn.size(), conn_turned.size());
  for (std::size_t i = 0; i < h.conn.size(); ++i) EXPECT_EQ(h.conn[i].State, conn_turned[i].State) << i;
  EXPECT_EQ(h.editor.KeyPressed(EditorKey::Redo, false), KeyOutcome::NotMine) << "redo needs Ctrl";
}

TEST(RedoTest, ClearingTheUndoListForgetsTheRedoSteps) {
  EditorHarness h;
  OpenedValves(h);
  Step(h, 'R');
  Step(h, 'U');
  ASSERT_TRUE(h.editor.RedoEnabled());
  h.Opened();  // saving, opening or switching the junction
  EXPECT_FALSE(h.editor.RedoEnabled());
  const std::string before = MakeUndoSnapshot(h.table);
  Step(h, 'Y');
  EXPECT_EQ(MakeUndoSnapshot(h.table), before);
}

// The row of an insertion in progress is no part of any snapshot: undo and redo keep it
// as the last row, and what comes back is the table without it.
TEST(RedoTest, AnInsertionInProgressKeepsItsRow) {
  EditorHarness h;
  OpenedValves(h);
  Step(h, 'R');
  const std::string turned = MakeUndoSnapshot(h.table);
  h.Choose(kValveMs, "100");
  h.editor.BeginInsert();
  ASSERT_EQ(h.table.Size(), 3u);
  Step(h, 'U');
  ASSERT_EQ(h.table.Size(), 3u);
  Step(h, 'Y');
  ASSERT_EQ(h.table.Size(), 3u);
  EXPECT_TRUE(h.panel.InsertPending());
  EXPECT_EQ(h.table[2].name, kValveMs);
  ElementTable committed = h.table;
  committed.Delete(2);
  EXPECT_EQ(MakeUndoSnapshot(committed), turned);
}

}  // namespace
}  // namespace ravovev::test
