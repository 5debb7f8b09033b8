/*
 * Turns the junction summary and the project totals grids into printed bill rows and lays them out
 * on pages. Names wider than the name column are wrapped using Arial metrics from the PDF font
 * functions. LayOutBillPages puts each row's wrapped lines on the current page, or on a new one
 * when they do not fit. Quantity and DN fill only the first line of each row, so the three columns
 * always stay the same length.
 */
#include "outputs/bill_layout.h"

#include <algorithm>

#include "junction/analysis.h"
#include "pdf/pdf_font.h"
#include "util/standard_fonts.h"

namespace ravovev {

namespace {

// The bill's text as the PDF writer sets it: Arial, no extra spacing.
PdfTextStyle ArialStyle(double font_size) {
  // The static means the font lookup runs only on the first call; every later style reuses the
  // same metrics.
  static const StandardFontMetrics* font = FindStandardFont(StandardBaseFont("Arial"));
  PdfTextStyle style;
  style.metrics = font;
  style.size = font_size;
  return style;
}

// Characters of text, from the start, whose widths add up to at most width.
std::size_t FittingCharacters(const std::string& text, double width, double font_size) {
  return PdfFittingCharacters(ArialStyle(font_size), text, width);
}

std::string TrimmedRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string TrimmedLeft(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

bool IsEmptyRow(const BillRow& row) { return row.quantity.empty() && row.name.empty() && row.dn.empty(); }

}  // namespace

std::string PrintedVariant(const std::string& variant) { return variant == "0" ? std::string() : variant; }

std::string NameWithVariant(const std::string& name, const std::string& variant) {
  const std::string printed = PrintedVariant(variant);
  return printed.empty() ? name : name + " (" + printed + ")";
}

bool IsEmptySummaryRow(const StringGrid& stgSum, int r) {
  for (int column : {summary_col::kQuantity, summary_col::kName, summary_col::kDn, summary_col::kElements})
    if (!stgSum.Cell(column, r).empty()) return false;
  // A variant counts only when it prints, so a row whose only filled cell is variant "0" is empty.
  return PrintedVariant(stgSum.Cell(summary_col::kVariant, r)).empty();
}

bool IsLongBill(const StringGrid& stgSum) {
  int parts = 0;
  for (int r = 1; r < stgSum.RowCount(); ++r)
    if (!IsEmptySummaryRow(stgSum, r)) ++parts;
  // A bill becomes long only above kLongBillRows, so 23 parts is still short and 24 is long.
  return parts > kLongBillRows;
}

std::string JunctionBillName(const StringGrid& stgSum, int r, bool long_bill) {
  const std::string& name = stgSum.Cell(summary_col::kName, r);
  const std::string variant = PrintedVariant(stgSum.Cell(summary_col::kVariant, r));
  if (long_bill) return NameWithVariant(name, variant);
  // A short bill adds the printed variant after a blank only for rows that have an element list.
  return stgSum.Cell(summary_col::kElements, r).empty() ? name : name + " " + variant;
}

std::vector<BillRow> JunctionBillRows(const StringGrid& stgSum, bool long_bill) {
  std::vector<BillRow> rows;
  for (int r = 1; r < stgSum.RowCount(); ++r) {
    if (IsEmptySummaryRow(stgSum, r)) continue;
    const std::string& quantity = stgSum.Cell(summary_col::kQuantity, r);
    const std::string& elements = stgSum.Cell(summary_col::kElements, r);
    BillRow row;
    // Quantity "2" with elements "3,5" gives "2 (3,5)".
    row.quantity = elements.empty() ? quantity + " (-)" : quantity + " (" + elements + ")";
    row.name = JunctionBillName(stgSum, r, long_bill);
    row.dn = stgSum.Cell(summary_col::kDn, r);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<BillRow> TotalsRows(const StringGrid& stgSumSum) {
  std::vector<BillRow> rows;
  for (int r = 1; r < stgSumSum.RowCount(); ++r) {
    BillRow row{stgSumSum.Cell(totals_col::kQuantity, r),
                NameWithVariant(stgSumSum.Cell(totals_col::kName, r), stgSumSum.Cell(totals_col::kVariant, r)),
                stgSumSum.Cell(totals_col::kDn, r)};
    // A row is dropped only when all three printed cells are empty.
    if (!IsEmptyRow(row)) rows.push_back(std::move(row));
  }
  return rows;
}

double ArialTextWidth(const std::string& text, double font_size) { return PdfTextWidth(ArialStyle(font_size), text); }

std::vector<std::string> WrapToColumn(const std::string& text, double width, double font_size) {
  std::vector<std::string> lines;
  std::string rest = text;
  std::string indent;
  // Width is measured with the indent included, so continuation lines must fit together with their
  // leading blanks.
  while (ArialTextWidth(indent + rest, font_size) > width) {
    const std::size_t fit = FittingCharacters(indent + rest, width, font_size);
    // fit counts characters of indent plus rest; subtracting the indent leaves the count for rest
    // alone, e.g. 20 fitting with a 3-blank indent leaves 17.
    std::size_t n = fit > indent.size() ? fit - indent.size() : 0;
    if (n == 0) n = 1;  // a column narrower than one character still makes progress
    // The last blank within what fits (or right after it) ends the line there.
    const std::size_t blank = rest.find_last_of(' ', n);
    std::string line;
    // A blank at position 0, or one preceded only by blanks, would give an empty line, so the word
    // is cut at n characters instead.
    if (blank != std::string::npos && blank > 0 && !TrimmedRight(rest.substr(0, blank)).empty()) {
      line = TrimmedRight(rest.substr(0, blank));
      rest = TrimmedLeft(rest.substr(blank));
    } else {
      line = rest.substr(0, n);
      rest = TrimmedLeft(rest.substr(n));
    }
    lines.push_back(indent + line);
    indent = kContinuationIndent;
    // Returning here avoids pushing an empty last line when the break consumed all of the text.
    if (rest.empty()) return lines;
  }
  lines.push_back(indent + rest);
  return lines;
}

std::vector<BillColumns> LayOutBillPages(const std::vector<BillRow>& rows, BillPageShape first,
                                         BillPageShape further, double font_size) {
  std::vector<BillColumns> pages(1);
  BillPageShape shape = first;
  for (const BillRow& row : rows) {
    std::vector<std::string> names = WrapToColumn(row.name, shape.name_width, font_size);
    const int free = shape.lines - static_cast<int>(pages.back().LineCount());
    // A new page is opened only when the current one already holds lines; an empty page takes the
    // row and cuts it below.
    if (static_cast<int>(names.size()) > free && pages.back().LineCount() > 0) {
      pages.emplace_back();
      shape = further;
      // The name is wrapped again because further pages may have a different name column width.
      names = WrapToColumn(row.name, shape.name_width, font_size);
    }
    // The row is cut to the page's line count, keeping at least one line even when the shape
    // allows none.
    if (static_cast<int>(names.size()) > shape.lines) names.resize(static_cast<std::size_t>(std::max(shape.lines, 1)));
    BillColumns& page = pages.back();
    for (std::size_t k = 0; k < names.size(); ++k) {
      page.quantities.push_back(k == 0 ? row.quantity : std::string());
      page.names.push_back(std::move(names[k]));
      page.dns.push_back(k == 0 ? row.dn : std::string());
    }
  }
  return pages;
}

}  // namespace ravovev
