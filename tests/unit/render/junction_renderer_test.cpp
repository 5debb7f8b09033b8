#include <gtest/gtest.h>

#include <tuple>

#include "fake_symbol_blocks.h"
#include "util/numbers.h"
#include "view/junction_renderer.h"
#include "view/recording_canvas.h"

namespace ravovev {
namespace {

using test::FakeSymbolBlocks;
using test::Px;

constexpr Colour kBlack = Colour::FromRgb(0x000000);
constexpr Colour kRed = Colour::FromRgb(0xFF0000);
constexpr Colour kGreen = Colour::FromRgb(0x008000);
constexpr Colour kYellow = Colour::FromRgb(0xFFFF00);

// A spigot piece with a body line and a socket piece without a body, both with their
// points 100 mm either side of the reference point; a 200 x 100 box; a part whose
// points carry kinds without a marker colour.
const FakeSymbolBlocks kBlocks({
    "SPIGOT.DXF",
    "LINE;NUROEGY;-100;0;0;100;0;0",
    "POINT;NURO-SPITZE-DN100;-100;0;0",
    "POINT;NURO-SPITZE-DN100;100;0;0",
    "",
    "SOCKET.DXF",
    "POINT;NURO-MUFFE-DN100;-100;0;0",
    "POINT;NURO-MUFFE-DN100;100;0;0",
    "",
    "BOX.DXF",
    "LINE;NUROEGY;-100;-50;0;100;50;0",
    "",
    "TALL.DXF",
    "LINE;NUROEGY;0;0;0;2000;5000;0",
    "",
    "ODD.DXF",
    "POINT;NURO-MUFFE-DN100;0;0;0",
    "POINT;NURO-STOPPEHD-DN100;0;300;0",
    "POINT;NURO-UNBEKANNT-DN100;0;600;0",
    "POINT;NURO-SPITZE-DN100;300;0;0",
    "POINT;NURO-STOPPVC-DN100;300;300;0",
});

ElementRow Row(std::string symbol, std::string position, std::string placement = "1|0|1",
               std::string catalogue = "1/100/-150/0|2/100/150/0") {
  ElementRow row;
  row.name = "Teil";
  row.dxf_name = std::move(symbol);
  row.dn = "100";
  row.position = std::move(position);
  row.placement = std::move(placement);
  row.catalogue_points = std::move(catalogue);
  return row;
}

struct Fitter : ViewFitter {
  std::vector<std::vector<double>> calls;
  int repaints = 0;
  void SetHomeView(double mx, double my, double x1, double x2, double y1, double y2) override {
    calls.push_back({mx, my, x1, x2, y1, y2});
  }
  void Repaint() override { ++repaints; }
};

struct RendererFixture : ::testing::Test {
  RecordingCanvas canvas{4000, 4000};
  ViewRecord view = test::UnitView();
  DrawingState state;
  ElementTable table;
  ConnectionTable conn;
  JunctionDisplay display;
  bool interactive = true;
  JunctionRefresher junction{table, kBlocks, conn};
  JunctionRenderer renderer{state, junction, display, interactive};
  RendererFixture() {
    state.target = &canvas;
    state.view = &view;
  }
  void Add(ElementRow row) { table.Append(std::move(row)); }
  // What a command does before the panel repaints: refresh, then draw.
  void Draw() {
    junction.Refresh();
    renderer.DrawJunction();
  }
  std::vector<CanvasRecord> Texts(int height) const {
    std::vector<CanvasRecord> out;
    for (const auto& r : canvas.RecordsOf(CanvasOp::Text))
      if (r.font.height == height) out.push_back(r);
    return out;
  }
};

// Spigot piece (reference) - socket piece - spigot piece turned a quarter to the left.
void AddChain(RendererFixture& f) {
  f.Add(Row("spigot.dxf", "0,0"));
  f.Add(Row("socket.dxf", "200,0", "1|0|1", "1/100/-500/0|2/100/500/0"));
  f.Add(Row("SPIGOT.DXF", "300,100", "1|-90|1", "1/100/-100/0|2/100/100/0"));
}

TEST_F(RendererFixture, ChainGetsPointListsStatesAndRealPositions) {
  AddChain(*this);
  table[1].points = "1,M,0,0,100,R1,Z1,TYT|2,M,0,0,100,,,GKS|";
  display.show_dimensions = display.show_numbers = display.show_points = false;
  interactive = false;
  Draw();
  EXPECT_TRUE(interactive);
  EXPECT_EQ(table[0].points, "1,S,-100,0,100,,,|2,S,100,0,100,,,|");
  EXPECT_EQ(table[1].points, "1,M,100,0,100,R1,Z1,TYT|2,M,300,0,100,,,GKS|");
  EXPECT_EQ(table[2].points, "1,S,300,0,100,,,|2,S,300,200,100,,,|");
  ASSERT_EQ(conn.size(), 6u);
  const std::tuple<int, std::int64_t, std::int64_t, std::int64_t, std::int64_t> expected[] = {
      // state, Realx, Realy, RealCenterx, RealCentery
      {0, -150, 0, 0, 0},    {1, 150, 0, 0, 0},       {1, 150, 0, 650, 0},
      {1, 1150, 0, 650, 0},  {1, 1150, 0, 1150, 100}, {0, 1150, 200, 1150, 100},
  };
  for (std::size_t i = 0; i < conn.size(); ++i) {
    EXPECT_EQ(conn[i].State, std::get<0>(expected[i])) << i;
    EXPECT_EQ(conn[i].Realx, std::get<1>(expected[i])) << i;
    EXPECT_EQ(conn[i].Realy, std::get<2>(expected[i])) << i;
    EXPECT_EQ(conn[i].RealCenterx, std::get<3>(expected[i])) << i;
    EXPECT_EQ(conn[i].RealCentery, std::get<4>(expected[i])) << i;
  }
  EXPECT_EQ(conn[2].Gasket, "TYT");
}

TEST(Dimensions, MeasureLimitsAndLastEntryOnTies) {
  for (auto [value, shown] : std::vector<std::pair<std::int64_t, bool>>{
           {2, false}, {3, true}, {-5, false}, {999998, true}, {999999, false}, {10000150, false}}) {
    EXPECT_EQ(MeasureShown(value), shown) << value;
  }
  ConnectionTable conn(4);
  const std::int64_t real[][2] = {{0, 0}, {300, -40}, {300, 70}, {-20, 70}};
  for (std::size_t i = 0; i < 4; ++i) {
    conn[i].Realx = real[i][0];
    conn[i].Realy = real[i][1];
  }
  conn[0].RealCenterx = 10;
  conn[0].RealCentery = 5;
  const DimensionMeasures m = MeasureDimensions(conn);
  EXPECT_EQ(m.iMaxX, 2u);
  EXPECT_EQ(m.iMinX, 3u);
  EXPECT_EQ(m.iMaxY, 3u);
  EXPECT_EQ(m.iMinY, 1u);
  EXPECT_EQ(m.left, 30);
  EXPECT_EQ(m.right, 290);
  EXPECT_EQ(m.up, 65);
  EXPECT_EQ(m.down, 45);
}

struct DimensionCase {
  const char* name;
  std::vector<ElementRow> rows;
  std::vector<std::string> texts;  // dimension texts in drawing order
};

TEST_F(RendererFixture, DimensionTextsFollowTheRealPositions) {
  const DimensionCase cases[] = {
      {"chain", {}, {"150", "1150", "200", "1300"}},
      // An element not joined to the others keeps its points not computed: left and down
      // exceed the limit, so they and the horizontal total vanish.
      {"chain and a loose part", {Row("socket.dxf", "-600,-600")}, {"1150", "200"}},
      // Points 2 mm from the reference are not measured; 3 mm are.
      {"two millimetres", {}, {}},
      {"three millimetres", {}, {"3", "3", "6"}},
  };
  for (const auto& c : cases) {
    table.Clear();
    canvas.ClearRecords();
    const std::string name = c.name;
    if (name == "two millimetres" || name == "three millimetres") {
      const std::string d = name == "two millimetres" ? "2" : "3";
      Add(Row("spigot.dxf", "0,0", "1|0|1", "1/100/-" + d + "/0|2/100/" + d + "/0"));
    } else {
      AddChain(*this);
    }
    for (const auto& r : c.rows) Add(r);
    Draw();
    std::vector<std::string> texts;
    for (const auto& t : Texts(16)) texts.push_back(t.text);
    EXPECT_EQ(texts, c.texts) << c.name;
  }
}

TEST_F(RendererFixture, DimensionLinesAndTextStyles) {
  AddChain(*this);
  display.show_points = display.show_numbers = false;
  Draw();
  // Drawn points: P(iMinX) = (-100, 0), P(iMaxX) = (300, 200) (the last with Realx 1150),
  // P(iMaxY) = (300, 200); Yb = 0 (drawn y of the last lowest real point), Xr = 300.
  const auto lines = canvas.RecordsOf(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 2u + 3 * 4);  // two body lines, three lines per measure
  const std::vector<std::vector<ScreenPoint>> expected = {
      {Px(-100, 0), Px(-100, -200)}, {Px(0, -200), Px(0, 0)}, {Px(-100, -180), Px(0, -180)},      // left
      {Px(300, 200), Px(300, -200)}, {Px(0, -200), Px(0, 0)}, {Px(300, -180), Px(0, -180)},       // right
      {Px(0, 0), Px(700, 0)}, {Px(700, 200), Px(300, 200)}, {Px(680, 0), Px(680, 200)},           // up
      {Px(-100, -200), Px(-100, -300)}, {Px(300, -200), Px(300, -300)}, {Px(-100, -280), Px(300, -280)},  // total
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& l = lines[i + 2];
    EXPECT_EQ(l.points, expected[i]) << i;
    EXPECT_EQ(l.pen.style, PenStyle::Dot) << i;
    EXPECT_EQ(l.pen.width, 1) << i;
    EXPECT_EQ(l.pen.colour, Colour::FromRgb(0x808080)) << i;
  }
  const auto texts = Texts(16);
  // Down is 0 mm, so neither it nor the vertical total is drawn.
  ASSERT_EQ(texts.size(), 4u);
  const int turned[] = {0, 0, 900, 0};
  const char* values[] = {"150", "1150", "200", "1300"};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, values[i]) << i;
    EXPECT_TRUE(texts[i].font.bold) << i;
    EXPECT_EQ(texts[i].font.angle_tenths, turned[i]) << i;
    EXPECT_EQ(texts[i].font.colour, kBlack) << i;
    EXPECT_EQ(texts[i].pen.style, PenStyle::Solid) << i;
    EXPECT_TRUE(texts[i].brush.hollow) << i;
  }
}

