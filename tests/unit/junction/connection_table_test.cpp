/*
 * Tests for building a connection table from element rows, marking which drawn points join, and
 * deriving the real positions of points and element centres from catalogue distances. Each row's
 * points text gives one table entry per piece. SetConnectionStates looks only at drawn
 * coordinates, kinds and DNs. ComputeRealPositions spreads real positions outward from the first
 * entry's element across joints. A randomized test checks both passes against plain pairwise
 * versions written here, and a last test checks the tab-separated dump.
 */
#include <gtest/gtest.h>

#include <random>

#include "junction/connection_kinds.h"
#include "junction/connection_table.h"
#include "test_support.h"
#include "util/numbers.h"

namespace ravovev {
namespace {

// Builds a row with the fixed name "Teil" and DN "100"; the catalogue text is a '|'-separated list
// of "ordinal/DN/x/y" pieces that CatalogueOffset reads.
ElementRow Row(std::string position, std::string placement, std::string points, std::string catalogue = "") {
  ElementRow row;
  row.name = "Teil";
  row.dn = "100";
  row.position = std::move(position);
  row.placement = std::move(placement);
  row.points = std::move(points);
  row.catalogue_points = std::move(catalogue);
  return row;
}

ElementTable Table(std::vector<ElementRow> rows) {
  ElementTable t;
  for (auto& r : rows) t.Append(std::move(r));
  return t;
}

TEST(ConnectionTable, BuildsOneEntryPerPointInRowOrder) {
  ElementRow a = Row("10,-20", "-1|270|0", "1,m,1,2,100(da125),R1,Z1,TYT|2,S,3,4,100,,,|", "1/100/0/0");
  a.name = "Schieber";
  a.dn = "100(DA125)";
  a.variant = "Handrad";
  ElementRow none = Row("abc", "", "");  // no points: its position is never read
  ElementRow b = Row("0,0", "", "1,F,7,8,80,,,|");
  // The row without points adds no entries, but it still counts as an element, so b's entry gets
  // id1 3.
  const ConnectionTable conn = BuildConnectionTable(Table({a, none, b}));
  ASSERT_EQ(conn.size(), 3u);
  const ConnectionPoint& p = conn[0];
  // The point text writes "m" and "da125", yet Kind and DN come out as "M" and "100(DA125)".
  EXPECT_EQ(p.Kind, "M");
  EXPECT_EQ(p.DN, "100(DA125)");
  EXPECT_EQ(p.Elemtyp, "Schieber");
  EXPECT_EQ(p.ElemDN, "100(DA125)");
  // id1 is the row's position in the table counted from 1, and id2 is the point's ordinal within
  // the row, so a's second point has id2 2.
  EXPECT_EQ(p.id1, 1);
  EXPECT_EQ(p.id2, 1);
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.y, 2);
  EXPECT_EQ(p.Centerx, 10);
  EXPECT_EQ(p.Centery, -20);
  EXPECT_EQ(p.State, kStateOpen);
  // Real positions stay kNotComputed until ComputeRealPositions runs.
  EXPECT_EQ(p.Realx, kNotComputed);
  EXPECT_EQ(p.PipeEnd, "R1");
  EXPECT_EQ(p.PullLock, "Z1");
  EXPECT_EQ(p.Gasket, "TYT");
  // From the placement "-1|270|0", ElemMirr is taken from the first field and ElemRot from the
  // second.
  EXPECT_EQ(p.ElemRot, 270);
  EXPECT_EQ(p.ElemMirr, -1);
  EXPECT_EQ(p.ElemMirrX, 1);  // "0" counts as 1
  EXPECT_EQ(p.ElemPlus, "Handrad");
  EXPECT_EQ(p.ElemPoints, "1/100/0/0");
  EXPECT_EQ(conn[1].id2, 2);
  EXPECT_EQ(conn[2].id1, 3);
  EXPECT_EQ(conn[2].ElemMirr, 1);
  EXPECT_EQ(conn[2].ElemMirrX, 1);
}

TEST(ConnectionTable, NonIntegerPositionRaisesConversionError) {
  for (const char* pos : {"12.5,0", "1,x", "7"}) {
    const ElementTable t = Table({Row(pos, "", "1,M,0,0,100,,,|")});
    try {
      (void)BuildConnectionTable(t);
      ADD_FAILURE() << pos;
    } catch (const ConversionError& e) {
      // The message quotes the first part that is not an integer: "12.5" for "12.5,0" and "x" for
      // "1,x". For "7" it quotes an empty string, because there is no second part.
      const std::string bad = std::string(pos) == "1,x" ? "x" : std::string(pos) == "7" ? "" : "12.5";
      EXPECT_EQ(std::string(e.what()), "'" + bad + "' is not a valid integer value");
    }
  }
}

// 1600 rows with two points each give 3200 entries. The last entry is row 1600's second point,
// whose drawn x is i = 1599.
TEST(ConnectionTable, HoldsMoreThanThreeThousandPoints) {
  std::vector<ElementRow> rows;
  for (int i = 0; i < 1600; ++i)
    rows.push_back(Row(std::to_string(i * 1000) + ",0", "", "1,M,0,0,100,,,|2,S," + std::to_string(i) + ",5,100,,,|"));
  const ConnectionTable conn = BuildConnectionTable(Table(rows));
  ASSERT_EQ(conn.size(), 3200u);
  EXPECT_EQ(conn.back().id1, 1600);
  EXPECT_EQ(conn.back().x, 1599);
}

// Each tuple becomes an entry with only kind, DN and drawn point set; states lists the expected
// state of each entry in the same order.
struct StateCase {
  const char* name;
  std::vector<std::tuple<const char*, const char*, int, int>> points;  // kind, dn, x, y
  std::vector<int> states;
};

// Only identical drawn points join. Exactly two at one spot get 1 when SnapCompatible accepts them
// (M with S, F with F here) and 2 otherwise. Three or more at one spot all get 2. A point without
// a partner keeps its default, 0 here, even at 1 mm distance.
TEST(ConnectionTable, StatesFromExactCoincidence) {
  const StateCase cases[] = {
      {"socket and spigot join", {{"M", "100", 0, 0}, {"S", "100", 0, 0}}, {1, 1}},
      {"socket on socket", {{"M", "100", 0, 0}, {"M", "100", 0, 0}}, {2, 2}},
      {"different DN", {{"M", "100", 0, 0}, {"S", "80", 0, 0}}, {2, 2}},
      {"three at one spot", {{"M", "100", 5, 5}, {"S", "100", 5, 5}, {"S", "100", 5, 5}}, {2, 2, 2}},
      {"one millimetre apart", {{"M", "100", 0, 0}, {"S", "100", 1, 0}}, {0, 0}},
      {"pairs apart", {{"M", "100", 0, 0}, {"F", "80", 9, 9}, {"S", "100", 0, 0}, {"F", "80", 9, 9}, {"G", "80", 3, 3}},
       {1, 1, 1, 1, 0}},
  };
  for (const auto& c : cases) {
    ConnectionTable conn;
    for (const auto& [kind, dn, x, y] : c.points) {
      ConnectionPoint p;
      p.Kind = kind;
      p.DN = dn;
      p.x = x;
      p.y = y;
      conn.push_back(p);
    }
    SetConnectionStates(conn);
    std::vector<int> states;
    for (const auto& p : conn) states.push_back(p.State);
    EXPECT_EQ(states, c.states) << c.name;
  }
}

// A chain: element 1 (reference) - element 2 - element 3 (turned 90 degrees), element 4
// alone. The symbols are not to scale: the drawn points coincide, the catalogue
// distances are larger.
ElementTable Chain() {
  // Element 2's first point is drawn on element 1's second point at (100, 0), and element 3's
  // first point on element 2's second point at (300, 0). Element 4 shares no drawn point with any
  // other element.
  return Table({
      Row("0,0", "1|0|1", "1,S,-100,0,100,,,|2,S,100,0,100,,,|", "1/100/-150/0|2/100/150/0"),
      Row("200,0", "1|0|1", "1,M,100,0,100,,,|2,M,300,0,100,,,|", "1/100/-500/0|2/100/500/0"),
      Row("300,-100", "1|90|1", "1,S,300,0,100,,,|2,S,300,-200,100,,,|", "1/100/-100/0|2/100/100/0"),
      Row("5000,5000", "1|0|1", "1,M,5000,5000,100,,,|", "1/100/40/0"),
  });
}

// Element 1's real points are its centre (0, 0) plus the offsets -150 and 150. Element 2's point 1
// takes (150, 0) from its partner, so its centre is 150 - (-500) = 650 and its point 2 is 650 +
// 500 = 1150. Element 3's point 1 lands on (1150, 0), so its centre is that point minus the turned
// offset (0, 100). Element 4 is never reached.
TEST(RealPositions, ChainIsPlacedByCatalogueDistances) {
  ConnectionTable conn = BuildConnectionTable(Chain());
  ComputeRealPositions(conn);
  struct Expect {
    std::int64_t rcx, rcy, rx, ry;
  } expected[] = {
      {0, 0, -150, 0},       {0, 0, 150, 0},           // reference element at its drawn position
      {650, 0, 150, 0},      {650, 0, 1150, 0},        // catalogue point 1 on the partner's real point
      {1150, -100, 1150, 0}, {1150, -100, 1150, -200},  // turned: (-100, 0) becomes (0, 100)
      {kNotComputed, kNotComputed, kNotComputed, kNotComputed},
  };
  ASSERT_EQ(conn.size(), std::size(expected));
  for (std::size_t i = 0; i < conn.size(); ++i) {
    EXPECT_EQ(conn[i].RealCenterx, expected[i].rcx) << i;
    EXPECT_EQ(conn[i].RealCentery, expected[i].rcy) << i;
    EXPECT_EQ(conn[i].Realx, expected[i].rx) << i;
    EXPECT_EQ(conn[i].Realy, expected[i].ry) << i;
  }
}

// The offset of piece id2 is mirrored in y by ElemMirr and in x by ElemMirrX, then turned
// clockwise by ElemRot, so (150, 20) turned 90 gives (20, -150). A missing piece gives (0, 0), and
// a comma inside a number is read as a decimal point, so "12,5" is 12.5.
TEST(RealPositions, CatalogueOffsetMirrorsTurnsAndRoundsTiesToEven) {
  struct Case {
    const char* points;
    int id2, rot, mirr, mirr_x;
    double x, y;
  } cases[] = {
      {"1/80/150/0|2/80/-150/0", 2, 0, 1, 1, -150, 0},
      {"1/80/150/20", 1, 0, -1, 1, 150, -20},
      {"1/80/150/20", 1, 0, 1, -1, -150, 20},
      {"1/80/150/20", 1, 90, 1, 1, 20, -150},
      {"1/80/150/20", 2, 0, 1, 1, 0, 0},   // no such piece
      {"1/80/12,5/-7.5", 1, 0, 1, 1, 12.5, -7.5},
  };
  for (const auto& c : cases) {
    ConnectionPoint p;
    p.ElemPoints = c.points;
    p.id2 = c.id2;
    p.ElemRot = c.rot;
    p.ElemMirr = c.mirr;
    p.ElemMirrX = c.mirr_x;
    const PlanePoint o = CatalogueOffset(p);
    EXPECT_NEAR(o.x, c.x, 1e-9) << c.points;
    EXPECT_NEAR(o.y, c.y, 1e-9) << c.points;
  }
  // Offsets of 12.5 and -7.5 are placed at 12 and -8.
  ConnectionTable conn(1);
  conn[0].id1 = 4;
  conn[0].id2 = 1;
  conn[0].ElemPoints = "1/80/12.5/-7.5";
  // PlaceElement sets every entry with id1 4 from the given centre plus its rounded offset: 100 +
  // 12 and 100 - 8.
  PlaceElement(conn, 4, 100, 100);
  EXPECT_EQ(conn[0].Realx, 112);
  EXPECT_EQ(conn[0].Realy, 92);
}

// The definitions as stated, pair by pair, without any indexing: the reference the
// scaled passes must match exactly.
void ReferenceStates(ConnectionTable& conn) {
  // For each entry, collects every other entry at the same drawn point. Exactly one partner sets
  // both entries to 1 or 2 by SnapCompatible, two or more set all of them to 2, and none leaves
  // the state as it was.
  for (std::size_t i = 0; i < conn.size(); ++i) {
    std::vector<std::size_t> same;
    for (std::size_t j = 0; j < conn.size(); ++j)
      if (j != i && conn[j].x == conn[i].x && conn[j].y == conn[i].y) same.push_back(j);
    if (same.size() == 1) {
      const int s = SnapCompatible(conn[i].Kind, conn[i].DN, conn[same[0]].Kind, conn[same[0]].DN) ? 1 : 2;
      conn[i].State = conn[same[0]].State = s;
    } else if (same.size() >= 2) {
      conn[i].State = 2;
      for (std::size_t j : same) conn[j].State = 2;
    }
  }
}

// Places every entry of element n at centre (cx, cy) plus its catalogue offset rounded half to
// even, overwriting any real point already set.
void ReferencePlace(ConnectionTable& conn, std::int64_t n, std::int64_t cx, std::int64_t cy) {
  for (auto& p : conn) {
    if (p.id1 != n) continue;
    const PlanePoint o = CatalogueOffset(p);
    p.Realx = cx + static_cast<std::int64_t>(RoundHalfEven(o.x));
    p.Realy = cy + static_cast<std::int64_t>(RoundHalfEven(o.y));
  }
}

// Real positions by repeated sweeps. Everything is reset, and the first entry's element is fixed
// at its drawn centre. Each round then copies real points to unset entries drawn at the same spot.
// Each entry that now has a real point but no centre derives the centre by subtracting its rounded
// offset and places its whole element. conn.size() rounds are enough, because every round that
// changes anything reaches at least one more element.
void ReferenceRealPositions(ConnectionTable& conn) {
  for (auto& p : conn) p.Realx = p.Realy = p.RealCenterx = p.RealCentery = kNotComputed;
  if (conn.empty()) return;
  for (auto& p : conn) {
    if (p.id1 == conn[0].id1) {
      p.RealCenterx = p.Centerx;
      p.RealCentery = p.Centery;
    }
  }
  ReferencePlace(conn, conn[0].id1, conn[0].RealCenterx, conn[0].RealCentery);
  for (std::size_t round = 0; round < conn.size(); ++round) {
    for (auto& e : conn)
      for (auto& f : conn)
        if (f.x == e.x && f.y == e.y && f.Realx == kNotComputed) {
          // e runs in table order and f also takes an unset e's value, which leaves it unset; so
          // the first computed entry at a spot, in table order, supplies the value.
          f.Realx = e.Realx;
          f.Realy = e.Realy;
        }
    for (auto& e : conn) {
      // Sibling entries placed by ReferencePlace still have no RealCenterx, so they pass here too;
      // they derive the same centre and place the element again with the same values.
      if (e.RealCenterx != kNotComputed || e.Realx == kNotComputed) continue;
      const PlanePoint o = CatalogueOffset(e);
      e.RealCenterx = e.Realx - static_cast<std::int64_t>(RoundHalfEven(o.x));
      e.RealCentery = e.Realy - static_cast<std::int64_t>(RoundHalfEven(o.y));
      ReferencePlace(conn, e.id1, e.RealCenterx, e.RealCentery);
    }
  }
}

// Compares the real passes with the pairwise ones on 25 random junctions from a fixed seed, so any
// failure repeats. M and S appear twice in kinds to make fitting pairs common.
TEST(ConnectionTable, ScaledPassesEqualThePairwiseDefinitionOnRandomJunctions) {
  std::mt19937 rng(20240611);
  const char* kinds[] = {"M", "S", "M", "S", "F", "G", "B", "P", "STOPPEHD", "H", "E"};
  const char* dns[] = {"100", "100", "100", "80"};
  const int angles[] = {0, 90, 180, -90, 30, 45, 270};
  int all_computed = 0, all_entries = 0;
  for (int trial = 0; trial < 25; ++trial) {
    std::vector<ElementRow> rows;
    struct Spot {
      int x, y;
      std::string kind, dn;
      int uses;
    };
    std::vector<Spot> spots;  // points placed so far
    const int elements = 10 + static_cast<int>(rng() % 60);
    for (int e = 0; e < elements; ++e) {
      std::string points, catalogue;
      const int count = 1 + static_cast<int>(rng() % 4);
      for (int k = 1; k <= count; ++k) {
        // Most elements attach to a free point already there, mostly with a fitting
        // kind; some land on a joined point (three at one spot); the rest stand free.
        Spot at{static_cast<int>(rng() % 200) * 10, static_cast<int>(rng() % 200) * 10, kinds[rng() % std::size(kinds)],
                dns[rng() % std::size(dns)], 1};
        const unsigned roll = static_cast<unsigned>(rng() % 100);
        // A row's first point attaches with a 90 % chance, later points with 8 %. Up to eight
        // retries look for a spot used only once. If none is found, the point still joins when
        // roll is below 5, putting three or more at one spot; otherwise it stands free at its
        // random coordinates.
        if (!spots.empty() && roll < (k == 1 ? 90u : 8u)) {
          std::size_t pick = rng() % spots.size();
          for (int retry = 0; retry < 8 && spots[pick].uses != 1; ++retry) pick = rng() % spots.size();
          Spot& partner = spots[pick];
          if (partner.uses == 1 || roll < 5) {
            ++partner.uses;
            at.uses = 0;  // not a new spot
            at.x = partner.x;
            at.y = partner.y;
            // Three times in four, the joining point takes the partner's DN and kind S for an M
            // partner, M for any other.
            if (rng() % 4 != 0) {
              at.kind = partner.kind == "M" ? "S" : "M";
              at.dn = partner.dn;
            }
          }
        }
        if (at.uses == 1) spots.push_back(at);
        points += std::to_string(k) + "," + at.kind + "," + std::to_string(at.x) + "," + std::to_string(at.y) + "," +
                  at.dn + ",,,|";
        // One point in five gets no catalogue piece, so its offset is (0, 0). Every x offset ends
        // in ".5", so half-to-even rounding is exercised on placement.
        if (rng() % 5 != 0) {
          if (!catalogue.empty()) catalogue += "|";
          catalogue += std::to_string(k) + "/100/" + std::to_string(static_cast<int>(rng() % 801) - 400) + ".5/" +
                       std::to_string(static_cast<int>(rng() % 801) - 400);
        }
      }
      // Mirror signs and an angle are chosen at random; 30 and 45 degrees give offsets that are
      // not whole.
      const std::string placement = std::string(rng() % 2 ? "-1" : "1") + "|" +
                                    std::to_string(angles[rng() % std::size(angles)]) + "|" + (rng() % 2 ? "-1" : "1");
      rows.push_back(Row(std::to_string(static_cast<int>(rng() % 1000)) + "," + std::to_string(static_cast<int>(rng() % 1000)),
                         placement, points, catalogue));
    }
    // Both passes start from copies of one built table, so any difference comes from the passes
    // themselves.
    const ConnectionTable built = BuildConnectionTable(Table(rows));
    ConnectionTable fast = built, slow = built;
    SetConnectionStates(fast);
    ComputeRealPositions(fast);
    ReferenceStates(slow);
    ReferenceRealPositions(slow);
    int joined = 0, conflicts = 0, computed = 0;
    for (std::size_t i = 0; i < fast.size(); ++i) {
      ASSERT_EQ(fast[i].State, slow[i].State) << "trial " << trial << " entry " << i;
      ASSERT_EQ(fast[i].Realx, slow[i].Realx) << "trial " << trial << " entry " << i;
      ASSERT_EQ(fast[i].Realy, slow[i].Realy) << "trial " << trial << " entry " << i;
      ASSERT_EQ(fast[i].RealCenterx, slow[i].RealCenterx) << "trial " << trial << " entry " << i;
      ASSERT_EQ(fast[i].RealCentery, slow[i].RealCentery) << "trial " << trial << " entry " << i;
      joined += fast[i].State == 1;
      conflicts += fast[i].State == 2;
      computed += fast[i].Realx != kNotComputed;
    }
    // The junction must exercise every case, or the comparison proves little.
    EXPECT_GT(joined, 0) << trial;
    EXPECT_GT(conflicts, 0) << trial;
    all_computed += computed;
    all_entries += static_cast<int>(fast.size());
  }
  // Most points must have been reached through joints, or the comparison proves little.
  EXPECT_GT(all_computed, all_entries / 2);
}

// The dump goes to connlist.txt in the given folder, with fields separated by tabs and lines ended
// by CRLF. Its first line is element 1's first point from the chain. The last line is element 4,
// whose real fields print kNotComputed as -10000000.
TEST(ConnectionTable, DumpHasHeaderAndOneTabbedLinePerEntry) {
  ConnectionTable conn = BuildConnectionTable(Chain());
  ComputeRealPositions(conn);
  const auto dir = test::MakeScratchDir("connlist");
  ASSERT_TRUE(WriteConnectionDump(dir.string() + "/", conn));
  const std::string text = test::ReadBytes(dir / "connlist.txt");
  const std::string header =
      "Elemtyp\tElemDN\tid1\tid2\tDN\tElemMirr\tElemRot\tElemPlus\tCenterx\tCentery\tx\ty\tRealCenterx\t"
      "RealCentery\tRealx\tRealy\r\n";
  ASSERT_EQ(text.substr(0, header.size()), header);
  const std::string first = "Teil\t100\t1\t1\t100\t1\t0\t\t0\t0\t-100\t0\t0\t0\t-150\t0\r\n";
  EXPECT_EQ(text.substr(header.size(), first.size()), first);
  const std::string last = "Teil\t100\t4\t1\t100\t1\t0\t\t5000\t5000\t5000\t5000\t-10000000\t-10000000\t-10000000\t-10000000\r\n";
  ASSERT_GE(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
  // A folder that does not exist makes the write return false instead of throwing.
  EXPECT_FALSE(WriteConnectionDump(dir.string() + "/missing/", conn));
}

}  // namespace
}  // namespace ravovev
