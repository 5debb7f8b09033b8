#pragma once
// A rectangular table of text cells: heading rows at the top (row 0 .. FixedRows - 1),
// data rows below them. Cells hold code page 1252 text and are addressed like the
// desktop grid's Cells[column, row]: column first, then row, both counted from 0. Every column also has a display width in pixels (-1 hides it).
#include <stdexcept>
#include <string>
#include <vector>

namespace ravovev {

class StringGrid {
 public:
  static constexpr int kDefaultColumnWidth = 64;

  // A grid of column_count columns and row_count rows, all cells empty.
  explicit StringGrid(int column_count = 5, int row_count = 2, int fixed_rows = 1);

  int RowCount() const { return static_cast<int>(cells_.size()); }
  int ColCount() const { return column_count_; }
  int FixedRows() const { return fixed_rows_; }

  // Growing adds empty rows / columns; shrinking drops the cut cells, so rows or
  // columns added later are always empty. Negative counts raise std::out_of_range.
  void SetRowCount(int row_count);
  void SetColCount(int column_count);

  // Reading outside the grid gives the empty text; writing outside it raises
  // std::out_of_range, since the text would silently be lost.
  const std::string& Cell(int column, int row) const;
  void SetCell(int column, int row, std::string text);

  // All cells of one row (row must exist).
  const std::vector<std::string>& Row(int row) const;
  void SetRow(int row, std::vector<std::string> cells);

  int ColWidth(int column) const;
  void SetColWidth(int column, int width);

 private:
  void CheckRow(int row) const;
  void CheckColumn(int column) const;

  int column_count_;
  int fixed_rows_;
  std::vector<std::vector<std::string>> cells_;
  std::vector<int> widths_;
};

}  // namespace ravovev
