#pragma once
// The bills of materials as the outputs print them: one row per part with its quantity,
// name and DN, and the rows laid out on pages whose name column is narrower than some
// part names. A name that does not fit its column continues on the following lines of
// that column, indented; the quantity and DN stay on the row's first line, so every
// column of a page keeps its lines in step.
#include <string>
#include <vector>

#include "grid/string_grid.h"

namespace ravovev {

// One printed row of a bill.
struct BillRow {
  std::string quantity;
  std::string name;
  std::string dn;
  friend bool operator==(const BillRow&, const BillRow&) = default;
};

// The three columns of a bill on a page, one entry per printed line.
struct BillColumns {
  std::vector<std::string> quantities;
  std::vector<std::string> names;
  std::vector<std::string> dns;
  std::size_t LineCount() const { return names.size(); }
};

// A junction bill of more parts than this is a long one.
inline constexpr int kLongBillRows = 23;

// The variant as a document shows it: the selector's value "0" stands for a part
// without a variant choice and shows as no variant.
std::string PrintedVariant(const std::string& variant);

// The part name with its variant in parentheses, or the plain name without a variant.
std::string NameWithVariant(const std::string& name, const std::string& variant);

// Whether row r of a junction summary holds nothing at all (no part).
bool IsEmptySummaryRow(const StringGrid& stgSum, int r);
// Whether a junction summary is a long bill (more than 23 parts), whose names carry
// their variant in parentheses.
bool IsLongBill(const StringGrid& stgSum);
// The name of row r of a junction summary as the bills print it (see JunctionBillRows).
std::string JunctionBillName(const StringGrid& stgSum, int r, bool long_bill);

// The parts of a junction summary (rows 1 .. n). Quantity: "q (elements)", or "q (-)"
// for a row without element list (a gasket). Name: for a long bill "name (variant)";
// otherwise "name variant" when the row has an element list and a variant; else the
// plain name. A row whose cells are all empty (the summary of a junction that starts
// with a pipe end has one) is left out as a whole.
std::vector<BillRow> JunctionBillRows(const StringGrid& stgSum, bool long_bill);
// The parts of the project totals: quantity, "name (variant)" or the name, DN; rows
// without quantity and name are left out.
std::vector<BillRow> TotalsRows(const StringGrid& stgSumSum);

// Blanks that start the continuation lines of a wrapped name.
inline constexpr const char* kContinuationIndent = "   ";

// The lines of `text` in a column `width` points wide in Arial at `font_size`: the text
// itself when it fits; otherwise broken at the last blank that fits (within a word
// only when a single word is wider than the column), continuation lines indented.
std::vector<std::string> WrapToColumn(const std::string& text, double width, double font_size);

// Text width in points of Arial at font_size.
double ArialTextWidth(const std::string& text, double font_size);

// How many lines a page holds and how wide its name column is.
struct BillPageShape {
  int lines = 0;
  double name_width = 0;
};

// The rows on pages: the first page of shape `first`, every further one of `further`.
// A row never breaks across pages; a row longer than a whole page is cut to it.
std::vector<BillColumns> LayOutBillPages(const std::vector<BillRow>& rows, BillPageShape first,
                                         BillPageShape further, double font_size);

}  // namespace ravovev
