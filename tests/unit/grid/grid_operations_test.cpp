/*
 * Tests the grid helpers on StringGrid tables whose row 0 is a heading: building sort keys from a
 * field list, sorting whole rows stably, clearing, removing empty rows and fitting column widths
 * through a supplied text measure. MakeGrid fills the heading with h0, h1, ... and puts the data
 * rows below it, and Column reads one column back without the heading, so expectations can be
 * written as plain lists.
 */
#include "grid/grid_operations.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "grid/string_grid.h"

namespace ravovev {
namespace {

// A grid with the heading row {"h0", "h1", ...} and the given data rows.
StringGrid MakeGrid(int columns, const std::vector<std::vector<std::string>>& rows) {
  StringGrid grid(columns, 1 + static_cast<int>(rows.size()), 1);
  for (int c = 0; c < columns; ++c) grid.SetCell(c, 0, "h" + std::to_string(c));
  for (std::size_t r = 0; r < rows.size(); ++r) grid.SetRow(static_cast<int>(r) + 1, rows[r]);
  return grid;
}

std::vector<std::string> Column(const StringGrid& grid, int column) {
  std::vector<std::string> values;
  for (int r = 1; r < grid.RowCount(); ++r) values.push_back(grid.Cell(column, r));
  return values;
}

TEST(GridSortKey, BuildsKeysFromTheFieldsInOrder) {
  struct Case {
    std::string cell4;
    std::string cell1;
    std::string sort_keys;
    std::string key;
  };
  // A key list such as 4S;1 is split at ';' and the digits of each field name a column; with S the
  // cell's digits up to the first '.' are read as a 32-bit number and padded with zeros to 8
  // characters, so 9 gives 00000009, while without S the cell text is used as it is, and the
  // pieces are joined in field order.
  const std::vector<Case> cases = {
      {"9", "x", "4S", "00000009"},
      {"1000", "x", "4S", "00001000"},
      {"", "x", "4S", "00000000"},
      {"Typ 12", "x", "4S", "00000012"},       // only the digits count
      {"12.7", "x", "4S", "00000012"},         // cut at the first '.'
      {"12,7", "x", "4S", "00000127"},         // ',' is no cut
      {"-5", "x", "4S", "000000-5"},           // minus kept, then padded
      {"123456789012", "x", "4S", "00000000"}, // beyond 32 bits: no number
      {"123456789", "x", "4S", "12345678"},    // longer than 8: first 8 kept
      {"-", "x", "4S", "00000000"},            // no digits at all
      {"7", "abc", "1", "abc"},                // text field: the cell as is
      {"7", "abc", "4S;1", "00000007abc"},
      {"7", "abc", "1;4S", "abc00000007"},
      {"7", "abc", "col 1", "abc"},            // other characters ignored
      {"7", "abc", "-1", ""},                  // no such column
      {"7", "abc", "4S;;1", "00000007abc"},    // empty field contributes nothing
      {"7", "abc", "", ""},
  };
  for (const Case& c : cases) {
    // Only row 1 exists, holding cell1 in column 1 and cell4 in column 4 of six columns.
    StringGrid grid = MakeGrid(6, {{"", c.cell1, "", "", c.cell4, ""}});
    EXPECT_EQ(GridSortKey(grid, 1, c.sort_keys), c.key) << c.sort_keys << " on '" << c.cell4 << "'";
  }
}

TEST(SortGrid, OrdersNumericKeysAndKeepsEqualKeysInPlace) {
  struct Case {
    std::vector<std::string> sort_numbers;  // column 4
    std::string sort_keys;
    std::string direction;
    std::vector<std::string> expected_ids;  // column 0 after sorting
  };
  // Direction e sorts ascending and d descending; the ids r0, r1, ... record where each row
  // started, so the numbers 1000, 9, 10 under 4S come out as r1, r2, r0.
  const std::vector<Case> cases = {
      {{"1000", "9", "10"}, "4S", "e", {"r1", "r2", "r0"}},          // 9, 10, 1000
      {{"5", "3", "5", "3", "5"}, "4S", "e", {"r1", "r3", "r0", "r2", "r4"}},  // stable
      {{"", "1000", "", "7"}, "4S", "e", {"r0", "r2", "r3", "r1"}},  // empty rows first
      {{"1000", "9", "10"}, "4", "e", {"r2", "r0", "r1"}},           // as text: "10" < "1000" < "9"
      {{"1", "3", "2", "3"}, "4S", "d", {"r1", "r3", "r2", "r0"}},   // descending, still stable
  };
  for (const Case& c : cases) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < c.sort_numbers.size(); ++i)
      rows.push_back({"r" + std::to_string(i), "n", "dn", "id", c.sort_numbers[i]});
    StringGrid grid = MakeGrid(5, rows);
    SortGrid(grid, c.sort_keys, c.direction);
    EXPECT_EQ(Column(grid, 0), c.expected_ids) << c.sort_keys << " " << c.direction;
    EXPECT_EQ(grid.Cell(0, 0), "h0");  // heading stays
    // every row moved as a whole
    for (int r = 1; r < grid.RowCount(); ++r) {
      // The id in column 0 leads back to the input row, whose number must have moved along with
      // it.
      std::size_t original = std::stoul(grid.Cell(0, r).substr(1));
      EXPECT_EQ(grid.Cell(4, r), c.sort_numbers[original]);
    }
  }
}

