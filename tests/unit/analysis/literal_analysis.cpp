/*
 * A plain scan-everything version of the junction analysis, which the indexed AnalyseJunction is
 * compared against. It fills three grids in turn: the parts list from the element table, the point
 * list by matching each point against every earlier row, then the summary from the parts list
 * followed by the point list's gaskets. Each later stage reads the grids the earlier ones wrote,
 * so the stages must run in this order.
 */
#include "literal_analysis.h"

#include "grid/grid_operations.h"
#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev::test {

namespace {

// Index of the last catalogue line holding the name as a substring, else 1000; any name containing
// "PEi" gives 1010. An empty name is in every line and gets the last index.
int LiteralSortNumber(const std::string& name, const std::vector<std::string>& lines) {
  int number = 1000;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(name) != std::string::npos) number = static_cast<int>(i);
  }
  if (name.find("PEi") != std::string::npos) number = 1010;
  return number;
}

// Field 1 split at blanks: a DN with a leading blank has an empty first word.
std::string FirstBlankWord(const std::string& text) { return GetField(text, ' ', 1); }

// The sixteen texts of the joint pair list and their gasket keys.
bool LookUpPair(const std::string& text, std::string& key) {
  const char* table[][2] = {{"MS", "@Tyton"},        {"SM", "@Tyton"},        {"BG", "@Tyton"},
                            {"GB", "@Tyton"},        {"GG", "@Tyton"},        {"MG", "@Tyton"},
                            {"GM", "@Tyton"},        {"MSTOPGUSS", "@Tyton"}, {"STOPGUSSM", "@Tyton"},
                            {"MP", "@GKS"},          {"PM", "@GKS"},          {"MSTOPPVC", "@GKS"},
                            {"STOPPVCM", "@GKS"},    {"MSTOPPEHD", "@GKSEdel"}, {"STOPPEHDM", "@GKSEdel"},
                            {"FF", ""}};
  for (const auto& row : table) {
    if (text == row[0]) {
      key = row[1];
      return true;
    }
  }
  return false;
}

std::string GasketText(const GasketTexts& gaskets, const std::string& key) {
  if (key == "@Tyton") return gaskets.tyton;
  if (key == "@GKS") return gaskets.gks;
  if (key == "@GKSEdel") return gaskets.gks_edel;
  return "";
}

// Case-insensitive: "ROHRENDE PVC" is a pipe end, "Pipeend PVC" is not.
bool HasRohrende(const std::string& name) { return LowerCase(name).find("rohrende") != std::string::npos; }

}  // namespace

