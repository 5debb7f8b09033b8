/*
 * Checks the drawing of single symbol blocks and of the drawing helpers against a RecordingCanvas,
 * which records each primitive with its screen points, pen, brush and font. SymbolFixture shares
 * one 2000 x 2000 canvas, a view from test::UnitView, a DrawingState pointing at both, and a pen.
 * Its Draw forwards to DrawSymbol so that tests can inspect what is left in the state and the pen.
 * The cases cover placement and turning, arc angles under mirroring, point rows becoming the
 * connection point list, layer colours, degenerate arcs, filled and hollow shapes, text styles and
 * the bounds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fake_symbol_blocks.h"
#include "view/drawing_primitives.h"
#include "view/recording_canvas.h"
#include "view/symbol_renderer.h"

namespace ravovev {
namespace {

using test::FakeSymbolBlocks;
using test::Px;

constexpr Colour kBlack = Colour::FromRgb(0x000000);
constexpr Colour kRed = Colour::FromRgb(0xFF0000);

struct SymbolFixture : ::testing::Test {
  RecordingCanvas canvas{2000, 2000};
  ViewRecord view = test::UnitView();
  DrawingState state;
  Pen pen;
  // The state must point at the canvas and the view before anything is drawn.
  SymbolFixture() {
    state.target = &canvas;
    state.view = &view;
  }
  // The pen is passed by reference; DrawSymbol changes its width and colour, which tests check
  // afterwards.
  void Draw(const FakeSymbolBlocks& blocks, const std::string& name, WorldPoint at, const std::string& placement,
            bool highlight = false, const std::string& previous = "") {
    DrawSymbol(state, blocks, name, at, placement, pen, highlight, previous);
  }
};

TEST_F(SymbolFixture, PositiveAngleTurnsClockwise) {
  const FakeSymbolBlocks blocks({"XQ-DN100F.DXF", "LINE;NUROEGY;0;0;0;100;0;0", " "});
  view.xmin = 0;
  view.ymax = 1000;  // screen = (x, 1000 - y)
  state.symbol_line_width = 3;
  pen.colour = kRed;
  // The block line runs from (0,0) to (100,0); turned 90 degrees clockwise at (1000,500), it ends
  // at (1000,400), screen y 600. The red pen comes out black because the NUROEGY layer colour
  // replaces it, and its width becomes symbol_line_width. The bounds hold just the two ends.
  Draw(blocks, "xq-dn100f.dxf", {1000, 500, 0}, "1|90|1");
  const auto lines = canvas.RecordsOf(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points, (std::vector<ScreenPoint>{{1000, 500}, {1000, 600}}));  // (1000,500) to (1000,400)
  EXPECT_EQ(lines[0].pen.colour, kBlack);
  EXPECT_EQ(lines[0].pen.width, 3);
  EXPECT_EQ(pen.width, 3);
  EXPECT_EQ(state.bounds.minX, 1000);
  EXPECT_EQ(state.bounds.maxX, 1000);
  EXPECT_EQ(state.bounds.minY, 400);
  EXPECT_EQ(state.bounds.maxY, 500);
}

TEST(ArcAngles, MirroringReversesAndTurningSubtracts) {
  struct Case {
    int xs, ys;
    double a;
    double start, end;
  } cases[] = {
      {1, 1, 0, 0, 180},     {1, -1, 0, -180, 0}, {-1, 1, 0, 0, 180},  {-1, -1, 0, 180, 360},
      {1, 1, 90, -90, 90},   {1, -1, 90, -270, -90}, {-1, 1, 90, -90, 90}, {-1, -1, 90, 90, 270},
  };
  for (const auto& c : cases) {
    double start = 0, end = 0;
    PlacedArcAngles(c.xs, c.ys, c.a, 0, 180, start, end);
    EXPECT_EQ(start, c.start) << c.xs << "," << c.ys << "," << c.a;
    EXPECT_EQ(end, c.end) << c.xs << "," << c.ys << "," << c.a;
  }
  // A quarter arc 10..40 degrees shows the order of the terms.
  struct Quarter {
    int xs, ys;
    double start, end;
  } quarters[] = {{1, 1, -20, 10}, {1, -1, -70, -40}, {-1, 1, 110, 140}, {-1, -1, 160, 190}};
  for (const auto& q : quarters) {
    double start = 0, end = 0;
    PlacedArcAngles(q.xs, q.ys, 30, 10, 40, start, end);
    EXPECT_EQ(start, q.start) << q.xs << "," << q.ys;
    EXPECT_EQ(end, q.end) << q.xs << "," << q.ys;
  }
}

TEST_F(SymbolFixture, ArcEndsFollowThePlacement) {
  const FakeSymbolBlocks blocks({"H.DXF", "ARC;NUROEGY;0;0;0;40;0;180"});
  struct Case {
    const char* placement;
    ScreenPoint start, end;
  } cases[] = {
      {"1|0|1", Px(40, 0), Px(-40, 0)},    // upper half
      {"-1|0|1", Px(-40, 0), Px(40, 0)},   // lower half
      {"1|0|-1", Px(40, 0), Px(-40, 0)},   // left-right mirror of the upper half
      {"1|90|1", Px(0, -40), Px(0, 40)},   // right half
  };
  // Only the records are cleared between cases, so the bounds keep growing. Every case is a radius
  // 40 arc round the origin, so the bounds end at ±40. Each arc record holds the bounding box
  // corners, then the start and end points.
  for (const auto& c : cases) {
    canvas.ClearRecords();
    Draw(blocks, "h.dxf", {0, 0, 0}, c.placement);
    const auto arcs = canvas.RecordsOf(CanvasOp::Arc);
    ASSERT_EQ(arcs.size(), 1u) << c.placement;
    EXPECT_EQ(arcs[0].points, (std::vector<ScreenPoint>{Px(-40, -40), Px(40, 40), c.start, c.end})) << c.placement;
  }
  EXPECT_EQ(state.bounds.minX, -40);
  EXPECT_EQ(state.bounds.maxY, 40);
}

TEST_F(SymbolFixture, PointRowsBecomeTheConnectionPointList) {
  const FakeSymbolBlocks blocks({
      "P.DXF",
      "POINT;NURO-MUFFE-DN100;-150.0;0.0;0",
      "ROINT;NURO-PEHD-DN100;90;0;0",
      "POINT;ABC-MUFFE-DN80;1;1;0",
      "POINT;NURO-SPITZE-DN100;150.0;0.0;0",
      "POINT;nuro-STOPPEHD-DN100(DA125);2.5;3.5;0",
  });
  // This draw mirrors x, so block -150 becomes 150. The ROINT row and the ABC layer are skipped
  // without taking a number, a lower-case NURO layer is accepted, and DN100(DA125) gives kind
  // STOPPEHD with DN 100(DA125). Coordinates are written as whole numbers, with halves going to
  // the even neighbour: -2.5 gives -2, 3.5 gives 4, and below 12.5 gives 12 and 23.5 gives 24.
  // Points draw nothing and leave the bounds unset.
  Draw(blocks, "P.dxf", {0, 0, 0}, "1|0|-1");
  EXPECT_EQ(state.symbol_point_text, "1,M,150,0,100,,,|2,S,-150,0,100,,,|3,STOPPEHD,-2,4,100(DA125),,,|");
  EXPECT_EQ(state.point_counter, 3);
  EXPECT_TRUE(canvas.Records().empty());
  EXPECT_TRUE(state.bounds.Unset());

  // The previous list's extra fields R1, Z1 and TYT land on entry 1 only; entries 2 and 3 keep
  // empty fields.
  Draw(blocks, "P.dxf", {10, 20, 0}, "1|0|1", false, "1,M,0,0,100,R1,Z1,TYT|");
  EXPECT_EQ(state.symbol_point_text, "1,M,-140,20,100,R1,Z1,TYT|2,S,160,20,100,,,|3,STOPPEHD,12,24,100(DA125),,,|");
}

TEST_F(SymbolFixture, UnknownSymbolDrawsNothingAndEmptiesThePointText) {
  const FakeSymbolBlocks blocks({"P.DXF", "POINT;NURO-MUFFE-DN100;1;0;0", "LINE;NUROEGY;0;0;0;1;1;0"});
  state.symbol_point_text = "1,M,0,0,100,,,|";
  state.point_counter = 1;
  // The unknown name empties the point text and the counter set above, and the previous list
  // carries nothing over. An empty name draws nothing either.
  Draw(blocks, "Q.dxf", {0, 0, 0}, "", false, "1,M,0,0,100,R1,Z1,TYT|");
  EXPECT_EQ(state.symbol_point_text, "");
  EXPECT_EQ(state.point_counter, 0);
  EXPECT_TRUE(canvas.Records().empty());
  Draw(blocks, "", {0, 0, 0}, "");
  EXPECT_TRUE(canvas.Records().empty());
}

TEST(LayerColours, LaterTestsOverrideEarlierOnes) {
  struct Case {
    const char* layer;
    std::uint32_t rgb;
  } cases[] = {
      {"NUROEGY", 0x000000},     {"KIEMEL", 0xFF0000},      {"kiemel2", 0x000000},   {"Hidden", 0x808080},
      {"CENTER", 0x008000},      {"hidden-center", 0x008000}, {"muffe", 0x0000FF},   {"spitze", 0xFF0000},
      {"flansch", 0x00FF00},     {"tav", 0x008000},         {"guss", 0x00FFFF},      {"stopguss", 0x00FFFF},
      {"pvc", 0x808080},         {"stoppvc", 0x808080},     {"stoppehd", 0xFF00FF},  {"pehd", 0x000000},
      {"beide", 0xFFFF00},       {"NURO-MUFFE-SPITZ", 0xFF0000},
  };
  // Each case pins one layer name to its colour. hidden-center takes CENTER's green rather than
  // Hidden's grey, and NURO-MUFFE-SPITZ takes red rather than muffe's blue.
  for (const auto& c : cases) EXPECT_EQ(LayerColour(c.layer).Rgb(), c.rgb) << c.layer;
}

TEST_F(SymbolFixture, EntitiesTakeLayerColoursOrRedWhenHighlighted) {
  const FakeSymbolBlocks blocks({"C.DXF", "LINE;muffe;0;0;0;100;0;0", "ARC;flansch;0;0;0;50;0;90",
                                 "CIRCLE;beide;0;0;0;30", "POINT;NURO-MUFFE-DN100;0;0;0"});
  for (bool highlight : {false, true}) {
    canvas.ClearRecords();
    // The POINT row draws nothing, which leaves three records. The circle is an Ellipse record
    // with a hollow brush and a box of ±30 around the centre.
    Draw(blocks, "C.DXF", {0, 0, 0}, "", highlight);
    const auto& r = canvas.Records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].op, CanvasOp::Line);
    EXPECT_EQ(r[1].op, CanvasOp::Arc);
    EXPECT_EQ(r[2].op, CanvasOp::Ellipse);
    EXPECT_EQ(r[0].pen.colour, highlight ? kRed : Colour::FromRgb(0x0000FF));
    EXPECT_EQ(r[1].pen.colour, highlight ? kRed : Colour::FromRgb(0x00FF00));
    EXPECT_EQ(r[2].pen.colour, highlight ? kRed : Colour::FromRgb(0xFFFF00));
    EXPECT_TRUE(r[2].brush.hollow);
    EXPECT_EQ(r[2].points, (std::vector<ScreenPoint>{Px(-30, -30), Px(30, 30)}));
    // The pen keeps the colour of the last entity drawn.
    EXPECT_EQ(pen.colour, r[2].pen.colour);
  }
}

TEST_F(SymbolFixture, DegenerateArcsBecomePixelAndLine) {
  // Start and end on the same pixel: a line, then the pixel.
  DrawArc(state, {0, 0, 0}, 40, 0, 2 * M_PI, pen);
  // A box of at most one pixel: the pixel, then the line.
  DrawArc(state, {0, 0, 0}, 0.4, 0, M_PI, pen);
  // A full turn from 0 to 2π puts start and end on the same screen point, Px(40, 0), so its line
  // has zero length. Radius 0.4 fits in a box of at most one pixel.
  const auto& r = canvas.Records();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].op, CanvasOp::Line);
  EXPECT_EQ(r[0].points, (std::vector<ScreenPoint>{Px(40, 0), Px(40, 0)}));
  EXPECT_EQ(r[1].op, CanvasOp::Pixel);
  EXPECT_EQ(r[1].points, (std::vector<ScreenPoint>{Px(40, 0)}));
  EXPECT_EQ(r[2].op, CanvasOp::Pixel);
  EXPECT_EQ(r[3].op, CanvasOp::Line);
}

TEST_F(SymbolFixture, CirclesCrossesAndSquare) {
  pen.colour = Colour::FromRgb(0x123456);
  DrawCircle(state, {0, 0, 0}, 0.4, pen);  // at most a pixel wide
  const Brush red{kRed, false};
  FillCircle(state, {10, 10, 0}, 20, pen, red);
  DrawPlusCross(state, {0, 0, 0}, 50, pen);
  DrawXCross(state, {0, 0, 0}, 40, pen);
  state.pen.colour = kRed;
  state.brush = {Colour::FromRgb(0x00FF00), false};
  DrawSquare(state, {0, 0, 0}, 5);
  const auto& r = canvas.Records();
  // The seven records are: the pixel for the 0.4 circle in the pen's colour; the filled ellipse
  // with box (-10,-10)..(30,30) around (10,10) at radius 20; two lines for each cross, the first
  // along x; and the rectangle. DrawSquare takes its pen and brush from the state, and its half
  // size of 5 gives corners (-5,5) and (5,-5).
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[0].op, CanvasOp::Pixel);
  EXPECT_EQ(r[0].colour, pen.colour);
  EXPECT_EQ(r[1].op, CanvasOp::Ellipse);
  EXPECT_EQ(r[1].points, (std::vector<ScreenPoint>{Px(-10, -10), Px(30, 30)}));
  EXPECT_EQ(r[1].brush, red);
  EXPECT_EQ(r[2].points, (std::vector<ScreenPoint>{Px(-50, 0), Px(50, 0)}));
  EXPECT_EQ(r[3].points, (std::vector<ScreenPoint>{Px(0, -50), Px(0, 50)}));
  EXPECT_TRUE(r[3].brush.hollow);
  EXPECT_EQ(r[4].points, (std::vector<ScreenPoint>{Px(-40, 40), Px(40, -40)}));
  EXPECT_EQ(r[5].points, (std::vector<ScreenPoint>{Px(40, 40), Px(-40, -40)}));
  EXPECT_EQ(r[6].op, CanvasOp::Rectangle);
  EXPECT_EQ(r[6].points, (std::vector<ScreenPoint>{Px(-5, 5), Px(5, -5)}));
  EXPECT_EQ(r[6].pen.colour, kRed);
  EXPECT_EQ(r[6].brush, state.brush);
}

TEST_F(SymbolFixture, TextStylesPlaceTheText) {
  const Pen blue{Colour::FromRgb(0x0000FF), 1, PenStyle::Solid, PenMode::Copy};
  const Brush hollow{kBlack, true};
  const std::string text = "1234";
  RecordingCanvas measure;
  Font plain{"Arial", 16, false, 0, {}};
  measure.SetFont(plain);
  // Widths come from a separate RecordingCanvas with the same Arial 16 font, plain and bold, so
  // the expected positions follow whatever widths it measures.
  const int w = measure.TextWidth(text);
  Font bold = plain;
  bold.bold = true;
  measure.SetFont(bold);
  const int wb = measure.TextWidth(text);
  struct Case {
    const char* style;
    ScreenPoint at;
    bool bold;
    int angle;
  } cases[] = {
      {"Center", {1000 - static_cast<int>(std::nearbyint(w / 2.0)), 1000 - 8}, false, 0},
      {"center2", {1000 - static_cast<int>(std::nearbyint(wb / 2.0)), 1000 - 18}, true, 0},  // 1.1 * 16 = 17.6
      {"Center2Fugg", {1000 - 18, 1000 + static_cast<int>(std::nearbyint(wb / 2.0))}, true, 900},
      {"Left", {1000, 1000}, false, 0},
  };
  // Center moves the text left by half its width, rounded, and y by half the height, 8. Style
  // names match whatever their case, as center2 shows. The Center2 styles are bold and use 1.1 ×
  // 16 rounded, 18. Center2Fugg turns the text by 900 tenths, 90 degrees, so the two offsets swap
  // axes. Left draws at the point itself. The canvas font turn is set back to 0 after each text.
  for (const auto& c : cases) {
    canvas.ClearRecords();
    DrawText(state, {0, 0, 0}, text, 16, blue, hollow, c.style);
    const auto texts = canvas.RecordsOf(CanvasOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].points[0], c.at) << c.style;
    EXPECT_EQ(texts[0].text, text);
    EXPECT_EQ(texts[0].font.face, "Arial");
    EXPECT_EQ(texts[0].font.height, 16);
    EXPECT_EQ(texts[0].font.colour, blue.colour);
    EXPECT_EQ(texts[0].font.bold, c.bold) << c.style;
    EXPECT_EQ(texts[0].font.angle_tenths, c.angle) << c.style;
    EXPECT_TRUE(texts[0].brush.hollow);
    EXPECT_EQ(canvas.GetFont().angle_tenths, 0) << "the turn is set back";
  }
}

TEST(DrawingBounds, ExtendGrowsByTheMargin) {
  DrawingState s;
  EXPECT_TRUE(s.bounds.Unset());
  // A margin widens both axes: (10,20) with margin 5 gives x 5..15 and y 15..25, then (-3,40)
  // moves minX to -3 and maxY to 40.
  ExtendBounds(s, {10, 20, 0}, 5);
  ExtendBounds(s, {-3, 40, 0}, 0);
  EXPECT_FALSE(s.bounds.Unset());
  EXPECT_EQ(s.bounds.minX, -3);
  EXPECT_EQ(s.bounds.maxX, 15);
  EXPECT_EQ(s.bounds.minY, 15);
  EXPECT_EQ(s.bounds.maxY, 40);
  // Reset puts the minima at a large positive value and the maxima at a large negative one, so the
  // next extended point replaces both ends of each axis.
  s.bounds.Reset();
  EXPECT_EQ(s.bounds.minX, 10000000000.0);
  EXPECT_EQ(s.bounds.maxY, -10000000000.0);
}

}  // namespace
}  // namespace ravovev
