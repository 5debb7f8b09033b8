/*
 * Tests reading the "y-scale|angle|x-scale" placement text and applying it to a point: mirror,
 * turn clockwise about the origin, then move by the element position.
 */
#include <gtest/gtest.h>

#include "junction/placement.h"

namespace ravovev {
namespace {

// Only a field exactly equal to "-1" mirrors: "-1.0" and "-1 " with a trailing space give 1.
// Missing fields default to 1, 0 and 1.
TEST(Placement, ParsesScalesOnlyFromExactMinusOne) {
  struct Case {
    const char* text;
    int ys, angle, xs;
  } cases[] = {
      {"", 1, 0, 1},           {"1|0|1", 1, 0, 1},      {"-1|90|1", -1, 90, 1},  {"1|-270|-1", 1, -270, -1},
      {"-1.0|30|-1 ", 1, 30, 1}, {"1|45", 1, 45, 1},    {"-1", -1, 0, 1},
  };
  for (const auto& c : cases) {
    const Placement p = ParsePlacement(c.text);
    EXPECT_EQ(p.yscale, c.ys) << c.text;
    EXPECT_EQ(p.angle, c.angle) << c.text;
    EXPECT_EQ(p.xscale, c.xs) << c.text;
  }
  EXPECT_EQ(FormatPlacement({-1, -90, 1}), "-1|-90|1");
}

// In the first case, (100, 50) mirrored in y is (100, -50), and turned 90 degrees clockwise it is
// (-50, -100); -90 and 270 turn alike.
TEST(Placement, MirrorsThenTurnsClockwiseThenMoves) {
  struct Case {
    const char* placement;
    PlanePoint position;
    double x, y;
    PlanePoint expected;
  } cases[] = {
      {"-1|90|1", {0, 0}, 100, 50, {-50, -100}},
      {"1|90|1", {1000, 500}, 0, 100, {1100, 500}},
      {"1|90|1", {1000, 500}, 100, 0, {1000, 400}},
      {"1|0|-1", {0, 0}, 150, 0, {-150, 0}},
      {"1|180|1", {10, 20}, 150, 30, {-140, -10}},
      {"1|-90|1", {0, 0}, 100, 0, {0, 100}},
      {"1|270|1", {0, 0}, 100, 0, {0, 100}},
      {"-1|0|-1", {5, 5}, 10, 20, {-5, -15}},
  };
  for (const auto& c : cases) {
    const PlanePoint p = PlacePoint(ParsePlacement(c.placement), c.position, c.x, c.y);
    // Right angles are exact, so placed whole millimetres stay whole.
    EXPECT_EQ(p.x, c.expected.x) << c.placement;
    EXPECT_EQ(p.y, c.expected.y) << c.placement;
  }
  const PlanePoint p = PlacePoint(ParsePlacement("1|30|1"), {0, 0}, 100, 0);
  EXPECT_NEAR(p.x, 86.6025403784, 1e-9);
  EXPECT_NEAR(p.y, -50, 1e-9);
}

}  // namespace
}  // namespace ravovev
