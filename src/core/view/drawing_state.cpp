/*
 * Widens the shared bounds; with the reset sentinels, the first point (within ±1e10) replaces both
 * limits on each axis.
 */
#include "view/drawing_state.h"

#include <algorithm>

namespace ravovev {

void ExtendBounds(DrawingState& state, const WorldPoint& p, double r) {
  DrawingBounds& b = state.bounds;
  b.minX = std::min(b.minX, p.x - r);
  b.maxX = std::max(b.maxX, p.x + r);
  b.minY = std::min(b.minY, p.y - r);
  b.maxY = std::max(b.maxY, p.y + r);
}

}  // namespace ravovev
