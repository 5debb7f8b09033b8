#include "view/junction_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "util/numbers.h"
#include "util/separated_text.h"
#include "view/drawing_primitives.h"

namespace ravovev {

namespace {

constexpr Colour kBlack = Colour::FromRgb(0x000000);
constexpr Colour kGreen = Colour::FromRgb(0x008000);
constexpr Colour kGrey = Colour::FromRgb(0x808080);
constexpr Colour kYellow = Colour::FromRgb(0xFFFF00);
constexpr Colour kRed = Colour::FromRgb(0xFF0000);

constexpr int kMarkerRadius = 20;        // mm
constexpr int kPlusCrossHalfSize = 50;   // mm, gasket "TYT"
constexpr int kXCrossHalfSize = 40;      // mm, gasket "GKS"
constexpr int kDimensionTextHeight = 16;  // pixels

// The view that holds any coordinate a junction can have, for measuring: the real view
// may be zoomed in so far (on another junction) that the new junction's points do not
// fit 32-bit pixels.
const ViewRecord kMeasuringView{1e-9, 1e-9, -1e18, 1e18, -1e18, 1e18, 0, 0};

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

// The part of the world the target surface shows, grown by a few pixels for wide pens;
// everything whose extent misses it would put no pixel on the surface.
class VisibleWindow {
 public:
  explicit VisibleWindow(const DrawingState& s) : view_(s.view) {
    const ViewRecord& v = *s.view;
    if (s.target == nullptr || !(v.scaleX > 0) || !(v.scaleY > 0)) return;
    const int width = s.target->Width(), height = s.target->Height();
    if (width <= 0 || height <= 0) return;
    const double margin = s.symbol_line_width + 4;  // pixels
    min_x_ = v.xmin - margin / v.scaleX;
    max_x_ = v.xmin + (width + margin) / v.scaleX;
    max_y_ = v.ymax + margin / v.scaleY;
    min_y_ = v.ymax - (height + margin) / v.scaleY;
    culling_ = true;
  }
  // The box grown by `r` world millimetres and `px` pixels lies wholly outside. Its
  // corners must still convert to pixels, or the drawing would have failed on them.
  bool Misses(double x1, double y1, double x2, double y2, double r = 0, double px = 0) const {
    if (!culling_) return false;
    const double gx = r + px / view_->scaleX, gy = r + px / view_->scaleY;
    const bool misses = x2 + gx < min_x_ || x1 - gx > max_x_ || y2 + gy < min_y_ || y1 - gy > max_y_;
    if (misses) {
      WorldToScreen(*view_, At(x1 - gx, y1 - gy));
      WorldToScreen(*view_, At(x2 + gx, y2 + gy));
    }
    return misses;
  }
  bool MissesPoint(double x, double y, double r, double px) const { return Misses(x, y, x, y, r, px); }

 private:
  const ViewRecord* view_;
  bool culling_ = false;
  double min_x_ = 0, max_x_ = 0, min_y_ = 0, max_y_ = 0;
};

// The pixel reach of a text about its anchor, generous: any style, any of the short
// numbers the renderer writes.
double TextReachPixels(int height) { return 12.0 * (height > 0 ? height : 1) + 8; }

void CheckConvertible(double x, double y, double r = 0) {
  WorldToScreen(kMeasuringView, At(x - r, y - r));
  WorldToScreen(kMeasuringView, At(x + r, y + r));
}

}  // namespace

WorldBox JunctionExtent(const JunctionRefresher& junction, const JunctionDisplay& display) {
  const RefreshedJunction& refreshed = junction.Refreshed();
  const ConnectionTable& conn = junction.Conn();
  WorldBox box;
  for (const ElementPlacement& e : refreshed.elements) {
    if (!e.extent.set) continue;
    CheckConvertible(e.extent.minX, e.extent.minY);
    CheckConvertible(e.extent.maxX, e.extent.maxY);
    box.Extend(e.extent.minX, e.extent.minY, 0);
    box.Extend(e.extent.maxX, e.extent.maxY, 0);
  }
  if (refreshed.failure) std::rethrow_exception(refreshed.failure);
  if (display.show_points)
    for (const ConnectionPoint& p : conn)
      CheckConvertible(static_cast<double>(p.x), static_cast<double>(p.y), kPlusCrossHalfSize);
  if (display.show_numbers) {
    for (const ElementPlacement& e : refreshed.elements) {
      if (!e.whole_position) throw ConversionError(e.position_error);
      CheckConvertible(static_cast<double>(e.x), static_cast<double>(e.y), std::trunc(display.number_size / 1.5));
    }
  }
  if (display.show_dimensions && !conn.empty()) {
    for (const DimensionMeasure& m : LayOutDimensions(conn)) {
      for (const DimensionLine& l : m.lines) {
        CheckConvertible(l.a.x, l.a.y);
        CheckConvertible(l.b.x, l.b.y);
      }
      CheckConvertible(m.text.at.x, m.text.at.y);
      if (m.text.extends) box.Extend(m.text.at.x, m.text.at.y, 0);
    }
  }
  return box;
}

void JunctionRenderer::EmptyView(ViewFitter& fitter) {
  fitter.SetHomeView(2, 2, -1500, 1500, -1500, 1500);
  fitter.Repaint();
}

void JunctionRenderer::DrawJunction() {
  interactive_ = false;
  const RefreshedJunction& refreshed = junction_.Refreshed();
  DrawSymbols();
  if (refreshed.failure) std::rethrow_exception(refreshed.failure);
  if (display_.show_points) DrawMarkers();
  if (display_.show_numbers) DrawElementNumbers();
  // Without any connection point there is nothing to measure from.
  if (display_.show_dimensions && !junction_.Conn().empty()) DrawDimensions();
  interactive_ = true;
}

void JunctionRenderer::DrawSymbols() {
  const std::vector<ElementPlacement>& elements = junction_.Refreshed().elements;
  const VisibleWindow visible(state_);
  Pen& pen = state_.pen;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const ElementPlacement& e = elements[i];
    const bool highlight = !display_.batch_output && static_cast<int>(i) == display_.selected;
    pen.colour = kBlack;
    pen.mode = PenMode::Copy;
    pen.style = PenStyle::Solid;
    pen.width = 2;
    if (!e.symbol) continue;
    const WorldBox& x = e.extent;
    if (!x.set || !visible.Misses(x.minX, x.minY, x.maxX, x.maxY)) {
      DrawPlacedSymbol(state_, *e.symbol, e.placement, e.transform, pen, highlight);
      continue;
    }
    // Off the surface: the pen and the bounds end as the drawing would leave them.
    if (e.symbol->has_lines) pen.width = state_.symbol_line_width;
    if (!e.symbol->entities.empty()) pen.colour = highlight ? kRed : Colour::FromRgb(e.symbol->entities.back().rgb);
    ExtendBounds(state_, At(x.minX, x.minY), 0);
    ExtendBounds(state_, At(x.maxX, x.maxY), 0);
  }
}

