#pragma once
// The mapping between world millimetres (y up) and the pixels of a drawing surface
// (y down): one view record holds the scale and the world window shown. Every routine
// that draws world geometry converts through WorldToScreen of the zoom panel's current
// view, also when it draws onto a picture or a printer page.
#include <optional>
#include <stdexcept>

#include "geometry/points.h"

namespace ravovev {

struct ViewRecord {
  double scaleX = 0, scaleY = 0;  // pixels per millimetre, kept equal
  double xmin = 0, xmax = 0;      // world x at the left and right edge
  double ymin = 0, ymax = 0;      // world y at the bottom and top edge
  double cx = 0, cy = 0;          // world point at the centre
  friend bool operator==(const ViewRecord&, const ViewRecord&) = default;
};

// Raised when a world point lands outside the 32-bit pixel range (zoomed in too far).
// The zoom panel catches it around a paint and goes back to the previous view.
class ViewOverflow : public std::runtime_error {
 public:
  ViewOverflow() : std::runtime_error("Pixel coordinate out of range") {}
};

// sx = trunc((x - xmin) * scaleX + 0.5), sy = trunc((ymax - y) * scaleY + 0.5); z ignored.
// Empty when either coordinate does not fit a 32-bit integer.
std::optional<ScreenPoint> TryWorldToScreen(const ViewRecord& view, const WorldPoint& w);
// As TryWorldToScreen, raising ViewOverflow instead of returning nothing.
ScreenPoint WorldToScreen(const ViewRecord& view, const WorldPoint& w);
// Whole millimetres (ties to even); (0, 0) while the view has no scale.
PlanePoint ScreenToWorld(const ViewRecord& view, ScreenPoint s);

// The view that shows x1..x2 x y1..y2 inside a width x height surface less the margins
// mx, my on each side, keeping proportions, centred on the rectangle.
ViewRecord FitView(int width, int height, double mx, double my, double x1, double x2, double y1, double y2);

// Sets xmin..xmax and ymin..ymax about (cx, cy) for a surface of width x height
// pixels at the view's scale.
void SpanAroundCentre(ViewRecord& view, double width_px, double height_px);

}  // namespace ravovev
