/*
 * Checks how SymbolLibrary indexes and serves the blocks of a symbol library held as lines, where
 * each block starts at a header line naming a DXF file. Lookups compare names in upper case, and
 * of two blocks with the same name the later one is found. BlockLines yields the lines from a
 * range's first up to but not including its last. The block with no following header ends at last
 * = line count - 1. Most tests share one library loaded from the catalogue program directory; two
 * build small libraries of their own.
 */
#include <gtest/gtest.h>

#include <optional>

#include "catalogue/symbol_library.h"
#include "catalogue_fixture.h"

namespace ravovev {
namespace {

// Kept in a function-local static, so it is loaded on the first call and every test reads the same
// const library.
const SymbolLibrary& Fixture() {
  static const SymbolLibrary library = SymbolLibrary::LoadFromProgramDir(test::CatalogueProgramDir());
  return library;
}

// A header's last line is the line before the next header: QZ-080F.DXF at 1 ends at 5 because the
// next header sits at 6. The final block has no next header, so only has_last is checked for it.
TEST(SymbolLibrary, BlockIndexIsBuiltInOneWalk) {
  struct Expected {
    const char* name;
    std::size_t first, last;
    bool has_last;
  } expected[] = {
      {"QZ-080F.DXF", 1, 5, true},         {"QZ-100080F.DXF", 6, 10, true}, {"GERO-MS-080F.DXF", 11, 16, true},
      {"GERO-MS-100F.DXF", 17, 21, true},  {"GERO-MS-100DA125F.DXF", 22, 27, true},
      {"XQ-DN100F.DXF", 28, 34, true},     {"QZ-080F.DXF", 35, 40, true},   {"KAPPE-080F.DXF", 41, 44, true},
      {"STOPFEN-080F.DXF", 45, 0, false},
  };
  const auto& index = Fixture().BlockIndex();
  ASSERT_EQ(index.size(), std::size(expected));
  for (std::size_t k = 0; k < index.size(); ++k) {
    EXPECT_EQ(index[k].name, expected[k].name) << k;
    EXPECT_EQ(index[k].first, expected[k].first) << k;
    EXPECT_EQ(index[k].has_last, expected[k].has_last) << k;
    if (expected[k].has_last) {
      EXPECT_EQ(index[k].last, expected[k].last) << k;
    }
  }
}

// Names must match whole after upper-casing, so a missing suffix or a trailing space finds
// nothing.
TEST(SymbolLibrary, FindBlockComparesInUpperCaseAndTheLaterBlockWins) {
  const std::size_t line_count = Fixture().lbDXFDatas().size();
  struct Case {
    std::string name;
    std::optional<BlockRange> range;
  } cases[] = {
      {"xq-dn100f.dxf", BlockRange{28, 34}},
      {"XQ-DN100F.DXF", BlockRange{28, 34}},
      {"gero-ms-080f.dxf", BlockRange{11, 16}},
      {"qz-080f.dxf", BlockRange{35, 40}},  // two blocks of this name: the later one
      {"stopfen-080f.dxf", BlockRange{45, line_count - 1}},
      {"qz-080", std::nullopt},
      {"qz-080f.dxf ", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Fixture().FindBlock(c.name), c.range) << c.name;

  EXPECT_TRUE(Fixture().HasBlock("QZ-100080f.dxf"));
  EXPECT_FALSE(Fixture().HasBlock("gero-ms-080ef.dxf"));
  EXPECT_FALSE(Fixture().HasBlock(""));
}

TEST(SymbolLibrary, BlockLinesNeverIncludeTheLineLast) {
  auto xq = Fixture().BlockLines(*Fixture().FindBlock("xq-dn100f.dxf"));
  std::vector<std::string> got(xq.begin(), xq.end());
  EXPECT_EQ(got, (std::vector<std::string>{"XQ-DN100F.DXF", "LINE;NUROEGY;-100.0;0.0;0;100.0;0.0;0",
                                           "ARC;NUROEGY;0;0;0;40;0;180", "CIRCLE;NUROEGY;0;0;0;15",
                                           "POINT;NURO-MUFFE-DN100;-150.0;0.0;0",
                                           "POINT;NURO-SPITZE-DN100;150.0;0.0;0"}));

  // The last block runs to the library's end: every entity row, the first of the two
  // closing empty lines, but not the final line.
  auto last = Fixture().BlockLines(*Fixture().FindBlock("stopfen-080f.dxf"));
  got.assign(last.begin(), last.end());
  EXPECT_EQ(got, (std::vector<std::string>{"stopfen-080f.dxf", "LINE;NUROEGY;0;-50;0;0;50;0",
                                           "POINT;NURO-SPITZE-DN80;0;0;0", ""}));
}

TEST(SymbolLibrary, HeaderDirectlyAfterHeaderGivesAnEmptyBlock) {
  // A block at line 0 whose next header follows at once must not be read as
  // reaching to the end of the library.
  SymbolLibrary library({"A.DXF", "B.DXF", "LINE;L;0;0;0;1;1;0", ""});
  auto a = library.FindBlock("a.dxf");
  ASSERT_TRUE(a.has_value());
  // A's last line is the one before B's header, 0, so its range is {0, 0} and holds no lines, not
  // even its header.
  EXPECT_EQ(*a, (BlockRange{0, 0}));
  EXPECT_TRUE(library.BlockLines(*a).empty());
  auto b = library.BlockLines(*library.FindBlock("b.dxf"));
  EXPECT_EQ(std::vector<std::string>(b.begin(), b.end()), (std::vector<std::string>{"B.DXF", "LINE;L;0;0;0;1;1;0"}));
}

// Each block takes three lines, so block k's header sits at 3(k - 1). BLK1100F.DXF starts at 3297
// and the next header is at 3300, so last is 3299 and the block yields the header and its circle
// row.
TEST(SymbolLibrary, LibrariesBeyondAThousandBlocksKeepEveryBlock) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 1200; ++k) {
    lines.push_back("blk" + std::to_string(k) + "f.dxf");
    lines.push_back("CIRCLE;NUROEGY;0;0;0;" + std::to_string(k));
    lines.push_back("");
  }
  SymbolLibrary library(lines);
  ASSERT_EQ(library.BlockIndex().size(), 1200u);
  auto block = library.FindBlock("BLK1100F.DXF");
  ASSERT_TRUE(block.has_value());
  auto rows = library.BlockLines(*block);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], "CIRCLE;NUROEGY;0;0;0;1100");
}

}  // namespace
}  // namespace ravovev
