#pragma once
// Turning and mirroring an element's placement text ("yscale|angle|xscale") and
// finding an element's joints in the point list of the connection analysis: the
// pieces that rotating, mirroring and the automatic orientation after a snap share.
#include <optional>
#include <string>

#include "grid/string_grid.h"

namespace ravovev {

// (angle + change) mod 360 with the sign of the dividend: 270 + 180 gives 90,
// 0 - 90 gives -90, -300 - 90 gives -30.
int AddAngle(int angle, int change);

// The placement with its angle turned by `change` degrees: yscale (empty gives "1"),
// the reduced angle, xscale (empty gives "1"). The angle is read as the drawing reads
// it (lenient integer); none when even that reading fails.
std::optional<std::string> TurnPlacement(const std::string& placement, int change);

// "-1" becomes "1", anything else "-1".
std::string ToggleScale(const std::string& scale);

// Mirrors left to right in the drawing at the angles 0, 180, 90 and -90: xscale is
// toggled unless the angle text is "90" or "-90", where yscale is. Other angles act
// on the element's own axes.
std::string MirrorHorizontalPlacement(const std::string& placement);
// Top to bottom: the other scale than MirrorHorizontalPlacement.
std::string MirrorVerticalPlacement(const std::string& placement);

// The joints of element `number` in the point list (data rows from 1): rows whose
// first element is `number` and that have a partner, and rows whose partner is
// `number` and that have a first element.
struct ElementJoints {
  int count = 0;
  // Of the last such row:
  std::string partner;        // the other element's number
  std::string joint;          // the row's first "Koord." column, "x,y"
  std::string own_ordinal;    // the element's own point ordinal at the joint
  std::string own_position;   // the element's own point's "Koord."
};
ElementJoints FindJoints(const StringGrid& stgPunkten, int number);

// "Koord." of point `ordinal` of element `number`, on either side of a point-list row;
// none when no row holds it.
std::optional<std::string> PointPosition(const StringGrid& stgPunkten, int number, const std::string& ordinal);

}  // namespace ravovev
