/*
 * Turns one junction's element table into three string grids and adds a junction summary into
 * project totals. AnalyseJunction fills the parts list, then the point list, then the summary. The
 * summary is built only from the two finished grids, so that order is required. The point list
 * pairs connection points that share coordinate text and can be joined, then gives each joint a
 * gasket text. The summary counts elements by article and variant, and gaskets by text and DN.
 * AccumulateProjectTotals runs separately on a finished summary and adds its rows into a totals
 * grid held by the caller.
 */
#include "junction/analysis.h"

#include <string_view>
#include <unordered_map>

#include "grid/grid_operations.h"
#include "junction/connection_point_list.h"
#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev {

namespace {

// Widens the grid when it has fewer columns than headings and never narrows it. Only the first
// widths.size() columns get a width, so a shorter or empty widths list leaves the other columns as
// they are.
void SetHeadings(StringGrid& grid, const std::vector<const char*>& headings, const std::vector<int>& widths) {
  if (grid.ColCount() < static_cast<int>(headings.size())) grid.SetColCount(static_cast<int>(headings.size()));
  for (std::size_t c = 0; c < headings.size(); ++c) grid.SetCell(static_cast<int>(c), 0, headings[c]);
  for (std::size_t c = 0; c < widths.size(); ++c) grid.SetColWidth(static_cast<int>(c), widths[c]);
}

// Appends one empty row and returns its index.
int AppendRow(StringGrid& grid) {
  grid.SetRowCount(grid.RowCount() + 1);
  return grid.RowCount() - 1;
}

// The quantity is stored as text, so each raise parses it with StrToIntMibo and writes the sum
// back: "2" raised by 1 becomes "3".
void RaiseQuantity(StringGrid& grid, int row, int by) {
  grid.SetCell(summary_col::kQuantity, row, std::to_string(StrToIntMibo(grid.Cell(summary_col::kQuantity, row)) + by));
}

// Sort numbers of the names of one junction; each distinct name scans the catalogue once.
class SortNumbers {
 public:
  explicit SortNumbers(const std::vector<std::string>& catalogue_lines) : catalogue_lines_(catalogue_lines) {}
  int Of(const std::string& name) {
    // The 0 is only a placeholder: SortNumber runs only for a name not cached yet, so a repeated
    // name costs a hash lookup instead of another catalogue scan.
    auto [it, inserted] = cache_.try_emplace(name, 0);
    if (inserted) it->second = SortNumber(name, catalogue_lines_);
    return it->second;
  }