TEST(SortGrid, ComparesKeysAsBytesWithCodePageLettersAfterAscii) {
  // The first row starts with a byte above 0x7F and must sort last, after zebra.
  StringGrid grid = MakeGrid(2, {{"\xE4rger", "a"}, {"zebra", "b"}, {"Apfel", "c"}});
  SortGrid(grid, "0", "e");
  EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"c", "b", "a"}));
}

// The neighbour-swapping sort the ordering must match, row for row.
std::vector<std::string> BubbleOrder(std::vector<std::pair<std::string, std::string>> keyed, bool ascending) {
  const std::size_t n = keyed.size();
  for (std::size_t pass = 1; pass < n; ++pass)
    for (std::size_t i = 0; i + pass < n; ++i) {
      bool swap = ascending ? keyed[i + 1].first < keyed[i].first : keyed[i + 1].first > keyed[i].first;
      if (swap) std::swap(keyed[i], keyed[i + 1]);
    }
  std::vector<std::string> ids;
  for (auto& k : keyed) ids.push_back(k.second);
  return ids;
}

TEST(SortGrid, MatchesABubbleSortOnRandomTablesWithManyEqualKeys) {
  std::mt19937 random(42);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::pair<std::string, std::string>> keyed;
    int n = 1 + static_cast<int>(random() % 60);
    for (int i = 0; i < n; ++i) {
      // About one row in five gets an empty number and the rest one of 0, 100, ..., 700, with
      // three possible names, so equal keys are common.
      std::string number = random() % 5 == 0 ? "" : std::to_string(random() % 8 * 100);
      std::string name = std::string(1, static_cast<char>('a' + random() % 3));
      rows.push_back({"r" + std::to_string(i), name, "", "", number});
      keyed.push_back({"", "r" + std::to_string(i)});
    }
    StringGrid grid = MakeGrid(5, rows);
    // Keys are taken from the unsorted grid, row i + 1 for entry i, before SortGrid reorders it.
    for (int i = 0; i < n; ++i) keyed[static_cast<std::size_t>(i)].first = GridSortKey(grid, i + 1, "4S;1");
    bool ascending = round % 2 == 0;
    SortGrid(grid, "4S;1", ascending ? "e" : "d");
    EXPECT_EQ(Column(grid, 0), BubbleOrder(keyed, ascending)) << "round " << round;
  }
}

TEST(ClearGrid, LeavesTheHeadingAndOneEmptyDataRow) {
  struct Case {
    int data_rows;
  };
  for (Case c : {Case{0}, Case{1}, Case{4}}) {
    std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(c.data_rows), {"a", "b", "c"});
    StringGrid grid = MakeGrid(3, rows);
    ClearGrid(grid);
    ASSERT_EQ(grid.RowCount(), 2) << c.data_rows;
    EXPECT_EQ(grid.Row(0), (std::vector<std::string>{"h0", "h1", "h2"}));
    EXPECT_EQ(grid.Row(1), (std::vector<std::string>{"", "", ""}));
    // rows added afterwards are empty too: nothing of the old content comes back
    grid.SetRowCount(4);
    EXPECT_EQ(grid.Row(3), (std::vector<std::string>{"", "", ""}));
  }
}

