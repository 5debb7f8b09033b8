/*
 * Finds the nearest free, compatible connection point for a moving element by trying each entry of
 * its point list against every entry of the connection point table.
 */
#include "junction/snap.h"

#include "junction/connection_kinds.h"
#include "junction/connection_point_list.h"
#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev {

namespace {
constexpr double kFarAway = 10000000;  // mm: the search reaches this far
}

SnapTarget FindSnapTarget(const ConnectionTable& conn, std::size_t row_count, int number, PlanePoint position,
                          const std::string& points) {
  SnapTarget result;
  if (row_count < 2) return result;
  // Starting at kFarAway, only table points strictly nearer than 10000000 mm can win.
  double best = kFarAway;
  for (const std::vector<std::string>& entry : SplitPointList(points)) {
    const std::string kind = UpperCase(entry[1]);
    const std::string& dn = entry[4];
    const PlanePoint moving{StrToFloatMibo(entry[2]), StrToFloatMibo(entry[3])};
    for (std::size_t i = 0; i < conn.size(); ++i) {
      const ConnectionPoint& c = conn[i];
      if (c.id1 == number || c.State == kStateJoined) continue;
      if (!SnapCompatible(kind, dn, c.Kind, c.DN)) continue;
      const PlanePoint at{static_cast<double>(c.x), static_cast<double>(c.y)};
      const double d = Distance(position, at);
      // The strict comparison keeps the first pair found when distances are equal.
      if (d < best) {
        best = d;
        // The index is stored 1-based: table entry 0 becomes candidate 1.
        result.candidate = static_cast<int>(i) + 1;
        result.moving = moving;
        // Moving (10,0) against candidate (4,3) gives an offset of (6,-3).
        result.offset = {moving.x - at.x, moving.y - at.y};
      }
    }
  }
  return result;
}

}  // namespace ravovev
