/*
 * Stores the table as a vector of rows, each resized to column_count_ cells, with widths_ holding
 * one width per column. Writing accessors validate indices through CheckRow and CheckColumn and
 * throw std::out_of_range, while Cell answers reads outside the grid with a shared empty string.
 */
#include "grid/string_grid.h"

#include <string>
#include <utility>

namespace ravovev {

namespace {
// Static storage, so the reference Cell returns for out-of-range reads stays valid.
const std::string kEmptyCell;
}

// column_count_ starts at 0 and columns are set before rows, so the rows SetRowCount adds already
// get the final number of cells.
StringGrid::StringGrid(int column_count, int row_count, int fixed_rows) : column_count_(0), fixed_rows_(fixed_rows) {
  if (fixed_rows < 0) throw std::out_of_range("Fixed row count must not be negative");
  SetColCount(column_count);
  SetRowCount(row_count);
}

void StringGrid::SetRowCount(int row_count) {
  if (row_count < 0) throw std::out_of_range("Row count must not be negative");
  cells_.resize(static_cast<std::size_t>(row_count), std::vector<std::string>(static_cast<std::size_t>(column_count_)));
}

void StringGrid::SetColCount(int column_count) {
  if (column_count < 0) throw std::out_of_range("Column count must not be negative");
  column_count_ = column_count;
  for (auto& row : cells_) row.resize(static_cast<std::size_t>(column_count));
  // New columns get kDefaultColumnWidth, also after a shrink and regrow, since resize drops the
  // cut widths.
  widths_.resize(static_cast<std::size_t>(column_count), kDefaultColumnWidth);
}

void StringGrid::CheckRow(int row) const {
  if (row < 0 || row >= RowCount())
    throw std::out_of_range("Grid row " + std::to_string(row) + " out of range (row count " +
                            std::to_string(RowCount()) + ")");
}

void StringGrid::CheckColumn(int column) const {
  if (column < 0 || column >= column_count_)
    throw std::out_of_range("Grid column " + std::to_string(column) + " out of range (column count " +
                            std::to_string(column_count_) + ")");
}

const std::string& StringGrid::Cell(int column, int row) const {
  if (row < 0 || row >= RowCount() || column < 0 || column >= column_count_) return kEmptyCell;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void StringGrid::SetCell(int column, int row, std::string text) {
  CheckRow(row);
  CheckColumn(column);
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
}

const std::vector<std::string>& StringGrid::Row(int row) const {
  CheckRow(row);
  return cells_[static_cast<std::size_t>(row)];
}

void StringGrid::SetRow(int row, std::vector<std::string> cells) {
  CheckRow(row);
  // The row is padded with empty cells or cut to fit: 3 cells given to a 5-column grid gain two
  // empty ones, and {} empties the whole row.
  cells.resize(static_cast<std::size_t>(column_count_));
  cells_[static_cast<std::size_t>(row)] = std::move(cells);
}

int StringGrid::ColWidth(int column) const {
  CheckColumn(column);
  return widths_[static_cast<std::size_t>(column)];
}

void StringGrid::SetColWidth(int column, int width) {
  CheckColumn(column);
  widths_[static_cast<std::size_t>(column)] = width;
}

}  // namespace ravovev
