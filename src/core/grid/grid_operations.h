#pragma once
// The four operations every table of the program uses: clear, fit column widths, sort
// the data rows by a key made of columns, and drop empty data rows. Heading rows
// (row 0 .. FixedRows - 1) are never touched.
#include <functional>
#include <string>
#include <string_view>

#include "grid/string_grid.h"

namespace ravovev {

// Width of a text in pixels, in the font the grid is shown with.
using TextWidthMeasure = std::function<int(const std::string& text)>;

// Empties every data row, then leaves exactly one (empty) data row under the headings.
void ClearGrid(StringGrid& grid);

// Each column becomes as wide as its widest text (heading rows included) plus 8 pixels,
// at least minimum. A column whose texts are all empty is hidden (width -1).
void FitColumns(StringGrid& grid, int minimum, const TextWidthMeasure& measure);

// The same with the width estimated at 7 pixels per character, for grids that are not
// shown (the tables the outputs read); the widths are presentation only.
void FitColumns(StringGrid& grid, int minimum);
int EstimatedTextWidth(const std::string& text);

// The sort key of one row. sort_keys is a list of fields separated by ';'. A field
// names a column by its decimal digits (a leading '-' counts, anything else is ignored)
// and may end in 'S'. An 'S' field contributes the integer value of the cell (its digits
// and minus signs before the first '.'; 0 when they form no number) as decimal text,
// left-padded with '0' to 8 characters or cut to its first 8; any other field contributes
// the cell text itself. Empty fields contribute nothing.
std::string GridSortKey(const StringGrid& grid, int row, std::string_view sort_keys);

// Sorts the data rows by their keys, compared as byte strings. direction "e" sorts
// ascending, any other text descending. Rows with equal keys keep their order.
void SortGrid(StringGrid& grid, std::string_view sort_keys, std::string_view direction);

// Removes every data row whose cells are all empty, keeping the order of the others.
// Nothing happens while the grid has at most one data row. A grid without any
// non-empty data row keeps only its headings.
void RemoveEmptyRows(StringGrid& grid);

}  // namespace ravovev
