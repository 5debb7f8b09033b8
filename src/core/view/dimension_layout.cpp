/*
 * Computes the four extents of a junction from the real coordinates of its connection table,
 * measured from the first entry's real centre. It places a dimension for each extent that
 * MeasureShown accepts. The values come from Realx/Realy, but the geometry uses the drawn x/y and
 * Centerx/Centery. Horizontal dimensions sit below the lowest drawn point, and vertical ones sit
 * right of the drawn point of the rightmost real entry, with totals placed one step further out.
 */
#include "view/dimension_layout.h"

namespace ravovev {

namespace {

WorldPoint At(double x, double y) { return {x, y, 0}; }

}  // namespace

// Negative measures and 0..2 mm are never shown, nor is anything of 999999 or more.
bool MeasureShown(std::int64_t measure) { return measure > 2 && measure < 999999; }

DimensionMeasures MeasureDimensions(const ConnectionTable& conn) {
  DimensionMeasures m;
  for (std::size_t i = 0; i < conn.size(); ++i) {
    // The >= and <= comparisons let ties move an index to the later entry. Every index starts at
    // entry 0.
    if (conn[i].Realx >= conn[m.iMaxX].Realx) m.iMaxX = i;
    if (conn[i].Realx <= conn[m.iMinX].Realx) m.iMinX = i;
    if (conn[i].Realy >= conn[m.iMaxY].Realy) m.iMaxY = i;
    if (conn[i].Realy <= conn[m.iMinY].Realy) m.iMinY = i;
  }
  // Entry 0 is the reference. For example, Realx from -300 to 500 with RealCenterx 100 gives left
  // 400 and right 400.
  const std::int64_t rx = conn[0].RealCenterx, ry = conn[0].RealCentery;
  m.left = rx - conn[m.iMinX].Realx;
  m.right = conn[m.iMaxX].Realx - rx;
  m.up = conn[m.iMaxY].Realy - ry;
  m.down = ry - conn[m.iMinY].Realy;
  return m;
}

std::vector<DimensionMeasure> LayOutDimensions(const ConnectionTable& conn) {
  std::vector<DimensionMeasure> out;
  if (conn.empty()) return out;
  const DimensionMeasures m = MeasureDimensions(conn);
  const ConnectionPoint& first = conn[0];
  const WorldPoint d = At(static_cast<double>(first.Centerx), static_cast<double>(first.Centery));
  auto drawn = [&](std::size_t i) { return At(static_cast<double>(conn[i].x), static_cast<double>(conn[i].y)); };
  const WorldPoint pMinX = drawn(m.iMinX), pMaxX = drawn(m.iMaxX), pMaxY = drawn(m.iMaxY), pMinY = drawn(m.iMinY);
  const double yb = pMinY.y;  // the lowest drawn point
  const double xr = pMaxX.x;  // the drawn point of the rightmost real point

  auto measure = [&](WorldPoint e1a, WorldPoint e1b, WorldPoint e2a, WorldPoint e2b, WorldPoint la, WorldPoint lb,
                     std::int64_t value, const char* style, bool extend) {
    DimensionMeasure dm{{{e1a, e1b}, {e2a, e2b}, {la, lb}}, {MidPoint(la, lb), value, style, extend}};
    out.push_back(dm);
  };
  const bool left = MeasureShown(m.left), right = MeasureShown(m.right);
  const bool up = MeasureShown(m.up), down = MeasureShown(m.down);
  // Extension lines join the measured point and the reference d to the level yb - 200. The
  // dimension line lies 20 short of that, at yb - 180; for example, yb 1000 puts it at y 820.
  if (left)
    measure(pMinX, At(pMinX.x, yb - 200), At(d.x, yb - 200), d, At(pMinX.x, yb - 180), At(d.x, yb - 180), m.left,
            "Center2", true);
  if (right)
    measure(pMaxX, At(pMaxX.x, yb - 200), At(d.x, yb - 200), d, At(pMaxX.x, yb - 180), At(d.x, yb - 180), m.right,
            "Center2", true);
  // Vertical measures mirror this layout at x = xr + 400, with the dimension line at xr + 380.
  if (up)
    measure(d, At(xr + 400, d.y), At(xr + 400, pMaxY.y), pMaxY, At(xr + 380, d.y), At(xr + 380, pMaxY.y), m.up,
            "Center2Fugg", true);
  // Of the four single measures, only down passes false for extends.
  if (down)
    measure(d, At(xr + 400, d.y), At(xr + 400, yb), pMinY, At(xr + 380, d.y), At(xr + 380, yb), m.down,
            "Center2Fugg", false);
  // The horizontal total continues the extension lines from yb - 200 to yb - 300 and places its
  // dimension line at yb - 280, with the value left + right.
  if (left && right)
    measure(At(pMinX.x, yb - 200), At(pMinX.x, yb - 300), At(pMaxX.x, yb - 200), At(pMaxX.x, yb - 300),
            At(pMinX.x, yb - 280), At(pMaxX.x, yb - 280), m.left + m.right, "Center2", true);
  // The vertical total continues the extension lines from xr + 400 to xr + 500, with its dimension
  // line at xr + 480.
  if (up && down)
    measure(At(xr + 500, yb), At(xr + 400, yb), At(xr + 400, pMaxY.y), At(xr + 500, pMaxY.y), At(xr + 480, yb),
            At(xr + 480, pMaxY.y), m.up + m.down, "Center2Fugg", true);
  return out;
}

}  // namespace ravovev