TEST_F(RendererFixture, MarkerColoursByKindAndState) {
  // Spigot on socket at (100, 0): joined; the other ends open.
  Add(Row("spigot.dxf", "0,0"));
  Add(Row("socket.dxf", "200,0"));
  Add(Row("odd.dxf", "-600,-600"));
  table[2].points = "1,M,0,0,100,,,gks|2,S,0,0,100,,,|3,E,0,0,100,,,TYT GKS|";
  display.show_numbers = display.show_dimensions = false;
  Draw();
  const auto discs = canvas.RecordsOf(CanvasOp::Ellipse);
  const std::uint32_t expected[] = {
      0x0000FF,  // open spigot
      0x008000,  // spigot on socket: joined
      0x008000,  // its partner
      0xFF0000,  // open socket
      0xFF0000,  // odd: open socket with an 'gks' gasket
      0xFF0000,  // STOPPEHD has no colour: that of the marker before
      0xFF0000,  // E as well, with both crosses
      0x0000FF,  // open spigot
      0x0000FF,  // STOPPVC: that of the marker before
  };
  ASSERT_EQ(discs.size(), std::size(expected));
  for (std::size_t i = 0; i < discs.size(); ++i) {
    EXPECT_EQ(discs[i].pen.colour.Rgb(), expected[i]) << i;
    EXPECT_EQ(discs[i].brush.colour.Rgb(), expected[i]) << i;
    EXPECT_FALSE(discs[i].brush.hollow) << i;
  }
  EXPECT_EQ(discs[0].points, (std::vector<ScreenPoint>{Px(-120, -20), Px(-80, 20)}));  // radius 20 mm
  // Crosses: x for 'gks' at (-600, -600), + and x for "TYT GKS" at (-600, 0), in the
  // colour of their marker.
  std::vector<CanvasRecord> crosses;
  bool markers = false;
  for (const auto& r : canvas.Records()) {
    markers |= r.op == CanvasOp::Ellipse;
    if (markers && r.op == CanvasOp::Line) crosses.push_back(r);
  }
  const std::vector<std::vector<ScreenPoint>> expected_crosses = {
      {Px(-640, -560), Px(-560, -640)}, {Px(-560, -560), Px(-640, -640)},  // x
      {Px(-650, 0), Px(-550, 0)},       {Px(-600, -50), Px(-600, 50)},      // +
      {Px(-640, 40), Px(-560, -40)},    {Px(-560, 40), Px(-640, -40)},      // x
  };
  ASSERT_EQ(crosses.size(), expected_crosses.size());
  for (std::size_t i = 0; i < crosses.size(); ++i) {
    EXPECT_EQ(crosses[i].points, expected_crosses[i]) << i;
    EXPECT_EQ(crosses[i].pen.colour, kRed) << i;
  }
}

