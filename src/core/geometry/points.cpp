/*
 * Plain geometry on the point records: midpoints, unit vectors, whole-degree directions and
 * distances, with IntDistance doing its differences and squares in wrapping 32-bit integers before
 * taking the root in floating point.
 */
#include "geometry/points.h"

#include <cmath>

namespace ravovev {

WorldPoint MidPoint(const WorldPoint& a, const WorldPoint& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

void Normalize(const PlanePoint& v, PlanePoint& out) {
  double len = std::sqrt(v.x * v.x + v.y * v.y);
  if (len > 0) out = {v.x / len, v.y / len};
}

int DirectionAngle(const PlanePoint& v) {
  if (v.x == 1) return 0;
  if (v.x == -1) return 180;
  if (v.y == 1) return 90;
  if (v.y == -1) return 270;
  double s = 1 - v.x * v.x;
  double arccos = std::atan2(std::sqrt(s > 0 ? s : 0), v.x);
  // atan2 of sqrt(1 - x²) and x gives the angle 0..π, and clamping s at 0 avoids a NaN for a
  // vector slightly longer than 1; it is turned to degrees and rounded half up, e.g. (0.6, -0.8)
  // gives 53.13° → 53, then 360 - 53 = 307 since y is negative.
  int d = static_cast<int>(std::trunc(arccos * 57.29577951308232 + 0.5));
  return v.y >= 0 ? d : 360 - d;
}

double Distance(const PlanePoint& a, const PlanePoint& b) {
  double dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

double IntDistance(const ScreenPoint& a, const ScreenPoint& b) {
  // Unsigned arithmetic wraps like the 32-bit original instead of being undefined.
  auto dx = static_cast<std::uint32_t>(a.x) - static_cast<std::uint32_t>(b.x);
  auto dy = static_cast<std::uint32_t>(a.y) - static_cast<std::uint32_t>(b.y);
  auto sum = static_cast<std::int32_t>(dx * dx + dy * dy);
  return std::sqrt(static_cast<double>(sum));
}

}  // namespace ravovev
