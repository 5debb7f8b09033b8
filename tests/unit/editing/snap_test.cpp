/*
 * Runs FindSnapTarget over a table of cases, each giving the connection points of the other
 * elements, the row count of the table, and the position and point text of element 3, the element
 * being placed.
 */
#include <gtest/gtest.h>

#include "junction/snap.h"

namespace ravovev {
namespace {

// Builds one connection point; id1 is the element and id2 the point's ordinal, and the point is
// open unless a state is passed.
ConnectionPoint Point(std::int64_t element, std::int64_t ordinal, const char* kind, const char* dn, std::int64_t x,
                      std::int64_t y, int state = kStateOpen) {
  ConnectionPoint p;
  p.id1 = element;
  p.id2 = ordinal;
  p.Kind = kind;
  p.DN = dn;
  p.x = x;
  p.y = y;
  p.State = state;
  return p;
}

struct SnapCase {
  const char* what;
  ConnectionTable conn;
  std::size_t rows;
  PlanePoint position;
  std::string points;  // of element 3
  int candidate;
  PlanePoint offset;
};

class SnapTest : public testing::TestWithParam<SnapCase> {};

TEST_P(SnapTest, FindsTheFittingFreePointNearestToTheReferencePoint) {
  const SnapCase& c = GetParam();
  const SnapTarget t = FindSnapTarget(c.conn, c.rows, 3, c.position, c.points);
  EXPECT_EQ(t.candidate, c.candidate) << c.what;
  if (c.candidate != -1) {
    EXPECT_DOUBLE_EQ(t.offset.x, c.offset.x) << c.what;
    EXPECT_DOUBLE_EQ(t.offset.y, c.offset.y) << c.what;
  }
}

// In every case the expected offset is the x of the element's own point minus the candidate's x,
// with the position playing no part: 200 - 100 = 100 in the first case, and 990 - (-200) = 1190
// where candidate 2 lies 200 from the reference point 0,0 and candidate 1 lies 1000 away. An S
// candidate fits an own M point but M does not fit M, DNs compare without case, joined points and
// element 3's own points are skipped, and ties go to the earlier table entry or the earlier own
// point.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnapTest,
    testing::Values(
        SnapCase{"socket onto spigot", {Point(1, 1, "S", "100", 100, 0)}, 3, {300, 0}, "1,M,200,0,100,,,|", 1,
                 {100, 0}},
        SnapCase{"DN written in other case fits", {Point(1, 1, "S", "100(DA125)", 0, 0)}, 3, {50, 0},
                 "1,M,10,0,100(da125),,,|", 1, {10, 0}},
        SnapCase{"plain 100 does not fit 100(DA125)", {Point(1, 1, "S", "100(DA125)", 0, 0)}, 3, {50, 0},
                 "1,M,10,0,100,,,|", -1, {}},
        SnapCase{"socket on socket never fits", {Point(1, 1, "M", "100", 0, 0)}, 3, {50, 0}, "1,M,10,0,100,,,|", -1,
                 {}},
        SnapCase{"joined point is no candidate",
                 {Point(1, 1, "S", "100", 0, 0, kStateJoined), Point(2, 1, "S", "100", 900, 0)}, 3, {0, 0},
                 "1,M,0,0,100,,,|", 2, {-900, 0}},
        SnapCase{"conflict point stays a candidate", {Point(1, 1, "S", "100", 0, 0, kStateConflict)}, 3, {0, 0},
                 "1,M,5,0,100,,,|", 1, {5, 0}},
        SnapCase{"own points are skipped", {Point(3, 1, "S", "100", 0, 0)}, 3, {0, 0}, "1,M,0,0,100,,,|", -1, {}},
        SnapCase{"fewer than two rows finds nothing", {Point(1, 1, "S", "100", 0, 0)}, 1, {0, 0},
                 "1,M,0,0,100,,,|", -1, {}},
        // The moving point sits right beside candidate 1, but candidate 2 is nearer to
        // the element's reference point.
        SnapCase{"nearest to the reference point, not to the moving point",
                 {Point(1, 1, "S", "100", 1000, 0), Point(2, 1, "S", "100", -200, 0)}, 3, {0, 0},
                 "1,M,990,0,100,,,|", 2, {1190, 0}},
        SnapCase{"equal distances: first table entry wins",
                 {Point(1, 1, "S", "100", 100, 0), Point(2, 1, "S", "100", -100, 0)}, 3, {0, 0},
                 "1,M,50,0,100,,,|", 1, {-50, 0}},
        SnapCase{"equal distances: first own point wins over a later one",
                 {Point(1, 1, "M", "100(DA125)", 100, 0)}, 3, {0, 0},
                 "1,STOPPEHD,-70,0,100(DA125),,,|2,S,170,0,100(DA125),,,|", 1, {-170, 0}}),
    [](const testing::TestParamInfo<SnapCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace ravovev