TEST(RemoveEmptyRows, KeepsNonEmptyRowsInOrder) {
  struct Case {
    std::vector<std::string> column1;  // one row per entry; "" means an all-empty row
    std::vector<std::string> expected;
    int expected_row_count;
  };
  // All empty data rows are removed unless the grid has a single data row, which stays even when
  // empty; three empty rows leave only the heading, a row count of 1.
  const std::vector<Case> cases = {
      {{"a", "", "b"}, {"a", "b"}, 3},
      {{"", "", "a", "", "b", ""}, {"a", "b"}, 3},
      {{"", "", ""}, {}, 1},  // only the heading stays
      {{""}, {""}, 2},        // a single data row is left alone
      {{"a", "b"}, {"a", "b"}, 3},
  };
  for (const Case& c : cases) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& v : c.column1) rows.push_back({"", v, ""});
    StringGrid grid = MakeGrid(3, rows);
    RemoveEmptyRows(grid);
    EXPECT_EQ(grid.RowCount(), c.expected_row_count);
    EXPECT_EQ(Column(grid, 1), c.expected);
    EXPECT_EQ(grid.Cell(1, 0), "h1");
  }
}

TEST(RemoveEmptyRows, ARowWithTextInAnyColumnIsKept) {
  // A row counts as empty only if every column is empty, so text in the last or the first column
  // keeps it.
  StringGrid grid = MakeGrid(3, {{"", "", ""}, {"", "", "z"}, {"", "", ""}, {"y", "", ""}});
  RemoveEmptyRows(grid);
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Row(1), (std::vector<std::string>{"", "", "z"}));
  EXPECT_EQ(grid.Row(2), (std::vector<std::string>{"y", "", ""}));
}

TEST(FitColumns, WidestTextPlusEightAtLeastTheMinimumAndHidesEmptyColumns) {
  // Every character is 7 pixels wide except 'W' (12).
  TextWidthMeasure measure = [](const std::string& text) {
    int w = 0;
    for (char ch : text) w += ch == 'W' ? 12 : 7;
    return w;
  };
  struct Case {
    std::vector<std::vector<std::string>> rows;  // row 0 is the heading
    int minimum;
    std::vector<int> widths;
  };
  // Width is the widest text in the column, heading included, plus 8, and at least the minimum:
  // Menge gives 5 * 7 + 8 = 43, x gives 15, WW gives 2 * 12 + 8 = 32, and a lone a gives 15 but
  // rises to the minimum 40; a column empty in every row, heading too, is hidden with width -1.
  const std::vector<Case> cases = {
      {{{"Menge", "", "x"}, {"1", "", ""}}, 1, {43, -1, 15}},
      {{{"", "", ""}, {"WW", "", "abcdefghij"}}, 0, {32, -1, 78}},
      {{{"a", "", ""}, {"", "", ""}}, 40, {40, -1, -1}},        // minimum wins
      {{{"", "", ""}, {"", "", ""}}, 1, {-1, -1, -1}},         // heading empty too: hidden
  };
  for (const Case& c : cases) {
    StringGrid grid(3, static_cast<int>(c.rows.size()), 1);
    for (std::size_t r = 0; r < c.rows.size(); ++r) grid.SetRow(static_cast<int>(r), c.rows[r]);
    FitColumns(grid, c.minimum, measure);
    for (int col = 0; col < 3; ++col) EXPECT_EQ(grid.ColWidth(col), c.widths[static_cast<std::size_t>(col)]) << col;
  }
}

TEST(StringGrid, ReadsOutsideAsEmptyAndRefusesWritesOutside) {
  StringGrid grid(2, 2, 1);
  // Reads outside the grid, by row or by column, give an empty string, while writes outside throw
  // std::out_of_range.
  EXPECT_EQ(grid.Cell(0, 5), "");
  EXPECT_EQ(grid.Cell(-1, 0), "");
  EXPECT_THROW(grid.SetCell(0, 2, "x"), std::out_of_range);  // row 2 missing
  EXPECT_THROW(grid.SetCell(2, 0, "x"), std::out_of_range);  // column 2 missing
  grid.SetCell(1, 1, "kept");
  // Shrinking to one column and growing back to two drops the cell written at 1,1.
  grid.SetColCount(1);
  grid.SetColCount(2);
  EXPECT_EQ(grid.Cell(1, 1), "");  // a column dropped and re-added comes back empty
}

}  // namespace
}  // namespace ravovev
