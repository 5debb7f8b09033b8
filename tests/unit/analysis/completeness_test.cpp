/*
 * Checks CheckCompleteness on point lists made by AnalyseJunction and on a hand-written one. The
 * tests expect 1 for an empty junction, an open socket, an open spigot of anything but the pull
 * lock, or two points of no joint pair or of different DNs, and 0 when every point is joined, is a
 * flange or tav end, carries a gasket entry or is a pull-lock spigot.
 */
#include <gtest/gtest.h>

#include "analysis_builders.h"
#include "junction/analysis.h"
#include "junction/completeness.h"

namespace ravovev {
namespace {

using test::Element;

// Name of the element whose spigots count as finished, passed to the check as given.
const std::string kPullLock = "NURO\xAEstop Zugsicherung PE-HD";

TEST(CheckCompleteness, OpenSocketsAndSpigotsLeaveAJunctionIncomplete) {
  struct Case {
    const char* what;
    std::vector<ElementRow> elements;
    int expected;
  } cases[] = {
      {"empty junction", {}, 1},
      {"only flanges", {Element("Schieber", "sf.dxf", "80", "", {{"F", 0, 0, "80"}, {"F", 400, 0, "80"}})}, 0},
      {"one open socket", {Element("Bogen", "bf.dxf", "100", "", {{"F", 0, 0, "100"}, {"M", 400, 0, "100"}})}, 1},
      {"socket joined to spigot",
       {Element("Bogen", "bf.dxf", "100", "", {{"M", 0, 0, "100"}}),
        Element("Rohr", "rf.dxf", "100", "", {{"S", 0, 0, "100"}})},
       0},
      {"flange joined to flange",
       {Element("Bogen", "bf.dxf", "80", "", {{"F", 0, 0, "80"}}),
        Element("Rohr", "rf.dxf", "80", "", {{"F", 0, 0, "80"}})},
       0},
      {"socket and pipe end of no joint pair",
       {Element("Bogen", "bf.dxf", "100", "", {{"M", 0, 0, "100"}}),
        Element("Rohr", "rf.dxf", "100", "", {{"H", 0, 0, "100"}})},
       1},
      {"socket and spigot of different DNs",
       {Element("Bogen", "bf.dxf", "100", "", {{"M", 0, 0, "100"}}),
        Element("Rohr", "rf.dxf", "80", "", {{"S", 0, 0, "80"}})},
       1},
      {"open tav end", {Element("Hydrant", "hf.dxf", "80", "", {{"C", 0, 0, "80"}})}, 0},
      {"open points carrying a gasket entry",
       {Element("Rohrende Guss", "rf.dxf", "100", "", {{"G", 0, 0, "100", "-"}, {"M", 9, 0, "100", "x"}})},
       0},
      {"open spigot of the PE-HD pull lock", {Element(kPullLock, "zf.dxf", "100(DA125)", "", {{"S", 0, 0, "100(DA125)"}})}, 0},
      {"open spigot of another element", {Element("Rohr", "rf.dxf", "100", "", {{"S", 0, 0, "100"}})}, 1},
      {"pull lock socket left open", {Element(kPullLock, "zf.dxf", "100", "", {{"M", 0, 0, "100"}})}, 1},
  };
  for (const Case& c : cases) {
    JunctionAnalysis tables;
    const ElementTable table = test::Table(c.elements);
    // The empty catalogue only changes sort numbers; the check is given just the point list, the
    // empty flag and this name.
    AnalyseJunction(table, {}, test::GermanGaskets(), tables);
    EXPECT_EQ(CheckCompleteness(tables.stgPunkten, table.Empty(), kPullLock), c.expected) << c.what;
  }
}

TEST(CheckCompleteness, ReadsThePointListAsGiven) {
  // Pull-lock spigots on either side of a row without gasket count as finished; rows
  // without any element number are skipped.
  StringGrid points;
  points.SetColCount(points_col::kCount);
  points.SetRowCount(4);
  const std::vector<std::vector<std::string>> rows = {
      {"1", "1", "0,0", kPullLock, "S", "100", "2", "1", "0,0", kPullLock, "S", "100", ""},
      {"", "1", "0,0", "Bogen", "M", "100", "", "", "", "", "", "", ""},
      {"3", "1", "5,0", "Bogen", "C", "100", "", "", "", "", "", "", ""},
  };
  // Rows 1 to 3 are filled; row 0, the heading, stays empty.
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < points_col::kCount; ++c) points.SetCell(c, r + 1, rows[r][c]);
  }
  EXPECT_EQ(CheckCompleteness(points, false, kPullLock), -1);
  // The same rows give 1 once the empty flag is set, and 1 again under another pull-lock name,
  // since the spigots on row 1 are then not recognised.
  EXPECT_EQ(CheckCompleteness(points, true, kPullLock), 1);
  EXPECT_EQ(CheckCompleteness(points, false, "NURO\xAEstop Pull-Lock PE-HD"), 1);
}

}  // namespace
}  // namespace ravovev
