// What the assembled application offers a window beyond the commands: selecting a row
// of the element table, redrawing previews a full repaint wiped, the rubber band on the
// surface, and progress with cancelling for the outputs over every junction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ui.h"
#include "outputs/project_output_pass.h"
#include "outputs/tender_texts.h"
#include "shell/application.h"
#include "test_support.h"
#include "view/recording_canvas.h"

namespace ravovev::test {
namespace {

struct Window {
  Window() : app(ui, RAVOVEV_PROGRAM_DIR, MakeScratchDir("hooks_temp").string() + "/") {
    app.SetSurface(&canvas);
    app.Start();
    project = (MakeScratchDir("hooks") / "leitung.nuro").string();
    WriteBytes(project, ReadBytes(Fixture("cli/two_junctions.nuro")));
    ui.open_files.push_back(project);
    app.Main().Open();
  }
  // Records drawn with the inverting pen since the last ClearRecords.
  std::size_t Inverted() const {
    std::size_t n = 0;
    for (const CanvasRecord& r : canvas.Records())
      if (r.pen.mode == PenMode::Invert && r.op != CanvasOp::Text) ++n;
    return n;
  }
  FakeUi ui;
  RecordingCanvas canvas{1000, 700};
  Application app;
  std::string project;
};

TEST(RowSelection, SelectsRepaintsAndShowsTheElementsPictureWhenItChanges) {
  Window w;
  const int repaints = w.ui.repaints;
  w.app.SelectElementRow(1);  // the socket cross
  EXPECT_EQ(w.app.Main().SelectedElement(), 1);
  EXPECT_GT(w.ui.repaints, repaints);
  ASSERT_TRUE(w.app.Selection().Preview().has_value());
  const Bitmap cross = *w.app.Selection().Preview();

  w.app.SelectElementRow(0);  // the gate valve
  ASSERT_TRUE(w.app.Selection().Preview().has_value());
  EXPECT_NE(w.app.Selection().Preview()->pixels, cross.pixels);
  const Bitmap valve = *w.app.Selection().Preview();

  // Another part shown by the panel in between: selecting the row of the picture shown
  // last by a row selection loads nothing.
  w.app.Selection().ShowPicture("");
  w.app.SelectElementRow(0);
  EXPECT_FALSE(w.app.Selection().Preview().has_value());
  w.app.SelectElementRow(1);
  ASSERT_TRUE(w.app.Selection().Preview().has_value());
  EXPECT_EQ(w.app.Selection().Preview()->pixels, cross.pixels);
  (void)valve;
}

TEST(RowSelection, OutsideInteractiveUseOrWithoutARowOnlyTheIndexChanges) {
  Window w;
  w.app.SelectElementRow(1);
  const int repaints = w.ui.repaints;
  w.app.SelectElementRow(-1);
  EXPECT_EQ(w.app.Main().SelectedElement(), -1);
  w.app.Main().SetInteractive(false);
  w.app.SelectElementRow(0);
  EXPECT_EQ(w.app.Main().SelectedElement(), 0);
  EXPECT_EQ(w.ui.repaints, repaints);
  w.app.SelectElementRow(7);  // no such row
  EXPECT_EQ(w.app.Main().SelectedElement(), -1);
}

// The zoom window band goes onto the surface; after a wipe the next move draws only
// the new band and the release inverts nothing back in.
TEST(PreviewsWiped, TheRubberBandIsDrawnAfreshAfterAWipe) {
  for (bool wiped : {false, true}) {
    Window w;
    w.app.Main().View().ZoomWindowMode("zwei Punkte");
    ZoomPanel& panel = w.app.Main().Panel();
    panel.MousePress(MouseButton::Left, {100, 100});
    panel.MouseMove({200, 200});
    ASSERT_GT(w.Inverted(), 0u) << "the band is drawn on the surface";
    if (wiped) w.app.PreviewsWiped();
    w.canvas.ClearRecords();
    panel.MouseMove({300, 250});
    const std::vector<CanvasRecord> bands = w.canvas.RecordsOf(CanvasOp::Rectangle);
    ASSERT_EQ(bands.size(), wiped ? 1u : 2u) << wiped;
    EXPECT_EQ(bands.back().points, (std::vector<ScreenPoint>{{100, 100}, {300, 250}}));
  }
}

TEST(PreviewsWiped, TheInsertPreviewIsDrawnOnceAfterAWipe) {
  std::size_t counts[2] = {0, 0};
  for (bool wiped : {false, true}) {
    Window w;
    ProductTree& tree = w.app.Stores().Tree();
    for (std::size_t i = 0; i < tree.Size(); ++i)
      if (tree.Nodes()[i].text == "NURO\xAE Muffenkreuz") tree.Select(i);
    w.app.Selection().SelectElement();
    w.app.Selection().ChooseDn(0);
    ASSERT_TRUE(w.app.Selection().InsertEnabled());
    w.app.Edit([](JunctionEditor& e) { e.BeginInsert(); });
    ZoomPanel& panel = w.app.Main().Panel();
    // Far from the junction's elements, so no snap mark comes or goes.
    panel.MouseMove({40, 40});
    w.canvas.ClearRecords();
    panel.MouseMove({60, 40});
    const std::size_t plain = w.Inverted();
    if (wiped) w.app.PreviewsWiped();
    w.canvas.ClearRecords();
    panel.MouseMove({80, 40});
    counts[wiped] = w.Inverted();
    if (!wiped) {
      EXPECT_EQ(counts[0], plain) << "an erase and a draw per move";
    }
  }
  ASSERT_GT(counts[1], 0u);
  EXPECT_EQ(counts[0], 2 * counts[1]) << "after the wipe only the new preview is drawn";
}

TEST(Progress, AnOutputOverEveryJunctionReportsEachAndEnds) {
  Window w;
  TenderTextOutput(w.app.Main(), w.ui, w.app.Bill(), w.app.Stores().Elements()).Run();
  EXPECT_EQ(w.ui.progress, (std::vector<std::string>{"begin 2", "step 1/2", "step 2/2", "end"}));
}

TEST(Progress, CancellingEndsTheOutputAndPutsTheProjectBack) {
  Window w;
  w.app.Main().SelectJunction(1);
  const std::vector<ElementRow> rows = w.app.Main().Elements().Rows();
  w.ui.cancel_at_step = 2;
  EXPECT_THROW(TenderTextOutput(w.app.Main(), w.ui, w.app.Bill(), w.app.Stores().Elements()).Run(),
               OutputCancelled);
  EXPECT_EQ(w.ui.progress, (std::vector<std::string>{"begin 2", "step 1/2", "step 2/2", "end"}));
  EXPECT_FALSE(w.app.Main().BatchOutput());
  EXPECT_EQ(w.app.Main().CurrentJunction(), 1);
  EXPECT_EQ(w.app.Main().Elements().Rows(), rows);
}

}  // namespace
}  // namespace ravovev::test
