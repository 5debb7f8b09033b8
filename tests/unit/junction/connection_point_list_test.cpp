/*
 * Unit tests for the text form of connection point lists: building one entry from an element name
 * and coordinates, carrying the last three fields over from an older list, normalizing the '|'
 * separators, and splitting a list into rows of eight fields. Each entry is a run of
 * comma-separated fields ended by '|', and every expected string is the exact text the function
 * must return.
 */
#include <gtest/gtest.h>

#include "junction/connection_point_list.h"

namespace ravovev {
namespace {

// Coordinates are rounded half to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while -0.4 is
// written as 0, never as -0.
TEST(ConnectionPointList, EntryRoundsCoordinatesTiesToEven) {
  struct Case {
    double x, y;
    const char* text;
  } cases[] = {
      {2.5, 3.5, "1,M,2,4,100,,,"},
      {-2.5, -3.5, "1,M,-2,-4,100,,,"},
      {-0.4, 0.5, "1,M,0,0,100,,,"},
      {149.9999999, -150.2, "1,M,150,-150,100,,,"},
  };
  for (const auto& c : cases) EXPECT_EQ(MakeConnectionPointEntry(1, "NURO-MUFFE-DN100", c.x, c.y), c.text);
  // For this name the kind is the whole middle word, and the DN field keeps its bracketed suffix.
  EXPECT_EQ(MakeConnectionPointEntry(3, "NURO-STOPPEHD-DN100(DA125)", 10, 20), "3,STOPPEHD,10,20,100(DA125),,,");
}

// Only fields six to eight of the older list are used; the fresh list decides how many entries
// there are and everything else in them.
TEST(ConnectionPointList, CarryOverTakesFieldsSixToEightByOrdinal) {
  struct Case {
    const char* fresh;
    const char* previous;
    const char* expected;
  } cases[] = {
      {"1,M,5,5,100,,,|", "1,M,0,0,100,R1,Z1,TYT|", "1,M,5,5,100,R1,Z1,TYT|"},
      {"1,M,5,5,100,,,|2,S,9,9,100,,,|", "1,M,0,0,100,R1,Z1,TYT|", "1,M,5,5,100,R1,Z1,TYT|2,S,9,9,100,,,|"},
      // Old values are dropped where the previous list is shorter or lacks fields.
      {"1,M,5,5,100,,,|", "1,M,0,0|", "1,M,5,5,100,,,|"},
      {"1,M,5,5,100,,,|", "", "1,M,5,5,100,,,|"},
      // By position of the piece, not by the ordinal written in it.
      {"1,M,5,5,100,,,|2,S,9,9,100,,,|", "2,S,0,0,100,A,B,C|1,M,0,0,100,D,E,F|",
       "1,M,5,5,100,A,B,C|2,S,9,9,100,D,E,F|"},
      {"", "1,M,0,0,100,R1,Z1,TYT|", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CarryOverPointFields(c.fresh, c.previous), c.expected) << c.fresh;
}

TEST(ConnectionPointList, NormalizeDropsEmptyPieces) {
  EXPECT_EQ(NormalizePointList("a||b|"), "a|b|");
  EXPECT_EQ(NormalizePointList("a"), "a|");
  EXPECT_EQ(NormalizePointList("|"), "");
  EXPECT_EQ(NormalizePointList(""), "");
}

// Short entries are padded with empty strings to eight fields. The empty piece after "||" gives no
// entry, and the lowercase kind "s" is kept as written.
TEST(ConnectionPointList, SplitGivesEightFieldsPerEntry) {
  const auto e = SplitPointList("1,M,-5,7,100|2,s,1,2,80,R,Z,G||");
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0], (std::vector<std::string>{"1", "M", "-5", "7", "100", "", "", ""}));
  EXPECT_EQ(e[1], (std::vector<std::string>{"2", "s", "1", "2", "80", "R", "Z", "G"}));
}

}  // namespace
}  // namespace ravovev
