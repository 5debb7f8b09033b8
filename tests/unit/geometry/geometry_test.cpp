/*
 * Tests the plane geometry helpers and the quarter turn of bitmaps, whose rows are stored
 * bottom-up so that screen row y sits at height - 1 - y.
 */
#include <gtest/gtest.h>

#include "geometry/bitmap.h"
#include "geometry/points.h"

namespace ravovev {
namespace {

TEST(DirectionAngle, AllQuadrantsAndAxes) {
  struct Case {
    double x, y;
    int expected;
  } cases[] = {{0.6, 0.8, 53}, {-0.6, 0.8, 127}, {-0.6, -0.8, 233}, {0.6, -0.8, 307}, {0, -1, 270},
               {1, 0, 0},      {-1, 0, 180},     {0, 1, 90},        {0.70710678, -0.70710678, 315}};
  // Angles are whole degrees counted anticlockwise from +x with y up, so 0,-1 gives 270 and
  // 0.6,0.8, about 53.13 degrees, gives 53.
  for (const auto& c : cases) EXPECT_EQ(DirectionAngle({c.x, c.y}), c.expected) << c.x << "," << c.y;
}

TEST(DirectionAngle, JustBelowPlusXGives360) {
  PlanePoint v;
  Normalize({1000, -1}, v);
  // 1000,-1 lies about 359.94 degrees round, which comes out as 360 rather than being wrapped to
  // 0.
  EXPECT_EQ(DirectionAngle(v), 360);
}

TEST(Normalize, UnitVectorOrUntouched) {
  PlanePoint out{7, 7};
  Normalize({3, 4}, out);
  EXPECT_DOUBLE_EQ(out.x, 0.6);
  EXPECT_DOUBLE_EQ(out.y, 0.8);
  // A zero vector has no direction, and the output keeps its earlier value 0.6,0.8.
  Normalize({0, 0}, out);
  EXPECT_DOUBLE_EQ(out.x, 0.6);
}

TEST(Points, MidPointAndDistances) {
  EXPECT_EQ(MidPoint({0, 0, 0}, {10, -4, 0}), (WorldPoint{5, -2, 0}));
  EXPECT_DOUBLE_EQ(Distance({0, 0}, {3, 4}), 5);
  EXPECT_DOUBLE_EQ(IntDistance({1, 1}, {4, 5}), 5);
}

// Reads the on-screen pixel (x, y) (y down) of a 24-bit picture as its blue byte.
int ScreenPixel(const Bitmap& b, int x, int y) { return b.At(x, b.height - 1 - y)[0]; }

TEST(QuarterTurn, TurnsClockwiseAndFourTimesBack) {
  Bitmap b = Bitmap::Make(3, 2, 24);
  int v = 1;
  // Pixels are numbered 1 to 6 in screen order; the row index 1 - y turns screen rows into stored
  // bottom-up rows.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) b.At(x, 1 - y)[0] = static_cast<std::uint8_t>(v++);
  Bitmap original = b;
  QuarterTurn(b);
  EXPECT_EQ(b.width, 2);
  EXPECT_EQ(b.height, 3);
  EXPECT_EQ(b.RowBytes(), 8);  // 2 pixels * 3 bytes, padded to 4
  EXPECT_EQ(ScreenPixel(b, 1, 0), ScreenPixel(original, 0, 0));  // top-left goes top-right
  EXPECT_EQ(ScreenPixel(b, 0, 2), ScreenPixel(original, 2, 1));
  QuarterTurn(b);
  QuarterTurn(b);
  QuarterTurn(b);
  EXPECT_EQ(b.pixels, original.pixels);
  EXPECT_EQ(b.width, 3);
}

// A 4-bit picture is not turned: its width stays 5 instead of becoming 3.
TEST(QuarterTurn, LowColourPicturesStay) {
  Bitmap b = Bitmap::Make(5, 3, 4);
  QuarterTurn(b);
  EXPECT_EQ(b.width, 5);
}

}  // namespace
}  // namespace ravovev
