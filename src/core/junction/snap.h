#pragma once
// The snap search shared by inserting and moving: among the free connection points of
// the junction that fit one of the moving element's points, the one nearest to the
// element's reference point.
#include <string>

#include "geometry/points.h"
#include "junction/connection_table.h"

namespace ravovev {

struct SnapTarget {
  int candidate = -1;   // 1-based entry of the connection point table, -1 for none
  PlanePoint moving;    // the moving element's point that fits
  PlanePoint offset;    // moving point - candidate point
};

// Searches for element `number` at `position` whose connection point list is `points`.
// Entries of the element itself and joined entries are never candidates; entries in
// conflict are. Distances are taken from `position`, not from the moving point; on
// equal distances the first pair found wins (the element's points in order, then the
// table in order). With fewer than two rows in the element table nothing is found.
SnapTarget FindSnapTarget(const ConnectionTable& conn, std::size_t row_count, int number, PlanePoint position,
                          const std::string& points);

}  // namespace ravovev