 private:
  // Held by reference, so the catalogue lines must outlive this object; BuildPartsList keeps both
  // on its own stack.
  const std::vector<std::string>& catalogue_lines_;
  std::unordered_map<std::string, int> cache_;
};

void BuildPartsList(const ElementTable& elements, const std::vector<std::string>& catalogue_lines,
                    StringGrid& list) {
  ClearGrid(list);
  SetHeadings(list, {"Num.", "Benennung", "DN", "Id. num", "Index", "Typ", ""}, {50, 250, 100, 100, 100, 50});
  // One heading row plus one row per element, so element i lands in row i + 1 and BuildSummary
  // reads the parts from row 1 on.
  list.SetRowCount(static_cast<int>(elements.Size()) + 1);
  SortNumbers sort_numbers(catalogue_lines);
  for (std::size_t i = 0; i < elements.Size(); ++i) {
    const ElementRow& element = elements[i];
    const int row = static_cast<int>(i) + 1;
    list.SetCell(parts_col::kNumber, row, element.number);
    list.SetCell(parts_col::kName, row, element.name);
    list.SetCell(parts_col::kDn, row, element.dn);
    list.SetCell(parts_col::kId, row, element.dxf_name);
    list.SetCell(parts_col::kSort, row, std::to_string(sort_numbers.Of(element.name)));
    list.SetCell(parts_col::kVariant, row, element.variant);
  }
  FitColumns(list, 1);
}

std::string Field(const std::vector<std::string>& fields, std::size_t n) {
  // Fields are counted from 1. With the eight fields SplitPointList guarantees, n = 8 reads
  // fields[7] and n = 9 yields an empty string.
  return n <= fields.size() ? fields[n - 1] : std::string();
}

// One row per connection point that joins no earlier point; a point that joins earlier
// rows (equal coordinate text, kinds in the joint pair list, first DN words equal)
// becomes the partner of every such row, replacing a partner written before. Rows are
// found through an index by coordinate text: only rows with the entry's coordinate text
// can take it, and a row's coordinate text never changes once written.
void BuildPointRows(const ElementTable& elements, StringGrid& points) {
  std::unordered_map<std::string, std::vector<int>> rows_at;
  for (const ElementRow& element : elements) {
    for (const std::vector<std::string>& entry : SplitPointList(element.points)) {
      const std::string ordinal = Field(entry, 1);
      const std::string kind = Field(entry, 2);
      // Coordinates are matched as text, so two points meet only when their x and y texts are
      // equal character for character.
      const std::string coord = Field(entry, 3) + "," + Field(entry, 4);
      const std::string dn = Field(entry, 5);
      // operator[] creates an empty candidate list for a coordinate seen for the first time; it
      // gains a row only if this point opens one.
      std::vector<int>& candidates = rows_at[coord];
      bool taken = false;
      for (int r : candidates) {
        if (!JoinsByPairList(points.Cell(points_col::kKind, r), points.Cell(points_col::kDn, r), kind, dn)) continue;
        points.SetCell(points_col::kPartnerNumber, r, element.number);
        points.SetCell(points_col::kPartnerOrdinal, r, ordinal);
        points.SetCell(points_col::kPartnerCoord, r, coord);
        points.SetCell(points_col::kPartnerName, r, element.name);
        points.SetCell(points_col::kPartnerKind, r, kind);
        points.SetCell(points_col::kPartnerDn, r, dn);
        taken = true;
      }
      if (taken) continue;
      // Writes into the last row and then appends a fresh one, so every new row fills the empty
      // row left by the previous step. The grid ends in an empty row, which RemoveEmptyRows in
      // BuildPointList drops.
      const int r = points.RowCount() - 1;
      points.SetCell(points_col::kNumber, r, element.number);
      points.SetCell(points_col::kOrdinal, r, ordinal);
      points.SetCell(points_col::kCoord, r, coord);
      points.SetCell(points_col::kName, r, element.name);
      points.SetCell(points_col::kKind, r, kind);
      points.SetCell(points_col::kDn, r, dn);
      // The entry's own gasket field; BuildPointList overwrites it whenever the kind pair yields a
      // gasket key.
      points.SetCell(points_col::kGasket, r, Field(entry, 8));
      // Only the point that opens a row becomes a candidate; partners are never indexed, so a
      // later point can only join a row's first point.
      candidates.push_back(r);
      AppendRow(points);
    }
  }
}

void BuildPointList(const ElementTable& elements, const GasketTexts& gaskets, StringGrid& points) {
  ClearGrid(points);
  SetHeadings(points,
              {"Elemnummer", "Punkte", "Koord.", "Typ", "Conn.", "DN", "Elemnummer", "Punkte", "Koord.", "Typ",
               "Conn.", "DN", "Dichtring"},
              {});
  BuildPointRows(elements, points);
  FitColumns(points, 1);
  // Row 0 is the heading. An open point passes an empty partner kind; when JointGasketKey returns
  // null, the gasket from the entry's eighth field stays.
  for (int r = 1; r < points.RowCount(); ++r) {
    const char* key = JointGasketKey(points.Cell(points_col::kKind, r), points.Cell(points_col::kPartnerKind, r));
    if (key != nullptr) points.SetCell(points_col::kGasket, r, gaskets.ForKey(key));
  }
  RemoveEmptyRows(points);
}

void BuildSummary(const StringGrid& list, const StringGrid& points, StringGrid& summary) {
  using namespace summary_col;
  ClearGrid(summary);
  SetHeadings(summary, {"St\xFC" "ck", "Benennung", "DN", "Id. num", "Sort.num.", "Elem list", "Typ"},
              {50, 250, 100, 100, 100, 100, 100});
  // Summary rows by "Id. num" (and by "Id. num" + variant for the elements); the key
  // cells of a row never change once it is written.
  std::unordered_map<std::string, std::vector<int>> rows_by_id;
  std::unordered_map<std::string, std::vector<int>> rows_by_article;
  // The newline separator keeps id "AB" with variant "C" apart from id "A" with variant "BC".
  const auto article = [](const std::string& id, const std::string& variant) { return id + '\n' + variant; };
  const auto write_element = [&](int row, int q) {
    summary.SetCell(kQuantity, row, "1");
    summary.SetCell(kName, row, list.Cell(parts_col::kName, q));
    summary.SetCell(kDn, row, list.Cell(parts_col::kDn, q));
    summary.SetCell(kId, row, list.Cell(parts_col::kId, q));
    summary.SetCell(kSort, row, list.Cell(parts_col::kSort, q));
    summary.SetCell(kElements, row, list.Cell(parts_col::kNumber, q));
    summary.SetCell(kVariant, row, list.Cell(parts_col::kVariant, q));
  };
  // Row 1 holds the first element, or stays empty when that is a pipe end.
  if (list.RowCount() > 1 && !IsPipeEndName(list.Cell(parts_col::kName, 1))) write_element(1, 1);
  // Row 1 is indexed even when it stayed empty; its keys are then the empty id and the empty
  // article, so later elements or gaskets with those keys count into row 1.
  rows_by_id[summary.Cell(kId, 1)].push_back(1);
  rows_by_article[article(summary.Cell(kId, 1), summary.Cell(kVariant, 1))].push_back(1);

  // The element lists grow here and go into the grid at the end: rewriting a row's whole
  // list for every element it counts is quadratic when many elements share one article.
  std::unordered_map<int, std::string> grown_lists;
  for (int q = 2; q < list.RowCount(); ++q) {
    const std::string& id = list.Cell(parts_col::kId, q);
    const std::string key = article(id, list.Cell(parts_col::kVariant, q));
    auto found = rows_by_article.find(key);
    if (found != rows_by_article.end()) {
      for (int r : found->second) {
        RaiseQuantity(summary, r, 1);
        // The first extra element seeds the text with the number write_element put in the cell. A
        // row for element 2, followed by elements 5 and 7 of the same article, ends as "2,5,7"
        // with quantity 3.
        auto [grown, first] = grown_lists.try_emplace(r);
        if (first) grown->second = summary.Cell(kElements, r);
        grown->second += ',';
        grown->second += list.Cell(parts_col::kNumber, q);
      }
      continue;
    }
    // Only unmatched pipe ends are dropped; one that shares an article with a counted row was
    // already added to it above.
    if (IsPipeEndName(list.Cell(parts_col::kName, q))) continue;
    const int r = AppendRow(summary);
    write_element(r, q);
    rows_by_id[id].push_back(r);
    rows_by_article[key].push_back(r);
  }
  for (auto& [r, text] : grown_lists) summary.SetCell(kElements, r, std::move(text));

  for (int p = 1; p < points.RowCount(); ++p) {
    const std::string& gasket = points.Cell(points_col::kGasket, p);
    const std::string& dn = points.Cell(points_col::kDn, p);
    // Gasket text and DN are joined without a separator, so "GA" and "100" give "GA100". The same
    // key from a later point raises that row instead of adding one.
    const std::string key = gasket + dn;
    // rows_by_id holds element ids and gasket keys alike, so a gasket key equal to an element's id
    // raises that element's row.
    auto found = rows_by_id.find(key);
    if (found != rows_by_id.end()) {
      for (int r : found->second) RaiseQuantity(summary, r, 1);
      continue;
    }
    // An empty or "-" gasket opens no row, but it is still counted above when its key already
    // exists.
    if (gasket.empty() || gasket == "-") continue;
    const int r = AppendRow(summary);
    summary.SetCell(kQuantity, r, "1");
    summary.SetCell(kName, r, gasket);
    summary.SetCell(kDn, r, dn);
    summary.SetCell(kId, r, key);
    summary.SetCell(kSort, r, std::to_string(kGasketSortNumber));
    rows_by_id[key].push_back(r);
  }

  SortGrid(summary, "4S", "e");
  FitColumns(summary, 1);
}

bool RowIsEmpty(const StringGrid& grid, int row) {
  for (int c = 0; c < grid.ColCount(); ++c) {
    if (!grid.Cell(c, row).empty()) return false;
  }
  return true;
}

}  // namespace

