/*
 * Table operations on StringGrid that work only on the data rows below the headings. Sort keys are
 * parsed from a ';'-separated spec into KeyField entries, each row's key is built once from its
 * cells, and rows are reordered, cleared, compacted or measured through the grid's row and cell
 * accessors. Reads go through Cell, which yields empty text outside the grid, so key columns
 * beyond the table, including negative ones, add nothing for text fields.
 */
#include "grid/grid_operations.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev {

namespace {

constexpr int kNumericKeyWidth = 8;
constexpr int kEstimatedCharWidth = 7;

struct KeyField {
  int column = 0;
  bool numeric = false;
};

// Column number of a key field: its digits, negative when the field starts with '-'.
KeyField ParseKeyField(std::string_view field) {
  KeyField result;
  // The 'S' marker is stripped first, so only the rest is scanned: "-3S" gives a numeric key on
  // column -3, and "1x2" reads as column 12 since non-digits are skipped.
  if (!field.empty() && field.back() == 'S') {
    result.numeric = true;
    field.remove_suffix(1);
  }
  bool negative = !field.empty() && field.front() == '-';
  std::int64_t value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') continue;
    value = value * 10 + (c - '0');
    if (value > 1000000000) value = 1000000000;  // far beyond any column: reads empty
  }
  result.column = static_cast<int>(negative ? -value : value);
  return result;
}

std::vector<KeyField> ParseSortKeys(std::string_view sort_keys) {
  std::vector<KeyField> fields;
  // Empty fields are dropped here, so "2;;5S" yields two keys.
  int count = FieldCount(sort_keys, ';');
  for (int n = 1; n <= count; ++n) {
    std::string field = GetField(sort_keys, ';', n);
    if (!field.empty()) fields.push_back(ParseKeyField(field));
  }
  return fields;
}

std::string RowKey(const StringGrid& grid, int row, const std::vector<KeyField>& fields) {
  std::string key;
  for (const KeyField& field : fields) {
    const std::string& cell = grid.Cell(field.column, row);
    if (!field.numeric) {
      key += cell;
      continue;
    }
    std::int32_t number = 0;
    try {
      number = StrToIntMibo(cell);
    } catch (const ConversionError&) {
      number = 0;  // such as "-" or "1-2": no number, sorts like an empty cell
    }
    // Padding gives every numeric part the same length, so the next field of the key always starts
    // at the same position.
    key += IntToStrPad(number, kNumericKeyWidth);
  }
  return key;
}

bool RowIsEmpty(const std::vector<std::string>& row) {
  return std::all_of(row.begin(), row.end(), [](const std::string& cell) { return cell.empty(); });
}

}  // namespace

void ClearGrid(StringGrid& grid) {
  const int fixed = grid.FixedRows();
  // SetRow with an empty list fills the row with empty cells; setting the count afterwards gives a
  // grid without data rows one row and drops any extra rows.
  for (int row = fixed; row < grid.RowCount(); ++row) grid.SetRow(row, {});
  grid.SetRowCount(fixed + 1);
}

int EstimatedTextWidth(const std::string& text) { return kEstimatedCharWidth * static_cast<int>(text.size()); }

void FitColumns(StringGrid& grid, int minimum) { FitColumns(grid, minimum, EstimatedTextWidth); }

void FitColumns(StringGrid& grid, int minimum, const TextWidthMeasure& measure) {
  for (int column = 0; column < grid.ColCount(); ++column) {
    int widest = 0;
    for (int row = 0; row < grid.RowCount(); ++row) {
      const std::string& text = grid.Cell(column, row);
      if (!text.empty()) widest = std::max(widest, measure(text));
    }
    // E.g. with minimum 64: widest 50 gives 64, widest 80 gives 88, and a column with no text at
    // all gives -1.
    grid.SetColWidth(column, widest == 0 ? -1 : std::max(minimum, widest + 8));
  }
}

std::string GridSortKey(const StringGrid& grid, int row, std::string_view sort_keys) {
  return RowKey(grid, row, ParseSortKeys(sort_keys));
}

void SortGrid(StringGrid& grid, std::string_view sort_keys, std::string_view direction) {
  const int first = grid.FixedRows();
  const int count = grid.RowCount() - first;
  if (count < 2) return;
  const std::vector<KeyField> fields = ParseSortKeys(sort_keys);

  struct Entry {
    std::string key;
    std::vector<std::string> cells;
  };
  std::vector<Entry> entries;
  entries.reserve(static_cast<std::size_t>(count));
  // Keys are built once per row here rather than inside the comparator, and rows are copied out
  // because the write-back below overwrites the grid rows.
  for (int row = first; row < grid.RowCount(); ++row) entries.push_back({RowKey(grid, row, fields), grid.Row(row)});

  // A stable sort gives exactly the order of a neighbour-swapping bubble sort that never
  // swaps equal keys, without its quadratic time on large tables.
  const bool ascending = direction == "e";
  std::stable_sort(entries.begin(), entries.end(), [ascending](const Entry& a, const Entry& b) {
    // Descending swaps the operands instead of negating the result, so equal keys still compare
    // false and keep their order.
    return ascending ? a.key.compare(b.key) < 0 : b.key.compare(a.key) < 0;
  });

  for (int i = 0; i < count; ++i) grid.SetRow(first + i, std::move(entries[static_cast<std::size_t>(i)].cells));
}

void RemoveEmptyRows(StringGrid& grid) {
  const int first = grid.FixedRows();
  if (grid.RowCount() <= first + 1) return;
  std::vector<std::vector<std::string>> kept;
  // Kept rows are copied out before the grid is shrunk, since shrinking drops their cells.
  for (int row = first; row < grid.RowCount(); ++row)
    if (!RowIsEmpty(grid.Row(row))) kept.push_back(grid.Row(row));
  grid.SetRowCount(first);  // drops the old rows, so re-added rows start empty
  grid.SetRowCount(first + static_cast<int>(kept.size()));
  for (std::size_t i = 0; i < kept.size(); ++i) grid.SetRow(first + static_cast<int>(i), std::move(kept[i]));
}

}  // namespace ravovev