TEST_F(RendererFixture, ConflictOfThreeIsBlack) {
  Add(Row("socket.dxf", "0,0"));
  Add(Row("spigot.dxf", "200,0"));
  Add(Row("spigot.dxf", "200,0"));
  display.show_numbers = display.show_dimensions = false;
  Draw();
  const auto discs = canvas.RecordsOf(CanvasOp::Ellipse);
  ASSERT_EQ(discs.size(), 6u);
  EXPECT_EQ(discs[0].pen.colour, kRed);
  for (std::size_t i : {1u, 2u, 4u}) EXPECT_EQ(discs[i].pen.colour, kBlack) << i;
  for (std::size_t i : {1u, 2u, 4u}) EXPECT_EQ(conn[i].State, kStateConflict) << i;
}

TEST_F(RendererFixture, ElementNumbersCountFromOneInTableOrder) {
  Add(Row("spigot.dxf", "0,0"));
  Add(Row("missing.dxf", "300,-200"));
  table[0].number = "7";
  display.show_points = display.show_dimensions = false;
  for (int size : {24, 18}) {
    canvas.ClearRecords();
    display.number_size = size;
    Draw();
    const auto discs = canvas.RecordsOf(CanvasOp::Ellipse);
    const int r = size == 24 ? 16 : 12;
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_EQ(discs[1].points, (std::vector<ScreenPoint>{Px(300 - r, -200 - r), Px(300 + r, -200 + r)})) << size;
    EXPECT_EQ(discs[1].pen.colour, kYellow);
    EXPECT_EQ(discs[1].brush.colour, kYellow);
    const auto texts = Texts(size);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "1");
    EXPECT_EQ(texts[1].text, "2");  // the row without a symbol is still numbered
    EXPECT_EQ(texts[1].font.colour, kBlack);
    EXPECT_EQ(texts[1].points[0].y, Px(0, -200).y - size / 2);
  }
  EXPECT_EQ(table[1].points, "");
}