void JunctionRenderer::DrawMarkers() {
  const VisibleWindow visible(state_);
  Pen& pen = state_.pen;
  for (const ConnectionPoint& p : junction_.Conn()) {
    KindColour(p.Kind, pen.colour);  // other kinds keep the colour in force
    if (p.State == kStateJoined) pen.colour = kGreen;
    if (p.State == kStateConflict) pen.colour = kBlack;
    state_.brush.colour = pen.colour;
    state_.brush.hollow = false;
    const WorldPoint at = At(static_cast<double>(p.x), static_cast<double>(p.y));
    if (visible.MissesPoint(at.x, at.y, kPlusCrossHalfSize, pen.width)) continue;
    FillCircle(state_, at, kMarkerRadius, pen, state_.brush);
    const std::string gasket = UpperCase(p.Gasket);
    if (gasket.find("TYT") != std::string::npos) DrawPlusCross(state_, at, kPlusCrossHalfSize, pen);
    if (gasket.find("GKS") != std::string::npos) DrawXCross(state_, at, kXCrossHalfSize, pen);
  }
}

void JunctionRenderer::DrawElementNumbers() {
  const VisibleWindow visible(state_);
  const int size = display_.number_size;
  const double radius = std::trunc(size / 1.5);
  for (std::size_t i = 0; i < junction_.Refreshed().elements.size(); ++i) {
    const ElementPlacement& e = junction_.Refreshed().elements[i];
    if (!e.whole_position) throw ConversionError(e.position_error);
    const WorldPoint at = At(static_cast<double>(e.x), static_cast<double>(e.y));
    state_.pen.colour = kYellow;
    state_.brush.colour = kYellow;
    state_.brush.hollow = false;
    const bool off = visible.MissesPoint(at.x, at.y, radius, TextReachPixels(size));
    if (!off) FillCircle(state_, at, radius, state_.pen, state_.brush);
    state_.pen.colour = kBlack;
    state_.brush.hollow = true;
    if (!off) DrawText(state_, at, std::to_string(i + 1), size, state_.pen, state_.brush, "Center");
  }
}

void JunctionRenderer::DrawDimensions() {
  const VisibleWindow visible(state_);
  for (const DimensionMeasure& m : LayOutDimensions(junction_.Conn())) {
    for (const DimensionLine& l : m.lines) {
      state_.pen.width = 1;
      state_.pen.style = PenStyle::Dot;
      state_.pen.colour = kGrey;
      if (!visible.Misses(std::min(l.a.x, l.b.x), std::min(l.a.y, l.b.y), std::max(l.a.x, l.b.x),
                          std::max(l.a.y, l.b.y)))
        DrawLine(state_, l.a, l.b, state_.pen);
    }
    state_.pen.colour = kBlack;
    state_.pen.style = PenStyle::Solid;
    state_.brush.hollow = true;
    const DimensionText& t = m.text;
    if (!visible.MissesPoint(t.at.x, t.at.y, 0, TextReachPixels(kDimensionTextHeight)))
      DrawText(state_, t.at, std::to_string(t.value), kDimensionTextHeight, state_.pen, state_.brush, t.style);
    if (t.extends) ExtendBounds(state_, t.at, 0);
  }
}

bool JunctionRenderer::MeasureJunction() {
  try {
    junction_.Refresh();
  } catch (...) {
    // Kept in the refreshed tables: the extent raises it where a drawing would.
  }
  try {
    const WorldBox box = JunctionExtent(junction_, display_);
    if (box.set) {
      ExtendBounds(state_, At(box.minX, box.minY), 0);
      ExtendBounds(state_, At(box.maxX, box.maxY), 0);
    }
  } catch (const ViewOverflow&) {
    return false;  // positions beyond any drawable extent (a damaged project)
  }
  return true;
}

void JunctionRenderer::ZoomAll(ViewFitter& fitter) {
  state_.bounds.Reset();
  if (junction_.Table().Empty()) return EmptyView(fitter);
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
  if (junction_.Table().Empty()) return;
  const bool measured = MeasureJunction();
  const DrawingBounds& b = state_.bounds;
  if (!measured || b.Unset()) return EmptyView(fitter);
  fitter.SetHomeView(10, 10, b.minX - 200, b.maxX + 200, b.minY - 200, b.maxY + 200);
  fitter.Repaint();
}

}  // namespace ravovev
