#pragma once
// Where the dimensions of a junction go: the four measures (left, right, up, down) from
// the reference element's real position, and for each one shown its two extension
// lines, its dimension line and its text, in the world millimetres of the drawing. The
// junction renderer draws them; the DXF export writes them as dimension entities.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/points.h"
#include "junction/connection_table.h"

namespace ravovev {

// The measures of the dimensions, from the real positions of the connection point table.
struct DimensionMeasures {
  std::size_t iMaxX = 0, iMinX = 0, iMaxY = 0, iMinY = 0;  // entries, the last one on ties
  std::int64_t left = 0, right = 0, up = 0, down = 0;      // millimetres
};
// Requires a non-empty table.
DimensionMeasures MeasureDimensions(const ConnectionTable& conn);
// A measure is drawn when it is more than 2 and less than 999999 millimetres.
bool MeasureShown(std::int64_t measure);

struct DimensionLine {
  WorldPoint a, b;
};
struct DimensionText {
  WorldPoint at;  // the midpoint of its dimension line
  std::int64_t value = 0;
  const char* style = "";  // "Center2" (horizontal measure) or "Center2Fugg" (vertical)
  bool extends = false;    // widens the drawing bounds
};
struct DimensionMeasure {
  DimensionLine lines[3];  // two extension lines and the dimension line
  DimensionText text;
};

// The shown measures in drawing order: left, right, up, down, then the horizontal total
// (when left and right are both shown) and the vertical total (up and down). Nothing
// for an empty table.
std::vector<DimensionMeasure> LayOutDimensions(const ConnectionTable& conn);

}  // namespace ravovev
