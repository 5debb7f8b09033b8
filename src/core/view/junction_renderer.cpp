#include "view/junction_renderer.h"

#include <cmath>
#include <string>

#include "junction/connection_point_list.h"
#include "util/numbers.h"
#include "util/separated_text.h"
#include "view/drawing_primitives.h"
#include "view/recording_canvas.h"

namespace ravovev {

namespace {

constexpr Colour kBlack = Colour::FromRgb(0x000000);
constexpr Colour kGreen = Colour::FromRgb(0x008000);
constexpr Colour kGrey = Colour::FromRgb(0x808080);
constexpr Colour kYellow = Colour::FromRgb(0xFFFF00);

constexpr int kMarkerRadius = 20;        // mm
constexpr int kPlusCrossHalfSize = 50;   // mm, gasket "TYT"
constexpr int kXCrossHalfSize = 40;      // mm, gasket "GKS"
constexpr int kDimensionTextHeight = 16;  // pixels

// Marker colour of a connection kind; false for kinds without a colour of their own.
bool KindColour(const std::string& kind, Colour& colour) {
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

}  // namespace

bool MeasureShown(std::int64_t measure) { return measure > 2 && measure < 999999; }

DimensionMeasures MeasureDimensions(const ConnectionTable& conn) {
  DimensionMeasures m;
  for (std::size_t i = 0; i < conn.size(); ++i) {
    if (conn[i].Realx >= conn[m.iMaxX].Realx) m.iMaxX = i;
    if (conn[i].Realx <= conn[m.iMinX].Realx) m.iMinX = i;
    if (conn[i].Realy >= conn[m.iMaxY].Realy) m.iMaxY = i;
    if (conn[i].Realy <= conn[m.iMinY].Realy) m.iMinY = i;
  }
  const std::int64_t rx = conn[0].RealCenterx, ry = conn[0].RealCentery;
  m.left = rx - conn[m.iMinX].Realx;
  m.right = conn[m.iMaxX].Realx - rx;
  m.up = conn[m.iMaxY].Realy - ry;
  m.down = ry - conn[m.iMinY].Realy;
  return m;
}

void JunctionRenderer::EmptyView(ViewFitter& fitter) {
  fitter.SetHomeView(2, 2, -1500, 1500, -1500, 1500);
  fitter.Repaint();
}

void JunctionRenderer::DrawJunction() {
  interactive_ = false;
  DrawSymbols();
  conn_ = BuildConnectionTable(table_);
  ComputeRealPositions(conn_);
  SetConnectionStates(conn_);
  if (display_.show_points) DrawMarkers();
  if (display_.show_numbers) DrawElementNumbers();
  // Without any connection point there is nothing to measure from.
  if (display_.show_dimensions && !conn_.empty()) DrawDimensions();
  interactive_ = true;
}

void JunctionRenderer::DrawSymbols() {
  for (std::size_t i = 0; i < table_.Size(); ++i) {
    ElementRow& row = table_[i];
    const WorldPoint position = At(StrToFloatMibo(GetField(row.position, ',', 1)),
                                   StrToFloatMibo(GetField(row.position, ',', 2)));
    const bool highlight = !display_.batch_output && static_cast<int>(i) == display_.selected;
    state_.pen.colour = kBlack;
    state_.pen.mode = PenMode::Copy;
    state_.pen.style = PenStyle::Solid;
    state_.pen.width = 2;
    state_.symbol_point_text.clear();
    state_.point_counter = 0;
    DrawSymbol(state_, blocks_, row.dxf_name, position, row.placement, state_.pen, highlight, row.points);
    row.points = NormalizePointList(CarryOverPointFields(state_.symbol_point_text, row.points));
  }
}

void JunctionRenderer::DrawMarkers() {
  Pen& pen = state_.pen;
  for (const ConnectionPoint& p : conn_) {
    KindColour(p.Kind, pen.colour);  // other kinds keep the colour in force
    if (p.State == kStateJoined) pen.colour = kGreen;
    if (p.State == kStateConflict) pen.colour = kBlack;
    state_.brush.colour = pen.colour;
    state_.brush.hollow = false;
    const WorldPoint at = At(static_cast<double>(p.x), static_cast<double>(p.y));
    FillCircle(state_, at, kMarkerRadius, pen, state_.brush);
    const std::string gasket = UpperCase(p.Gasket);
    if (gasket.find("TYT") != std::string::npos) DrawPlusCross(state_, at, kPlusCrossHalfSize, pen);
    if (gasket.find("GKS") != std::string::npos) DrawXCross(state_, at, kXCrossHalfSize, pen);
  }
}

void JunctionRenderer::DrawElementNumbers() {
  const int size = display_.number_size;
  for (std::size_t i = 0; i < table_.Size(); ++i) {
    std::int64_t x = 0, y = 0;
    ReadIntegerPosition(table_[i].position, x, y);
    const WorldPoint at = At(static_cast<double>(x), static_cast<double>(y));
    state_.pen.colour = kYellow;
    state_.brush.colour = kYellow;
    state_.brush.hollow = false;
    FillCircle(state_, at, std::trunc(size / 1.5), state_.pen, state_.brush);
    state_.pen.colour = kBlack;
    state_.brush.hollow = true;
    DrawText(state_, at, std::to_string(i + 1), size, state_.pen, state_.brush, "Center");
  }
}

void JunctionRenderer::DrawDimensions() {
  const DimensionMeasures m = MeasureDimensions(conn_);
  const ConnectionPoint& first = conn_[0];
  const WorldPoint d = At(static_cast<double>(first.Centerx), static_cast<double>(first.Centery));
  auto drawn = [&](std::size_t i) { return At(static_cast<double>(conn_[i].x), static_cast<double>(conn_[i].y)); };
  const WorldPoint pMinX = drawn(m.iMinX), pMaxX = drawn(m.iMaxX), pMaxY = drawn(m.iMaxY), pMinY = drawn(m.iMinY);
  const double yb = pMinY.y;  // the lowest drawn point
  const double xr = pMaxX.x;  // the drawn point of the rightmost real point

  auto line = [&](WorldPoint a, WorldPoint b) {
    state_.pen.width = 1;
    state_.pen.style = PenStyle::Dot;
    state_.pen.colour = kGrey;
    DrawLine(state_, a, b, state_.pen);
  };
  auto text = [&](WorldPoint a, WorldPoint b, std::int64_t measure, const char* style, bool extend) {
    state_.pen.colour = kBlack;
    state_.pen.style = PenStyle::Solid;
    state_.brush.hollow = true;
    const WorldPoint mid = MidPoint(a, b);
    DrawText(state_, mid, std::to_string(measure), kDimensionTextHeight, state_.pen, state_.brush, style);
    if (extend) ExtendBounds(state_, mid, 0);
  };
  // One measure: two extension lines, the dimension line and its text.
  auto measure = [&](WorldPoint e1a, WorldPoint e1b, WorldPoint e2a, WorldPoint e2b, WorldPoint la, WorldPoint lb,
                     std::int64_t value, const char* style, bool extend) {
    line(e1a, e1b);
    line(e2a, e2b);
    line(la, lb);
    text(la, lb, value, style, extend);
  };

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

bool JunctionRenderer::MeasureJunction() {
  RecordingCanvas scratch;
  const ViewRecord measuring{1e-9, 1e-9, -1e18, 1e18, -1e18, 1e18, 0, 0};
  Canvas* target = state_.target;
  const ViewRecord* view = state_.view;
  state_.target = &scratch;
  state_.view = &measuring;
  bool measured = true;
  try {
    DrawJunction();
  } catch (const ViewOverflow&) {
    measured = false;  // positions beyond any drawable extent (a damaged project)
  } catch (...) {
    state_.target = target;
    state_.view = view;
    throw;
  }
  state_.target = target;
  state_.view = view;
  return measured;
}

void JunctionRenderer::ZoomAll(ViewFitter& fitter) {
  state_.bounds.Reset();
  if (table_.Empty()) return EmptyView(fitter);
  const bool measured = MeasureJunction();
  DrawingBounds& b = state_.bounds;
  // Rows of which nothing could be drawn leave no extent to fit.
  if (!measured || b.Unset()) return EmptyView(fitter);
  auto widen = [](double& lo, double& hi) {
    if (std::fabs(hi - lo) < 3000) {
      const double c = (lo + hi) / 2;
      lo = c - 1500;
      hi = c + 1500;
    }
  };
  widen(b.minX, b.maxX);
  widen(b.minY, b.maxY);
  fitter.SetHomeView(20, 20, b.minX, b.maxX, b.minY, b.maxY);
  fitter.Repaint();
}

void JunctionRenderer::FitForPicture(ViewFitter& fitter) {
  state_.bounds.Reset();
  if (table_.Empty()) return;
  const bool measured = MeasureJunction();
  const DrawingBounds& b = state_.bounds;
  if (!measured || b.Unset()) return EmptyView(fitter);
  fitter.SetHomeView(10, 10, b.minX - 200, b.maxX + 200, b.minY - 200, b.maxY + 200);
  fitter.Repaint();
}

}  // namespace ravovev
