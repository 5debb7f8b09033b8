#include <gtest/gtest.h>

#include "test_support.h"
#include "util/text_file.h"
#include "view/junction_renderer.h"
#include "view/library_symbol_blocks.h"
#include "view/recording_canvas.h"

namespace ravovev {
namespace {

// A junction drawn from a symbol library file: two flanged pieces and a
// socket-and-spigot piece, with an unknown symbol among them.
TEST(LibrarySymbolBlocks, JunctionDrawnFromALibraryFile) {
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(test::Fixture("junction/symbols.txt"), lines));
  const SymbolLibrary library(lines);
  const LibrarySymbolBlocks blocks(library);

  RecordingCanvas canvas(2000, 2000);
  ViewRecord view;
  view.scaleX = view.scaleY = 1;
  view.xmin = view.ymin = -1000;
  view.xmax = view.ymax = 1000;
  DrawingState state;
  state.target = &canvas;
  state.view = &view;
  ElementTable table;
  ConnectionTable conn;
  JunctionDisplay display;
  display.show_numbers = display.show_dimensions = display.show_points = false;
  bool interactive = false;
  JunctionRefresher junction(table, blocks, conn);
  JunctionRenderer renderer(state, junction, display, interactive);

  auto add = [&](const char* symbol, const char* position, const char* placement) {
    ElementRow row;
    row.dxf_name = symbol;
    row.position = position;
    row.placement = placement;
    table.Append(row);
  };
  add("xq-dn100f.dxf", "0,0", "1|0|1");
  add("BOGEN-DN80F.DXF", "300,0", "1|90|1");   // the last block: its every row counts
  add("Bogen-DN80F.dxf", "380,0", "1|-90|1");  // flange on flange
  add("nothing.dxf", "0,500", "1|0|1");
  junction.Refresh();
  renderer.DrawJunction();

  EXPECT_EQ(table[0].points, "1,M,-150,0,100,,,|2,S,150,0,100,,,|");
  EXPECT_EQ(table[1].points, "1,F,300,0,80,,,|2,F,380,0,80,,,|");
  EXPECT_EQ(table[2].points, "1,F,380,0,80,,,|2,F,300,0,80,,,|");
  EXPECT_EQ(table[3].points, "");
  ASSERT_EQ(conn.size(), 6u);
  EXPECT_EQ(conn[2].State, kStateJoined);
  EXPECT_EQ(conn[3].State, kStateJoined);
  EXPECT_EQ(conn[1].State, kStateOpen);
  // Body line, arc and circle of the first block, one line for each bend.
  EXPECT_EQ(canvas.RecordsOf(CanvasOp::Line).size(), 3u);
  EXPECT_EQ(canvas.RecordsOf(CanvasOp::Arc).size(), 1u);
  EXPECT_EQ(canvas.RecordsOf(CanvasOp::Ellipse).size(), 1u);
  EXPECT_EQ(state.bounds.minX, -100);
  EXPECT_EQ(state.bounds.maxX, 380);
  EXPECT_EQ(state.bounds.minY, -40);
  EXPECT_EQ(state.bounds.maxY, 40);
  EXPECT_TRUE(interactive);
}

}  // namespace
}  // namespace ravovev