TEST_F(RendererFixture, HighlightUnlessBatchOutput) {
  Add(Row("spigot.dxf", "0,0"));
  Add(Row("spigot.dxf", "500,0"));
  display.selected = 1;
  for (bool batch : {false, true}) {
    canvas.ClearRecords();
    display.batch_output = batch;
    Draw();
    const auto lines = canvas.RecordsOf(CanvasOp::Line);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.colour, kBlack);
    EXPECT_EQ(lines[1].pen.colour, batch ? kBlack : kRed);
  }
}

TEST_F(RendererFixture, NonIntegerPositionStopsTheDrawingWithTheFlagCleared) {
  Add(Row("spigot.dxf", "0,0"));
  Add(Row("spigot.dxf", "12.5,0"));
  // The refresh fails on the position; the paint then draws what the refresh placed and
  // reports the same error where the connection point table would have been built.
  EXPECT_THROW(junction.Refresh(), ConversionError);
  try {
    renderer.DrawJunction();
    FAIL() << "no error";
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'12.5' is not a valid integer value");
  }
  EXPECT_FALSE(interactive);
  EXPECT_EQ(canvas.RecordsOf(CanvasOp::Line).size(), 2u);  // both symbols were drawn
}

TEST_F(RendererFixture, NoConnectionPointsMeansNoDimensions) {
  Add(Row("box.dxf", "0,0"));
  Draw();
  EXPECT_TRUE(conn.empty());
  EXPECT_TRUE(Texts(16).empty());
  EXPECT_EQ(canvas.RecordsOf(CanvasOp::Line).size(), 1u);
}

