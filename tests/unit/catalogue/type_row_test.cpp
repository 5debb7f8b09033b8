/*
 * Table-driven checks of the helpers that read catalogue type rows: splitting DN labels, spotting
 * a front view, recognising a language's type-row keyword and parsing point lists.
 */
#include <gtest/gtest.h>

#include "catalogue/type_row.h"
#include "util/numbers.h"

namespace ravovev {
namespace {

// Parts are split at '/' and trimmed. A bracketed remark is kept apart from its diameter even
// without the closing bracket, and an empty label gives no parts.
TEST(TypeRow, SplitDnLabelIntoDiametersAndRemarks) {
  struct Case {
    const char* label;
    std::vector<DnLabelPart> parts;
  } cases[] = {
      {"80", {{"80", ""}}},
      {"100/80", {{"100", ""}, {"80", ""}}},
      {"100/100(DA125)", {{"100", ""}, {"100", "DA125"}}},
      {"80 (DA90)", {{"80", "DA90"}}},
      {" 150 (DA180)/ 150", {{"150", "DA180"}, {"150", ""}}},
      {"100(DA125", {{"100", "DA125"}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitDnLabel(c.label), c.parts) << c.label;
}

// Only an entry that is exactly lower-case f among the first four '|'-separated entries counts, so
// 't|l|r|t|f' has none.
TEST(TypeRow, FrontViewIsOneOfTheFirstFourLetters) {
  struct Case {
    const char* views;
    bool front;
  } cases[] = {{"f", true},       {"t|f", true},       {"t|l|r|f", true}, {"t|l|r|t|f", false},
               {"F", false},      {"", false},         {"ft", false},     {"t", false}};
  for (const auto& c : cases) EXPECT_EQ(HasFrontView(c.views), c.front) << c.views;
}

// Language 0 takes 'typ' and language 1 'entyp' as the whole first field; a leading '*' stops the
// line counting.
TEST(TypeRow, TypeRowKeywordPerLanguage) {
  struct Case {
    const char* line;
    int language;
    bool is_row;
  } cases[] = {
      {"typ;16;80;0;0;qz-080;nuroplus;f;", 0, true},   {"entyp;16;80;0;0;qz-080;nuroplus;f;", 1, true},
      {"typ;16;80;0;0;qz-080;nuroplus;f;", 1, false},  {"entyp;16;80;0;0;qz-080;nuroplus;f;", 0, false},
      {"*typ;16;80;0;0;qz-080;nuroplus;f;", 0, false}, {"*entyp;16;80;0;0;qz-080;nuroplus;f;", 1, false},
      {"typ", 0, true},                                {"typ2;16", 0, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsTypeRowOf(c.line, c.language), c.is_row) << c.line << " " << c.language;
}

// Entries are number/DN/x/y joined by '|'. Empty entries are skipped, a missing y reads as 0, and
// a decimal comma is accepted: -3,5 gives -3.5.
TEST(TypeRow, ParseCataloguePointList) {
  struct Case {
    const char* list;
    std::vector<CataloguePoint> points;
  } cases[] = {
      {"1/80/150/0|2/80/-150/0", {{1, "80", 150, 0}, {2, "80", -150, 0}}},
      {"1/100/12.5/-3,5|", {{1, "100", 12.5, -3.5}}},
      {"|1/100/160", {{1, "100", 160, 0}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCataloguePoints(c.list), c.points) << c.list;
  EXPECT_THROW(ParseCataloguePoints("1/80/1,2,3/0"), ConversionError);
  EXPECT_THROW(ParseCataloguePoints("1-/80/0/0"), ConversionError);
}

}  // namespace
}  // namespace ravovev
