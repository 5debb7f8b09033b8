// The refresh of a junction's derived data plus the read-only renderer against the
// drawing that used to do both in one pass: on seeded random junctions both must leave
// the same point lists, the same connection point table (states and real positions),
// the same drawn primitives, the same drawing bounds, and the extent measured without
// drawing must equal the bounds of a drawing. The reference below is the earlier
// draw-time path, kept literally: each block row split and its numbers read on every
// drawing, the point lists rebuilt while drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "fake_symbol_blocks.h"
#include "junction/connection_kinds.h"
#include "junction/connection_point_list.h"
#include "junction/junction_refresh.h"
#include "junction/placement.h"
#include "util/numbers.h"
#include "util/separated_text.h"
#include "view/drawing_primitives.h"
#include "view/junction_renderer.h"
#include "view/recording_canvas.h"

namespace ravovev {
namespace {

using test::FakeSymbolBlocks;

// ------------------------------------------------------------------ the reference

double RefNumber(const std::vector<std::string_view>& fields, std::size_t n) {
  // Fields are counted from 1, as in the block rows, so field 3 is fields[2]. A field past the end
  // reads as 0. So does one that StrToFloatMibo rejects with ConversionError: the PIPE.DXF row
  // whose sixth field is "x" draws its second line to x = 0 instead of failing.
  if (n > fields.size()) return 0;
  try {
    return StrToFloatMibo(fields[n - 1]);
  } catch (const ConversionError&) {
    return 0;
  }
}

// Uses the same counting from 1. A missing field gives an empty view, so a row holding only a kind
// has an empty layer.
std::string_view RefField(const std::vector<std::string_view>& fields, std::size_t n) {
  return n <= fields.size() ? fields[n - 1] : std::string_view();
}

// Reference drawing of one symbol. It looks up the block rows by name, places each row's block
// coordinates through the parsed placement, draws and extends the bounds as it goes, and collects
// the connection points into state.symbol_point_text. Fields 3 and 4 are the first point; 6 and 7
// are the second line end; 6 is also the radius; 7 and 8 are the arc angles in degrees. Field 5 is
// never read.
void RefDrawSymbol(DrawingState& state, const SymbolBlocks& blocks, const std::string& name,
                   const WorldPoint& position, const std::string& placement_text, Pen& pen, bool highlight,
                   const std::string& previous_points) {
  // Cleared before the lookup, so an unknown block name returns with an empty point text and a
  // counter of 0, which the caller then carries over into the row.
  state.symbol_point_text.clear();
  state.point_counter = 0;
  const auto lines = blocks.FindBlockLines(name);
  if (!lines) return;
  const Placement placement = ParsePlacement(placement_text);
  const PlanePoint origin{position.x, position.y};
  // PlacePoint works in the plane; every placed point gets z = 0.
  auto place = [&](double x, double y) {
    const PlanePoint p = PlacePoint(placement, origin, x, y);
    return WorldPoint{p.x, p.y, 0};
  };
  // Highlighting replaces every layer colour with red. Otherwise the colour comes from the
  // entity's layer, never from the colour of the pen the caller passed.
  auto colour = [&](std::string_view layer) { return highlight ? Colour::FromRgb(0xFF0000) : LayerColour(layer); };
  std::string points;
  for (const std::string& line : *lines) {
    // Set on every row, including points and unknown kinds, so after a block with any row the pen
    // always ends at symbol_line_width whatever width the caller set. The tests compare that final
    // pen.
    pen.width = state.symbol_line_width;
    const std::vector<std::string_view> f = SplitPieces(line, ';');
    const std::string_view kind = f[0];
    const std::string_view layer = RefField(f, 2);
    // For an ARC, PlacedArcAngles adjusts the block angles for mirroring and turning before they
    // become radians. The bounds grow by the full radius around the centre, not by the arc's own
    // extent.
    if (kind == "ARC") {
      pen.colour = colour(layer);
      const WorldPoint centre = place(RefNumber(f, 3), RefNumber(f, 4));
      const double r = RefNumber(f, 6);
      double start = 0, end = 0;
      PlacedArcAngles(placement.xscale, placement.yscale, placement.angle, RefNumber(f, 7), RefNumber(f, 8), start,
                      end);
      DrawArc(state, centre, r, start * kDegToRad, end * kDegToRad, pen);
      ExtendBounds(state, centre, r);
    } else if (kind == "LINE") {
      pen.colour = colour(layer);
      const WorldPoint p1 = place(RefNumber(f, 3), RefNumber(f, 4));
      const WorldPoint p2 = place(RefNumber(f, 6), RefNumber(f, 7));
      DrawLine(state, p1, p2, pen);
      ExtendBounds(state, p1, 0);
      ExtendBounds(state, p2, 0);
    } else if (kind == "POINT") {
      if (!IsConnectionLayer(layer)) continue;
      const WorldPoint p = place(RefNumber(f, 3), RefNumber(f, 4));
      ++state.point_counter;
      points += MakeConnectionPointEntry(state.point_counter, layer, p.x, p.y);
      points += '|';
    } else if (kind == "CIRCLE") {
      pen.colour = colour(layer);
      const WorldPoint centre = place(RefNumber(f, 3), RefNumber(f, 4));
      const double r = RefNumber(f, 6);
      DrawCircle(state, centre, r, pen);
      ExtendBounds(state, centre, r);
    }
  }
  // Fields that the previous point list held beyond the position are carried over onto the new
  // entries.
  state.symbol_point_text = CarryOverPointFields(points, previous_points);
}

// Looks up the marker colour by connection kind. An unknown kind returns false and leaves the
// colour untouched, so its marker keeps whatever colour the pen held before; RefDrawJunction
// ignores the result.
bool RefKindColour(const std::string& kind, Colour& colour) {
  static constexpr struct {
    const char* kind;
    std::uint32_t rgb;
  } kColours[] = {{"M", 0xFF0000}, {"S", 0x0000FF}, {"F", 0x00FF00}, {"G", 0x808080}, {"P", 0xFFFF00},
                  {"A", 0xFFFF00}, {"C", 0x008000}, {"H", 0xFF00FF}, {"B", 0x008080}};
  for (const auto& c : kColours) {
    if (kind == c.kind) {
      colour = Colour::FromRgb(c.rgb);
      return true;
    }
  }
  return false;
}

WorldPoint At(double x, double y) { return {x, y, 0}; }

// The whole earlier DrawJunction: symbols (rebuilding the point lists), the connection
// point table, real positions, states, markers, numbers, dimensions.
void RefDrawJunction(DrawingState& s, const SymbolBlocks& blocks, ElementTable& table, ConnectionTable& conn,
                     const JunctionDisplay& display) {
  // In this first pass, every row's point list is rebuilt from its symbol before any connection
  // table exists.
  for (std::size_t i = 0; i < table.Size(); ++i) {
    ElementRow& row = table[i];
    const WorldPoint position =
        At(StrToFloatMibo(GetField(row.position, ',', 1)), StrToFloatMibo(GetField(row.position, ',', 2)));
    // Selected is an index from 0. A value of -1, or any value outside the table, highlights
    // nothing, and batch output never highlights.
    const bool highlight = !display.batch_output && static_cast<int>(i) == display.selected;
    // The pen is reset before each symbol so that one element's colours cannot reach the next;
    // RefDrawSymbol still overrides the width for each block row.
    s.pen.colour = Colour::FromRgb(0);
    s.pen.mode = PenMode::Copy;
    s.pen.style = PenStyle::Solid;
    s.pen.width = 2;
    RefDrawSymbol(s, blocks, row.dxf_name, position, row.placement, s.pen, highlight, row.points);
    // The drawn list goes through CarryOverPointFields a second time and then through
    // NormalizePointList, and the result is what the row stores.
    row.points = NormalizePointList(CarryOverPointFields(s.symbol_point_text, row.points));
  }
  // The table can only be built once every row holds its new points. Real positions and then
  // states are computed on it, in this order.
  conn = BuildConnectionTable(table);
  ComputeRealPositions(conn);
  SetConnectionStates(conn);
  if (display.show_points) {
    // The marker colour starts from the kind. A joined state then turns it green and a conflict
    // state black. The brush copies the pen, so the dot of radius 20 is solid.
    for (const ConnectionPoint& p : conn) {
      RefKindColour(p.Kind, s.pen.colour);
      if (p.State == kStateJoined) s.pen.colour = Colour::FromRgb(0x008000);
      if (p.State == kStateConflict) s.pen.colour = Colour::FromRgb(0);
      s.brush.colour = s.pen.colour;
      s.brush.hollow = false;
      const WorldPoint at = At(static_cast<double>(p.x), static_cast<double>(p.y));
      FillCircle(s, at, 20, s.pen, s.brush);
      // Gasket names are compared in upper case. A gasket naming both TYT and GKS gets both
      // crosses.
      const std::string gasket = UpperCase(p.Gasket);
      if (gasket.find("TYT") != std::string::npos) DrawPlusCross(s, at, 50, s.pen);
      if (gasket.find("GKS") != std::string::npos) DrawXCross(s, at, 40, s.pen);
    }
  }
  if (display.show_numbers) {
    for (std::size_t i = 0; i < table.Size(); ++i) {
      // Positions are read here as whole numbers, unlike the symbol position above.
      std::int64_t x = 0, y = 0;
      ReadIntegerPosition(table[i].position, x, y);
      const WorldPoint at = At(static_cast<double>(x), static_cast<double>(y));
      s.pen.colour = Colour::FromRgb(0xFFFF00);
      s.brush.colour = Colour::FromRgb(0xFFFF00);
      s.brush.hollow = false;
      // The dot radius is number_size / 1.5, truncated: sizes 18, 24 and 30 give 12, 16 and 20.
      FillCircle(s, at, std::trunc(display.number_size / 1.5), s.pen, s.brush);
      s.pen.colour = Colour::FromRgb(0);
      s.brush.hollow = true;
      DrawText(s, at, std::to_string(i + 1), display.number_size, s.pen, s.brush, "Center");
    }
  }
  // The dimension origin d is the centre stored on conn[0], so an empty table draws no dimensions.
  if (!display.show_dimensions || conn.empty()) return;
  const DimensionMeasures m = MeasureDimensions(conn);
  const WorldPoint d = At(static_cast<double>(conn[0].Centerx), static_cast<double>(conn[0].Centery));
  auto drawn = [&](std::size_t i) { return At(static_cast<double>(conn[i].x), static_cast<double>(conn[i].y)); };
  // The extreme points come from MeasureDimensions as table indices. yb is the lowest y and xr the
  // highest x, so horizontal dimensions sit 180 to 300 below the junction and vertical ones 380 to
  // 500 to its right.
  const WorldPoint pMinX = drawn(m.iMinX), pMaxX = drawn(m.iMaxX), pMaxY = drawn(m.iMaxY), pMinY = drawn(m.iMinY);
  const double yb = pMinY.y, xr = pMaxX.x;
  // Draws two extension lines and the dimension line, all dotted grey at width 1, then the value
  // as black text at the middle of the dimension line. That text point widens the bounds only when
  // extend is true; the downward measure passes false.
  auto measure = [&](WorldPoint e1a, WorldPoint e1b, WorldPoint e2a, WorldPoint e2b, WorldPoint la, WorldPoint lb,
                     std::int64_t value, const char* style, bool extend) {
    for (auto [a, b] : {std::pair{e1a, e1b}, std::pair{e2a, e2b}, std::pair{la, lb}}) {
      s.pen.width = 1;
      s.pen.style = PenStyle::Dot;
      s.pen.colour = Colour::FromRgb(0x808080);
      DrawLine(s, a, b, s.pen);
    }
    s.pen.colour = Colour::FromRgb(0);
    s.pen.style = PenStyle::Solid;
    s.brush.hollow = true;
    const WorldPoint mid = MidPoint(la, lb);
    DrawText(s, mid, std::to_string(value), 16, s.pen, s.brush, style);
    if (extend) ExtendBounds(s, mid, 0);
  };
  // Each side is shown only when MeasureShown accepts its value. The overall width line at yb -
  // 280 needs both left and right, the overall height line at xr + 480 needs both up and down, and
  // each total is the sum of its two parts.
  const bool left = MeasureShown(m.left), right = MeasureShown(m.right);
  const bool up = MeasureShown(m.up), down = MeasureShown(m.down);
  if (left)
    measure(pMinX, At(pMinX.x, yb - 200), At(d.x, yb - 200), d, At(pMinX.x, yb - 180), At(d.x, yb - 180), m.left,
            "Center2", true);
  if (right)
    measure(pMaxX, At(pMaxX.x, yb - 200), At(d.x, yb - 200), d, At(pMaxX.x, yb - 180), At(d.x, yb - 180), m.right,
            "Center2", true);
  if (up)
    measure(d, At(xr + 400, d.y), At(xr + 400, pMaxY.y), pMaxY, At(xr + 380, d.y), At(xr + 380, pMaxY.y), m.up,
            "Center2Fugg", true);
  if (down)
    measure(d, At(xr + 400, d.y), At(xr + 400, yb), pMinY, At(xr + 380, d.y), At(xr + 380, yb), m.down,
            "Center2Fugg", false);
  if (left && right)
    measure(At(pMinX.x, yb - 200), At(pMinX.x, yb - 300), At(pMaxX.x, yb - 200), At(pMaxX.x, yb - 300),
            At(pMinX.x, yb - 280), At(pMaxX.x, yb - 280), m.left + m.right, "Center2", true);
  if (up && down)
    measure(At(xr + 500, yb), At(xr + 400, yb), At(xr + 400, pMaxY.y), At(xr + 500, pMaxY.y), At(xr + 480, yb),
            At(xr + 480, pMaxY.y), m.up + m.down, "Center2Fugg", true);
}

// ------------------------------------------------------------------ generated junctions

// Blocks with every entity kind, mirrored arcs, points on every connection layer and on
// layers that are none, rows with missing or broken numbers.
const FakeSymbolBlocks kBlocks({
    "VALVE.DXF",
    "LINE;NUROEGY;-150;0;0;150;0;0",
    "ARC;NURO-MUFFE;0;0;0;40;0;180",
    "CIRCLE;center;0;60;0;25",
    "POINT;NURO-MUFFE-DN100;-150;0;0",
    "POINT;NURO-SPITZE-DN100;150;0;0",
    "",
    "TEE.DXF",
    "LINE;hidden;-100;0;0;100;0;0",
    "LINE;NURO-FLANSCH;0;0;0;0;100;0",
    "ARC;NURO-GUSS;0;50;0;30;90;270",
    "POINT;NURO-MUFFE-DN100;-100;0;0",
    "POINT;NURO-MUFFE-DN100;100;0;0",
    "POINT;NURO-FLANSCH-DN80;0;100;0",
    "POINT;OTHER-MUFFE-DN100;0;0;0",
    "",
    "PIPE.DXF",
    "LINE;NUROEGY;-250;0;0;250;0;0",
    "LINE;NUROEGY;-250;20;0;x;20;0",
    "POINT;NURO-SPITZE-DN100;-250;0;0",
    "POINT;nuro-spitz-DN100;250;0;0",
    "ROINT;NURO-SPITZE-DN100;0;0;0",
    "",
    "LOCK.DXF",
    "CIRCLE;stoppehd;0;0;0;35",
    "ARC;beide;0;0;0;50;30;120",
    "POINT;NURO-STOPPEHD-DN100(DA125);0;0;0",
    "POINT;NURO-BEIDE-DN80;70;35;0",
    "",
    "EMPTY.DXF",
});

// One random junction: its element rows and the display options it is drawn with.
struct Generated {
  ElementTable table;
  JunctionDisplay display;
};

// Picks uniformly from the pool. The pool must not be empty, since pool.size() - 1 would wrap
// around.
template <typename T>
const T& Pick(std::mt19937& random, const std::vector<T>& pool) {
  return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
}

// The same seed always yields the same junction, because std::mt19937 is deterministic. Symbol
// names mix upper and lower case and include one with no block and one with an empty block.
// Placements include an empty text and angles beyond ±180.
Generated Generate(unsigned seed, int elements) {
  std::mt19937 random(seed);
  const std::vector<std::string> symbols = {"valve.dxf", "TEE.DXF", "pipe.dxf", "lock.dxf", "empty.dxf", "none.dxf"};
  const std::vector<std::string> placements = {"1|0|1",  "-1|0|1", "1|0|-1", "-1|90|-1", "1|90|1", "1|-90|1",
                                               "1|45|1", "-1|30|1", "1|180|-1", "1|270|1", "", "1|-315|-1"};
  const std::vector<std::string> catalogue = {"1/100/-150/0|2/100/150/0", "1/100/-100/0|2/100/100/0|3/80/0/100",
                                              "", "1/100/-250/0|2/100/250/0", "1/100/0/0|2/80/70/35"};
  // Previous point lists, half of them empty, give the carry-over of extra fields something to
  // keep.
  const std::vector<std::string> previous = {"", "", "1,M,0,0,100,R1,Z1,TYT|", "1,S,0,0,100,,,|2,M,0,0,100,a,b,GKS|"};
  Generated g;
  for (int e = 0; e < elements; ++e) {
    ElementRow row;
    // Names repeat every five elements and every third element gets a variant, so equal names with
    // different data occur.
    row.name = "Teil " + std::to_string(e % 5);
    row.dxf_name = Pick(random, symbols);
    row.dn = "100";
    // Positions on a coarse grid, so that points meet: joints and conflicts.
    row.position = std::to_string(50 * std::uniform_int_distribution<int>(-20, 20)(random)) + "," +
                   std::to_string(50 * std::uniform_int_distribution<int>(-20, 20)(random));
    row.placement = Pick(random, placements);
    row.catalogue_points = Pick(random, catalogue);
    row.points = Pick(random, previous);
    row.variant = e % 3 == 0 ? "Handrad" : "";
    g.table.Append(row);
  }
  // Each display flag is on three times in four. number_size is 18, 24 or 30. selected runs from
  // -1 to elements - 1, with -1 selecting nothing. Batch output is on one time in five.
  g.display.show_points = random() % 4 != 0;
  g.display.show_numbers = random() % 4 != 0;
  g.display.show_dimensions = random() % 4 != 0;
  g.display.number_size = 18 + static_cast<int>(random() % 3) * 6;
  g.display.selected = static_cast<int>(random() % static_cast<unsigned>(elements + 1)) - 1;
  g.display.batch_output = random() % 5 == 0;
  return g;
}

// Dumps the table through ConnectionDumpLines and adds one line per point with kind, DN, state,
// pipe end, pull lock, gasket, mirror flag and element points, so a difference in any of these
// fails the comparison.
std::vector<std::string> DumpConn(const ConnectionTable& conn) {
  std::vector<std::string> out = ConnectionDumpLines(conn);
  for (std::size_t i = 0; i < conn.size(); ++i)
    out.push_back(conn[i].Kind + "|" + conn[i].DN + "|" + std::to_string(conn[i].State) + "|" + conn[i].PipeEnd +
                  "|" + conn[i].PullLock + "|" + conn[i].Gasket + "|" + std::to_string(conn[i].ElemMirrX) + "|" +
                  conn[i].ElemPoints);
  return out;
}

// Wide enough that nothing is skipped: 0,1 pixels per millimetre over 2000 x 2000 pixels.
ViewRecord WholeView() {
  ViewRecord v;
  v.scaleX = v.scaleY = 0.1;
  v.xmin = v.ymin = -10000;
  v.xmax = v.ymax = 10000;
  return v;
}

TEST(RefreshVsDraw, RefreshAndReadOnlyDrawingEqualTheDrawTimePath) {
  // Runs 40 seeds, each with 10 + (seed % 7) * 15 elements, from 10 to 100; seed 3 gives 55.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const Generated g = Generate(seed * 2654435761u, 10 + static_cast<int>(seed % 7) * 15);
    const ViewRecord view = WholeView();

    // Each side works on its own copy of the generated table, so neither path sees the other's
    // rewritten points.
    ElementTable ref_table = g.table;
    ConnectionTable ref_conn;
    RecordingCanvas ref_canvas(2000, 2000);
    DrawingState ref_state;
    ref_state.target = &ref_canvas;
    ref_state.view = &view;
    // The symbol line width runs from 1 to 3 with the seed and is the same on both sides.
    ref_state.symbol_line_width = 1 + static_cast<int>(seed % 3);
    RefDrawJunction(ref_state, kBlocks, ref_table, ref_conn, g.display);

    ElementTable table = g.table;
    ConnectionTable conn;
    RecordingCanvas canvas(2000, 2000);
    DrawingState state;
    state.target = &canvas;
    state.view = &view;
    state.symbol_line_width = ref_state.symbol_line_width;
    bool interactive = true;
    JunctionRefresher junction(table, kBlocks, conn);
    JunctionRenderer renderer(state, junction, g.display, interactive);
    // Refresh must run before DrawJunction. The rows copied between the two calls let the checks
    // below show that drawing left the model unchanged.
    junction.Refresh();
    const std::vector<ElementRow> refreshed_rows = table.Rows();
    renderer.DrawJunction();

    ASSERT_EQ(table.Rows(), ref_table.Rows()) << "seed " << seed;
    ASSERT_EQ(refreshed_rows, table.Rows()) << "the drawing changed the model, seed " << seed;
    ASSERT_EQ(DumpConn(conn), DumpConn(ref_conn)) << "seed " << seed;
    ASSERT_EQ(canvas.Records(), ref_canvas.Records()) << "seed " << seed;
    // The pen left after drawing is compared too, since later drawing on the same state starts
    // from it.
    EXPECT_EQ(state.pen, ref_state.pen) << "seed " << seed;
    EXPECT_EQ(state.bounds.minX, ref_state.bounds.minX) << "seed " << seed;
    EXPECT_EQ(state.bounds.maxX, ref_state.bounds.maxX) << "seed " << seed;
    EXPECT_EQ(state.bounds.minY, ref_state.bounds.minY) << "seed " << seed;
    EXPECT_EQ(state.bounds.maxY, ref_state.bounds.maxY) << "seed " << seed;

    // Measured without drawing: the same extent as the bounds of a drawing.
    const WorldBox extent = JunctionExtent(junction, g.display);
    ASSERT_EQ(extent.set, !ref_state.bounds.Unset()) << "seed " << seed;
    if (extent.set) {
      EXPECT_EQ(extent.minX, ref_state.bounds.minX) << "seed " << seed;
      EXPECT_EQ(extent.maxX, ref_state.bounds.maxX) << "seed " << seed;
      EXPECT_EQ(extent.minY, ref_state.bounds.minY) << "seed " << seed;
      EXPECT_EQ(extent.maxY, ref_state.bounds.maxY) << "seed " << seed;
    }
  }
}

// A record as far as it shows on the surface: the surface's brush and font are recorded
// with every primitive, but a line or a pixel shows neither, a hollow brush shows no
// colour, and only text shows the font. Skipped primitives leave other leftovers there.
CanvasRecord Shown(CanvasRecord r) {
  // Fields cleared here compare equal whatever the canvas left in them, so IsSubsequence judges
  // only what a primitive shows.
  if (r.op == CanvasOp::Line || r.op == CanvasOp::Arc || r.op == CanvasOp::Pixel) r.brush = Brush{};
  if (r.brush.hollow) r.brush.colour = Colour{};
  if (r.op != CanvasOp::Text) r.font = Font{};
  return r;
}

// `part` appears in `whole` in order (not necessarily next to each other).
bool IsSubsequence(const std::vector<CanvasRecord>& part, const std::vector<CanvasRecord>& whole) {
  // Matches greedily: each record of part is matched to the earliest fitting record of whole after
  // the previous match, which finds an ordered match whenever one exists. An empty part always
  // matches.
  std::size_t k = 0;
  for (const CanvasRecord& r : whole)
    if (k < part.size() && Shown(r) == Shown(part[k])) ++k;
  return k == part.size();
}

TEST(RefreshVsDraw, ZoomedInDrawingSkipsOnlyWhatLiesOffTheSurface) {
  std::size_t touching_records = 0;
  // Runs 20 seeds of 120 elements each. Both drawings use surfaces of the same size, but the
  // reference draws every primitive.
  for (unsigned seed = 1; seed <= 20; ++seed) {
    Generated g = Generate(seed * 40503u, 120);
    ElementTable table = g.table;
    ConnectionTable conn;
    JunctionRefresher junction(table, kBlocks, conn);
    // Refreshed once here; the renderer below only reads the result.
    junction.Refresh();
    // One pixel per millimetre over 300 x 200 pixels: a small part of the junction.
    ViewRecord view;
    // The 300 x 200 mm window moves with the seed: seed 6 gives xmin -125, xmax 175, ymax 40 and
    // ymin -160.
    view.scaleX = view.scaleY = 1;
    view.xmin = -150 + 25.0 * (seed % 5);
    view.xmax = view.xmin + 300;
    view.ymax = 100 - 30.0 * (seed % 4);
    view.ymin = view.ymax - 200;
    bool interactive = true;
    // The earlier drawing, which skipped nothing, against the drawing on the 300 x 200
    // surface, which skips what lies off it.
    ElementTable ref_table = g.table;
    ConnectionTable ref_conn;
    RecordingCanvas wide(300, 200), small(300, 200);
    DrawingState wide_state, small_state;
    wide_state.target = &wide;
    small_state.target = &small;
    wide_state.view = small_state.view = &view;
    // Both recording canvases are 300 x 200, so the reference also records primitives lying off
    // the surface, with coordinates outside it.
    RefDrawJunction(wide_state, kBlocks, ref_table, ref_conn, g.display);
    JunctionRenderer small_renderer(small_state, junction, g.display, interactive);
    small_renderer.DrawJunction();
    // The drawing that skips must keep the reference order and produce strictly fewer records.
    ASSERT_TRUE(IsSubsequence(small.Records(), wide.Records())) << "seed " << seed;
    ASSERT_LT(small.Records().size(), wide.Records().size()) << "seed " << seed;
    // Everything that touches the surface was drawn.
    std::vector<CanvasRecord> touching;
    for (const CanvasRecord& r : wide.Records()) {
      // A record touches the surface when any of its recorded points lies in 0..299 by 0..199. A
      // line crossing the surface with both ends outside is not counted, so this check covers only
      // records with a point inside.
      bool inside = false;
      for (const ScreenPoint& p : r.points) inside = inside || (p.x >= 0 && p.x < 300 && p.y >= 0 && p.y < 200);
      if (inside) touching.push_back(r);
    }
    touching_records += touching.size();
    ASSERT_TRUE(IsSubsequence(touching, small.Records())) << "seed " << seed;
    // Pen and bounds still match the reference, so the bounds cover the whole junction, including
    // the parts that were skipped.
    EXPECT_EQ(small_state.pen, wide_state.pen) << "seed " << seed;
    EXPECT_EQ(small_state.bounds.minX, wide_state.bounds.minX) << "seed " << seed;
    EXPECT_EQ(small_state.bounds.maxY, wide_state.bounds.maxY) << "seed " << seed;
  }
  // Summed over all seeds, so that the subsequence check above was not met merely by empty lists.
  EXPECT_GT(touching_records, 100u);  // the surface did show parts of the junctions
}

}  // namespace
}  // namespace ravovev
