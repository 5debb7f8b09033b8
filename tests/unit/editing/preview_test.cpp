/*
 * Drives the editor through the test harness and inspects what it drew on a recording canvas: the
 * preview of an element being inserted, the inverted square that marks the snap target, and the
 * selection of the element nearest to a point.
 */
#include <gtest/gtest.h>

#include "editor_harness.h"

namespace ravovev::test {
namespace {

int InvertedLines(const RecordingCanvas& canvas) {
  int n = 0;
  for (const CanvasRecord& r : canvas.RecordsOf(CanvasOp::Line)) n += r.pen.mode == PenMode::Invert;
  return n;
}

// Inverted squares drawn around the world point c (the snap mark).
int MarksAt(const EditorHarness& h, double x, double y) {
  // The mark is a square reaching 20 world units each way; its corners are converted separately,
  // top-left at y + 20, so they compare equal to the rectangle record as drawn.
  const ScreenPoint a = h.panel.WorldToScreen({x - 20, y + 20, 0});
  const ScreenPoint b = h.panel.WorldToScreen({x + 20, y - 20, 0});
  int n = 0;
  for (const CanvasRecord& r : h.canvas.RecordsOf(CanvasOp::Rectangle))
    n += r.pen.mode == PenMode::Invert && r.points == std::vector<ScreenPoint>{a, b};
  return n;
}

TEST(PreviewTest, PreviewIsErasedWhereItWasBeforeItIsDrawnAgain) {
  EditorHarness h;
  h.Choose(kValveMs, "100");
  h.editor.BeginInsert();
  h.canvas.ClearRecords();
  h.editor.DragInsert({100, 100}, {0, 0});
  const int one = InvertedLines(h.canvas);
  ASSERT_GT(one, 0);
  h.editor.DragInsert({300, 100}, {100, 100});
  // Records are kept between the two drags, so the second drag adds an erasing copy at the old
  // place plus a new copy: three times the lines of one preview.
  EXPECT_EQ(InvertedLines(h.canvas), 3 * one);
  EXPECT_EQ(h.Position(0), "300,100");
  EXPECT_NE(h.table[0].points.find("1,S,150,100,100,,,|2,M,450,100,100,,,|"), std::string::npos)
      << h.table[0].points;
}

TEST(PreviewTest, OneMarkStaysOnTheCurrentSnapTarget) {
  EditorHarness h;
  h.InsertAt(kValveMs, "100", {0, 0});
  h.InsertAt(kValveMs, "100", {0, 0});
  h.table.SetPosition(1, 0, 3000);
  h.screen.Repaint();  // spigots at -150,0 and -150,3000
  h.Choose(kValveMs, "100");
  h.editor.BeginInsert();
  h.canvas.ClearRecords();
  h.editor.DragInsert({-400, 50}, {0, 0});
  EXPECT_EQ(h.editor.MarkedCandidate(), 1);
  h.editor.DragInsert({-410, 60}, {-400, 50});  // same target: the mark stays as it is
  h.editor.DragInsert({-400, 3050}, {-410, 60});
  EXPECT_EQ(h.editor.MarkedCandidate(), 3);
  // Inverted drawing removes the first mark by drawing it a second time, so its place holds two
  // records while the new target holds one.
  EXPECT_EQ(MarksAt(h, -150, 0), 2) << "drawn and removed again";
  EXPECT_EQ(MarksAt(h, -150, 3000), 1);
}

TEST(SelectTest, NearestElementIsSelectedAndTheTreeFollows) {
  EditorHarness h;
  h.InsertAt(kPullLock, "100(DA125)", {0, 0});
  h.InsertAt(kValveMs, "100/100(DA125)", {0, 0});
  h.table.SetPosition(1, 5000, 0);
  h.screen.Repaint();
  h.editor.SelectNearestElement({4000, 900});
  EXPECT_EQ(h.selected, 1);
  EXPECT_EQ(h.stores.Tree().SelectedText(), kValveMs);
  h.editor.SelectNearestElement({-9000, 0});
  EXPECT_EQ(h.selected, 0);
  EXPECT_EQ(h.stores.Tree().SelectedText(), kPullLock);
}

}  // namespace
}  // namespace ravovev::test
