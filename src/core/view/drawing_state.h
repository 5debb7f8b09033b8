#pragma once
// The drawing state the symbol and junction renderers share: where they draw, through
// which view, the shared pen and brush, the symbol line width, the connection point
// text of the symbol drawn last and the world extent of what has been drawn.
#include <string>

#include "geometry/points.h"
#include "view/canvas.h"
#include "view/view_record.h"

namespace ravovev {

// World extent of what was drawn since the last reset.
struct DrawingBounds {
  static constexpr double kResetMin = 10000000000.0;
  static constexpr double kResetMax = -10000000000.0;
  double minX = kResetMin, maxX = kResetMax;
  double minY = kResetMin, maxY = kResetMax;

  void Reset() { *this = DrawingBounds{}; }
  // Nothing has widened the bounds since the reset.
  bool Unset() const { return minX > maxX || minY > maxY; }
};

struct DrawingState {
  // Where every primitive draws; outputs point it at a picture or printer surface and back.
  Canvas* target = nullptr;
  // The zoom panel's current view: every world point goes through its WorldToScreen,
  // also when the target is not the panel's surface.
  const ViewRecord* view = nullptr;

  Pen pen;      // the shared pen
  Brush brush;  // the shared brush
  int symbol_line_width = 1;  // pixels; outputs raise it while drawing a picture

  std::string symbol_point_text;  // connection point list of the symbol drawn last
  int point_counter = 0;          // ordinal of the last point appended to it

  DrawingBounds bounds;

  ScreenPoint ToScreen(const WorldPoint& w) const { return WorldToScreen(*view, w); }
};

// Widens the bounds by the point p grown by r on every side.
void ExtendBounds(DrawingState& state, const WorldPoint& p, double r);

}  // namespace ravovev
