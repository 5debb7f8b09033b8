/*
 * Edits placement text field by field and searches the connection analysis point grid for an
 * element's joints and point positions. Split and Join take "yscale|angle|xscale" apart and put it
 * back, so turning and mirroring keep the untouched fields exactly as written. Only TurnPlacement
 * rewrites the angle as a number and fills empty scales with "1". FindJoints and PointPosition
 * scan the grid's data rows from 1 and match the element's number on either side of a row.
 */
#include "junction/rotation.h"

#include "junction/analysis.h"
#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev {

namespace {

struct PlacementFields {
  std::string yscale, angle, xscale;
};

PlacementFields Split(const std::string& placement) {
  return {GetField(placement, '|', 1), GetField(placement, '|', 2), GetField(placement, '|', 3)};
}

std::string Join(const PlacementFields& f) { return f.yscale + "|" + f.angle + "|" + f.xscale; }

std::string OneWhenEmpty(const std::string& scale) { return scale.empty() ? "1" : scale; }

bool RightAngle(const std::string& angle) { return angle == "90" || angle == "-90"; }

}  // namespace

// C++ % keeps the dividend's sign, so the result stays within -359..359: 270 + 180 = 450 gives 90,
// and -300 - 90 = -390 gives -30.
int AddAngle(int angle, int change) { return (angle + change) % 360; }

std::optional<std::string> TurnPlacement(const std::string& placement, int change) {
  PlacementFields f = Split(placement);
  int angle = 0;
  try {
    // The angle is read leniently, as the drawing reads it; only a text this reader rejects makes
    // the turn fail.
    angle = StrToIntMibo(f.angle);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
  // Empty scales become "1" only here; the mirror functions leave an empty scale as it is until
  // ToggleScale turns it into "-1".
  f.yscale = OneWhenEmpty(f.yscale);
  f.xscale = OneWhenEmpty(f.xscale);
  f.angle = std::to_string(AddAngle(angle, change));
  return Join(f);
}

std::string ToggleScale(const std::string& scale) { return scale == "-1" ? "1" : "-1"; }

std::string MirrorHorizontalPlacement(const std::string& placement) {
  PlacementFields f = Split(placement);
  // Only the exact texts "90" and "-90" swap the axes, so "270" or "+90" toggles xscale just as 0
  // does.
  if (RightAngle(f.angle))
    f.yscale = ToggleScale(f.yscale);
  else
    f.xscale = ToggleScale(f.xscale);
  return Join(f);
}

std::string MirrorVerticalPlacement(const std::string& placement) {
  PlacementFields f = Split(placement);
  if (RightAngle(f.angle))
    f.xscale = ToggleScale(f.xscale);
  else
    f.yscale = ToggleScale(f.yscale);
  return Join(f);
}

ElementJoints FindJoints(const StringGrid& g, int number) {
  using namespace points_col;
  ElementJoints joints;
  const std::string n = std::to_string(number);
  for (int r = 1; r < g.RowCount(); ++r) {
    const std::string& first = g.Cell(kNumber, r);
    const std::string& second = g.Cell(kPartnerNumber, r);
    if (first == n && !second.empty()) {
      ++joints.count;
      joints.partner = second;
      joints.own_ordinal = g.Cell(kOrdinal, r);
      joints.own_position = g.Cell(kCoord, r);
    } else if (second == n && !first.empty()) {
      ++joints.count;
      joints.partner = first;
      joints.own_ordinal = g.Cell(kPartnerOrdinal, r);
      joints.own_position = g.Cell(kPartnerCoord, r);
    } else {
      continue;
    }
    // Every matching row overwrites the fields, so they describe the last match while count
    // includes all of them; the joint is always the first Koord. column, whichever side matched.
    joints.joint = g.Cell(kCoord, r);
  }
  return joints;
}

std::optional<std::string> PointPosition(const StringGrid& g, int number, const std::string& ordinal) {
  using namespace points_col;
  const std::string n = std::to_string(number);
  for (int r = 1; r < g.RowCount(); ++r) {
    // In each row the first side is checked before the partner side, and the first matching row
    // returns.
    if (g.Cell(kNumber, r) == n && g.Cell(kOrdinal, r) == ordinal) return g.Cell(kCoord, r);
    if (g.Cell(kPartnerNumber, r) == n && g.Cell(kPartnerOrdinal, r) == ordinal) return g.Cell(kPartnerCoord, r);
  }
  return std::nullopt;
}

}  // namespace ravovev