void LiteralAnalyseJunction(const ElementTable& elements, const std::vector<std::string>& catalogue_lines,
                            const GasketTexts& gaskets, JunctionAnalysis& tables) {
  StringGrid& list = tables.stgList1;
  StringGrid& points = tables.stgPunkten;
  StringGrid& sum = tables.stgSum;
  if (elements.Empty()) {
    ClearGrid(list);
    ClearGrid(points);
    ClearGrid(sum);
    return;
  }
  ClearGrid(list);
  if (list.ColCount() < 7) list.SetColCount(7);
  const char* list_heads[] = {"Num.", "Benennung", "DN", "Id. num", "Index", "Typ", ""};
  for (int c = 0; c < 7; ++c) list.SetCell(c, 0, list_heads[c]);
  list.SetRowCount(static_cast<int>(elements.Size()) + 1);
  for (std::size_t i = 0; i < elements.Size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    list.SetCell(0, row, elements[i].number);
    list.SetCell(1, row, elements[i].name);
    list.SetCell(2, row, elements[i].dn);
    list.SetCell(3, row, elements[i].dxf_name);
    list.SetCell(4, row, std::to_string(LiteralSortNumber(elements[i].name, catalogue_lines)));
    list.SetCell(5, row, elements[i].variant);
  }
  FitColumns(list, 1);

  ClearGrid(points);
  if (points.ColCount() < 13) points.SetColCount(13);
  const char* point_heads[] = {"Elemnummer", "Punkte", "Koord.", "Typ", "Conn.", "DN", "Elemnummer",
                               "Punkte",     "Koord.", "Typ",    "Conn.", "DN", "Dichtring"};
  for (int c = 0; c < 13; ++c) points.SetCell(c, 0, point_heads[c]);
  for (const ElementRow& element : elements) {
    const int pieces = FieldCount(element.points, '|');
    // The trailing '|' leaves an empty last piece, skipped below.
    for (int k = 1; k <= pieces; ++k) {
      const std::string entry = GetField(element.points, '|', k);
      if (entry.empty()) continue;
      const std::string coord = GetField(entry, ',', 3) + "," + GetField(entry, ',', 4);
      const std::string kind = GetField(entry, ',', 2);
      const std::string dn = GetField(entry, ',', 5);
      bool taken = false;
      // Every earlier row at the same coordinates is checked, with no break; the pair text is that
      // row's first kind followed by this kind, so a joined row can be matched again and its
      // partner replaced by the last match, e.g. M, S, then another S at one spot keeps the second
      // S.
      for (int r = 1; r < points.RowCount(); ++r) {
        std::string key;
        if (points.Cell(2, r) == coord && LookUpPair(points.Cell(4, r) + kind, key) &&
            FirstBlankWord(points.Cell(5, r)) == FirstBlankWord(dn)) {
          points.SetCell(6, r, element.number);
          points.SetCell(7, r, GetField(entry, ',', 1));
          points.SetCell(8, r, coord);
          points.SetCell(9, r, element.name);
          points.SetCell(10, r, kind);
          points.SetCell(11, r, dn);
          taken = true;
        }
      }
      // The last row is kept empty: an open point fills it and a new empty row is appended, which
      // RemoveEmptyRows drops. Only open rows take the point's own gasket entry, field 8.
      if (!taken) {
        const int r = points.RowCount() - 1;
        points.SetCell(0, r, element.number);
        points.SetCell(1, r, GetField(entry, ',', 1));
        points.SetCell(2, r, coord);
        points.SetCell(3, r, element.name);
        points.SetCell(4, r, kind);
        points.SetCell(5, r, dn);
        points.SetCell(12, r, GetField(entry, ',', 8));
        points.SetRowCount(points.RowCount() + 1);
      }
    }
  }
  FitColumns(points, 1);
  // Rereads each row's pair from its two kinds and replaces the gasket with its text; an open row
  // has no partner kind, so it matches only if its own kind is a table text such as "MS".
  for (int r = 1; r < points.RowCount(); ++r) {
    std::string key;
    if (LookUpPair(points.Cell(4, r) + points.Cell(10, r), key)) points.SetCell(12, r, GasketText(gaskets, key));
  }
  RemoveEmptyRows(points);

  ClearGrid(sum);
  if (sum.ColCount() < 7) sum.SetColCount(7);
  const char* sum_heads[] = {"St\xFC" "ck", "Benennung", "DN", "Id. num", "Sort.num.", "Elem list", "Typ"};
  for (int c = 0; c < 7; ++c) sum.SetCell(c, 0, sum_heads[c]);
  // A pipe end as first element leaves summary row 1 empty.
  if (!HasRohrende(list.Cell(1, 1))) {
    sum.SetCell(0, 1, "1");
    for (int c = 1; c <= 4; ++c) sum.SetCell(c, 1, list.Cell(c, 1));
    sum.SetCell(5, 1, list.Cell(0, 1));
    sum.SetCell(6, 1, list.Cell(5, 1));
  }
  for (int q = 2; q < list.RowCount(); ++q) {
    bool matched = false;
    for (int r = 1; r < sum.RowCount(); ++r) {
      // Rows merge on id and variant only, so elements differing in name or DN count together; an
      // element with empty id and variant also matches an empty first row.
      if (sum.Cell(3, r) == list.Cell(3, q) && sum.Cell(6, r) == list.Cell(5, q)) {
        sum.SetCell(0, r, std::to_string(StrToIntMibo(sum.Cell(0, r)) + 1));
        sum.SetCell(5, r, sum.Cell(5, r) + "," + list.Cell(0, q));
        matched = true;
      }
    }
    // A pipe end matching an existing row is still counted there.
    if (!matched && !HasRohrende(list.Cell(1, q))) {
      sum.SetRowCount(sum.RowCount() + 1);
      const int r = sum.RowCount() - 1;
      sum.SetCell(0, r, "1");
      for (int c = 1; c <= 4; ++c) sum.SetCell(c, r, list.Cell(c, q));
      sum.SetCell(5, r, list.Cell(0, q));
      sum.SetCell(6, r, list.Cell(5, q));
    }
  }
  for (int p = 1; p < points.RowCount(); ++p) {
    // The key is the gasket text plus the row's first DN, e.g. "GKS-Dichtung80"; it is compared
    // with every id, so an element whose dxf name equals it is counted too.
    const std::string key = points.Cell(12, p) + points.Cell(5, p);
    bool matched = false;
    for (int r = 1; r < sum.RowCount(); ++r) {
      if (sum.Cell(3, r) == key) {
        sum.SetCell(0, r, std::to_string(StrToIntMibo(sum.Cell(0, r)) + 1));
        matched = true;
      }
    }
    if (!matched && !points.Cell(12, p).empty() && points.Cell(12, p) != "-") {
      sum.SetRowCount(sum.RowCount() + 1);
      const int r = sum.RowCount() - 1;
      sum.SetCell(0, r, "1");
      sum.SetCell(1, r, points.Cell(12, p));
      sum.SetCell(2, r, points.Cell(5, p));
      sum.SetCell(3, r, key);
      sum.SetCell(4, r, "1000");
    }
  }
  SortGrid(sum, "4S", "e");
  FitColumns(sum, 1);
}

}  // namespace ravovev::test
