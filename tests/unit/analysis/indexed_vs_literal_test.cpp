#include <gtest/gtest.h>

#include <random>

#include "analysis_builders.h"
#include "junction/analysis.h"
#include "literal_analysis.h"

namespace ravovev {
namespace {

using test::DataRows;
using test::Element;
using test::Point;

const std::vector<std::string> kCatalogue = {
    "bogen.txt;", "name;Bogen", "name;Bend", "bogen.txtend;", "schieber.txt;", "name;Schieber",
    "typ;100;Schieber;0;0;s", "schieber.txtend;", "name;Rohr", "name;NURO PEi-Stueck",
};

template <typename T>
const T& Pick(std::mt19937& random, const std::vector<T>& pool) {
  return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
}

// Several hundred elements whose points crowd onto a few spots, with every kind, DNs that
// differ only after the first word, pipe ends, empty names and symbol names that collide
// with gasket keys: the cases where a shortcut would part from the plain scan.
ElementTable GeneratedJunction(unsigned seed, int elements) {
  std::mt19937 random(seed);
  const std::vector<std::string> names = {"Bogen",      "Schieber", "Rohrende Guss", "Pipeend PVC",
                                          "NURO PEi-Stueck", "Rohr", "", "rohrende PE-HD"};
  const std::vector<std::string> dxf_names = {"bf.dxf", "sf.dxf", "rf.dxf", "", "100", "Tyton-Dichtung100"};
  const std::vector<std::string> variants = {"", "", "Handrad", "Kappe"};
  const std::vector<std::string> kinds = {"M", "S", "F", "C", "G", "P", "H", "STOPPEHD", "STOPPVC",
                                          "STOPGUSS", "B", "E", "MS", "M", "S", "M", "S"};
  const std::vector<std::string> dns = {"100", "100", "100(DA125)", "100(DA125) lang", "80", " 100", ""};
  const std::vector<std::string> gaskets = {"", "", "", "", "-", "Tyton-Dichtung", "eigen"};
  std::vector<ElementRow> rows;
  for (int e = 0; e < elements; ++e) {
    std::vector<Point> points(std::uniform_int_distribution<int>(0, 4)(random));
    for (Point& p : points) {
      p.kind = Pick(random, kinds);
      p.x = 100 * std::uniform_int_distribution<int>(0, 7)(random);
      p.y = -100 * std::uniform_int_distribution<int>(0, 7)(random);
      p.dn = Pick(random, dns);
      p.gasket = Pick(random, gaskets);
    }
    rows.push_back(Element(Pick(random, names), Pick(random, dxf_names), Pick(random, dns), Pick(random, variants),
                           points));
  }
  return test::Table(rows);
}

std::vector<std::string> WithHeadings(const StringGrid& grid) {
  std::vector<std::string> rows = DataRows(grid);
  std::string heading;
  for (int c = 0; c < grid.ColCount(); ++c) heading += (c ? "|" : "") + grid.Cell(c, 0);
  rows.insert(rows.begin(), heading);
  return rows;
}

TEST(IndexedAnalysis, EqualsThePlainScanOnGeneratedJunctions) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    JunctionAnalysis indexed;
    JunctionAnalysis literal;
    // Two runs on the same tables: the second must not see leftovers of the first.
    for (int size : {300, 120}) {
      const ElementTable junction = GeneratedJunction(seed * 7919 + size, size);
      AnalyseJunction(junction, kCatalogue, test::GermanGaskets(), indexed);
      test::LiteralAnalyseJunction(junction, kCatalogue, test::GermanGaskets(), literal);
      ASSERT_EQ(WithHeadings(indexed.stgList1), WithHeadings(literal.stgList1)) << "seed " << seed;
      ASSERT_EQ(WithHeadings(indexed.stgPunkten), WithHeadings(literal.stgPunkten)) << "seed " << seed;
      ASSERT_EQ(WithHeadings(indexed.stgSum), WithHeadings(literal.stgSum)) << "seed " << seed;
      // The generated junctions do have joints, replaced partners and gaskets to compare.
      ASSERT_GT(indexed.stgPunkten.RowCount(), 20);
      ASSERT_GT(indexed.stgSum.RowCount(), 5);
    }
  }
}

}  // namespace
}  // namespace ravovev
