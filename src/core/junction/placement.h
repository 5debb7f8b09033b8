#pragma once
// The placement of an element ("S./D." = yscale|angle|xscale) and the transform that
// puts a symbol point into the world: mirror first, then turn clockwise by the angle,
// then move to the element's position.
#include <string>

#include "geometry/points.h"

namespace ravovev {

struct Placement {
  int yscale = 1;  // -1: Y of the symbol negated
  int angle = 0;   // degrees, positive turns clockwise (world Y up)
  int xscale = 1;  // -1: X of the symbol negated
};

// As the symbol renderer reads it: a scale is -1 only when its field is exactly "-1";
// the angle is StrToIntMibo of field 2 (empty reads 0).
Placement ParsePlacement(const std::string& text);

// The largest turn, in degrees either way, that an element's angle may hold. Larger or
// non-finite values come only from damaged files or mistyped input; the readers would
// turn them into unrelated angles ("1E308" reads as 1308, "NaN" as 0).
constexpr double kMaxAngle = 1e6;

// A finite number of degrees within +-kMaxAngle.
bool IsUsableAngle(double degrees);

// Whether an angle text (the placement's field 2, the typed rotation of the selection
// panel) stands for a usable angle: empty (reads 0), or a number whose value, read as
// written (exponent, "NaN", "Inf" included) and read as the drawing reads it (lenient
// integer, lenient float), is finite and within +-kMaxAngle.
bool IsUsableAngleText(const std::string& text);

// "yscale|angle|xscale".
std::string FormatPlacement(const Placement& placement);

// x = X·sx·cos a + Y·sy·sin a + px,  y = −X·sx·sin a + Y·sy·cos a + py.
PlanePoint PlacePoint(const Placement& placement, PlanePoint position, double x, double y);

// The same transform with its cosine and sine worked out once, for placing every point
// of a symbol; gives exactly the values of PlacePoint.
struct PlacementTransform {
  PlacementTransform() = default;
  PlacementTransform(const Placement& placement, PlanePoint position);
  PlanePoint Apply(double x, double y) const {
    const double mx = x * xscale, my = y * yscale;
    return {mx * c + my * s + origin.x, -mx * s + my * c + origin.y};
  }
  double c = 1, s = 0;
  int xscale = 1, yscale = 1;
  PlanePoint origin;
};

// The mirrored and turned vector (x, y) without the move: what a catalogue point
// offset becomes for an element with this placement.
PlanePoint TurnOffset(int xscale, int yscale, double angle_degrees, double x, double y);

}  // namespace ravovev