TEST_F(RendererFixture, ZoomAllAndFitForPicture) {
  Fitter fit;
  display.show_dimensions = false;
  renderer.ZoomAll(fit);
  renderer.FitForPicture(fit);
  ASSERT_EQ(fit.calls.size(), 1u);  // nothing for an empty table's picture
  EXPECT_EQ(fit.calls[0], (std::vector<double>{2, 2, -1500, 1500, -1500, 1500}));

  struct Case {
    const char* symbol;
    const char* position;
    std::vector<double> zoom_all, picture;
  } cases[] = {
      {"box.dxf", "1000,500", {20, 20, -500, 2500, -1000, 2000}, {10, 10, 700, 1300, 250, 750}},
      {"tall.dxf", "0,0", {20, 20, -500, 2500, 0, 5000}, {10, 10, -200, 2200, -200, 5200}},
      // Rows of which nothing can be drawn: the view of an empty table.
      {"missing.dxf", "0,0", {2, 2, -1500, 1500, -1500, 1500}, {2, 2, -1500, 1500, -1500, 1500}},
  };
  for (const auto& c : cases) {
    table.Clear();
    Add(Row(c.symbol, c.position));
    fit.calls.clear();
    fit.repaints = 0;
    renderer.ZoomAll(fit);
    renderer.FitForPicture(fit);
    ASSERT_EQ(fit.calls.size(), 2u) << c.symbol;
    EXPECT_EQ(fit.calls[0], c.zoom_all) << c.symbol;
    EXPECT_EQ(fit.calls[1], c.picture) << c.symbol;
    EXPECT_EQ(fit.repaints, 2) << c.symbol;
  }
}

TEST_F(RendererFixture, ZoomAllFitsAJunctionTheCurrentViewCannotShow) {
  // Zoomed in on another junction so far that this one's points overflow 32-bit pixels:
  // fitting the view must still work and must not draw on the real surface meanwhile.
  Add(Row("box.dxf", "1000000000,500"));
  view = ViewRecord{1e6, 1e6, 0, 1, 0, 1, 0.5, 0.5};
  junction.Refresh();
  EXPECT_THROW(renderer.DrawJunction(), ViewOverflow);
  canvas.ClearRecords();
  const std::size_t records = canvas.Records().size();
  Fitter fit;
  renderer.ZoomAll(fit);
  ASSERT_EQ(fit.calls.size(), 1u);
  EXPECT_EQ(fit.calls[0], (std::vector<double>{20, 20, 999998500, 1000001500, -1000, 2000}));
  EXPECT_EQ(canvas.Records().size(), records);
  EXPECT_EQ(state.target, &canvas);
  EXPECT_EQ(state.view, &view);
}

TEST_F(RendererFixture, PositionsBeyondAnyExtentGiveTheEmptyView) {
  Add(Row("box.dxf", "1E30,0"));
  Fitter fit;
  EXPECT_NO_THROW(renderer.ZoomAll(fit));
  EXPECT_NO_THROW(renderer.FitForPicture(fit));
  ASSERT_EQ(fit.calls.size(), 2u);
  EXPECT_EQ(fit.calls[0], (std::vector<double>{2, 2, -1500, 1500, -1500, 1500}));
  EXPECT_EQ(state.target, &canvas);
  EXPECT_EQ(state.view, &view);
}

TEST_F(RendererFixture, DimensionTextsWidenTheBoundsExceptDown) {
  AddChain(*this);
  display.show_points = display.show_numbers = false;
  Fitter fit;
  renderer.FitForPicture(fit);
  ASSERT_EQ(fit.calls.size(), 1u);
  // Symbols reach x -100..300, y 0..200; the up text stands at x 680, the total
  // at y -280.
  EXPECT_EQ(fit.calls[0], (std::vector<double>{10, 10, -300, 880, -480, 400}));
}

}  // namespace
}  // namespace ravovev
