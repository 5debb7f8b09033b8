#include "view/view_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "util/numbers.h"

namespace ravovev {

namespace {

// The value cut towards zero, when that fits 32 bits: exactly the values strictly
// between INT32_MIN - 1 and INT32_MAX + 1 (both exact doubles). The conversion itself
// cuts towards zero, so no call of trunc is needed on the path of every drawn point.
std::optional<std::int32_t> ToPixel(double value) {
  constexpr double kBelow = static_cast<double>(std::numeric_limits<std::int32_t>::min()) - 1;
  constexpr double kAbove = static_cast<double>(std::numeric_limits<std::int32_t>::max()) + 1;
  // NaN fails both comparisons, so it is refused as well.
  if (!(value > kBelow && value < kAbove)) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// Scale for one axis: the pixels available over the world span. A surface smaller than
// its margins still gets one pixel and a reversed span counts by its length, so the
// scale is never zero or negative (which would mirror or collapse the picture).
double AxisScale(double pixels, double margin, double a, double b) {
  const double span = std::fabs(b - a);
  if (span == 0) return 1;
  return std::max(1.0, pixels - 2 * margin) / span;
}

}  // namespace

std::optional<ScreenPoint> TryWorldToScreen(const ViewRecord& view, const WorldPoint& w) {
  const auto sx = ToPixel((w.x - view.xmin) * view.scaleX + 0.5);
  const auto sy = ToPixel((view.ymax - w.y) * view.scaleY + 0.5);
  if (!sx || !sy) return std::nullopt;
  return ScreenPoint{*sx, *sy};
}

ScreenPoint WorldToScreen(const ViewRecord& view, const WorldPoint& w) {
  const auto p = TryWorldToScreen(view, w);
  if (!p) throw ViewOverflow();
  return *p;
}

PlanePoint ScreenToWorld(const ViewRecord& view, ScreenPoint s) {
  if (view.scaleX == 0 || view.scaleY == 0) return {0, 0};
  return {RoundHalfEven(s.x / view.scaleX + view.xmin), RoundHalfEven(view.ymax - s.y / view.scaleY)};
}

void SpanAroundCentre(ViewRecord& view, double width_px, double height_px) {
  view.xmin = view.cx - width_px / 2 / view.scaleX;
  view.xmax = view.cx + width_px / 2 / view.scaleX;
  view.ymin = view.cy - height_px / 2 / view.scaleY;
  view.ymax = view.cy + height_px / 2 / view.scaleY;
}

ViewRecord FitView(int width, int height, double mx, double my, double x1, double x2, double y1, double y2) {
  ViewRecord v;
  const double scale = std::min(AxisScale(width, mx, x1, x2), AxisScale(height, my, y1, y2));
  v.scaleX = v.scaleY = scale;
  v.cx = (x1 + x2) / 2;
  v.cy = (y1 + y2) / 2;
  SpanAroundCentre(v, width, height);
  return v;
}

}  // namespace ravovev