bool IsPipeEndName(const std::string& name) { return LowerCase(name).find("rohrende") != std::string::npos; }

void AnalyseJunction(const ElementTable& elements, const std::vector<std::string>& catalogue_lines,
                     const GasketTexts& gaskets, JunctionAnalysis& tables) {
  if (elements.Empty()) {
    ClearGrid(tables.stgList1);
    ClearGrid(tables.stgPunkten);
    ClearGrid(tables.stgSum);
    return;
  }
  BuildPartsList(elements, catalogue_lines, tables.stgList1);
  BuildPointList(elements, gaskets, tables.stgPunkten);
  BuildSummary(tables.stgList1, tables.stgPunkten, tables.stgSum);
}

void AccumulateProjectTotals(const StringGrid& stgSum, StringGrid& stgSumSum) {
  // Widened only, never narrowed, so all kCount columns exist before any cell is written.
  if (stgSumSum.ColCount() < totals_col::kCount) stgSumSum.SetColCount(totals_col::kCount);
  for (int r = 1; r < stgSum.RowCount(); ++r) {
    // The empty first row a pipe end leaves in the summary would otherwise match the
    // empty row of the cleared totals and stay there as a row of quantity 0.
    if (RowIsEmpty(stgSum, r)) continue;
    const std::string& name = stgSum.Cell(summary_col::kName, r);
    const std::string& dn = stgSum.Cell(summary_col::kDn, r);
    const std::string& variant = stgSum.Cell(summary_col::kVariant, r);
    const int quantity = StrToIntMibo(stgSum.Cell(summary_col::kQuantity, r));
    bool matched = false;
    // Scans from row 1 and raises every row with equal name, DN and variant, not only the first
    // one.
    for (int t = 1; t < stgSumSum.RowCount(); ++t) {
      if (stgSumSum.Cell(totals_col::kName, t) != name || stgSumSum.Cell(totals_col::kDn, t) != dn ||
          stgSumSum.Cell(totals_col::kVariant, t) != variant) {
        continue;
      }
      stgSumSum.SetCell(totals_col::kQuantity, t,
                        std::to_string(StrToIntMibo(stgSumSum.Cell(totals_col::kQuantity, t)) + quantity));
      matched = true;
    }
    // As in the summary, a pipe end is dropped only when no totals row matched it.
    if (matched || IsPipeEndName(name)) continue;
    const int t = AppendRow(stgSumSum);
    stgSumSum.SetCell(totals_col::kQuantity, t, stgSum.Cell(summary_col::kQuantity, r));
    stgSumSum.SetCell(totals_col::kName, t, name);
    stgSumSum.SetCell(totals_col::kDn, t, dn);
    stgSumSum.SetCell(totals_col::kId, t, stgSum.Cell(summary_col::kId, r));
    stgSumSum.SetCell(totals_col::kSort, t, stgSum.Cell(summary_col::kSort, r));
    stgSumSum.SetCell(totals_col::kVariant, t, variant);
  }
  SortGrid(stgSumSum, "4S", "e");
  FitColumns(stgSumSum, 0);
  RemoveEmptyRows(stgSumSum);
}

}  // namespace ravovev
