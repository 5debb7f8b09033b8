/*
 * Builds analysis test inputs: element rows with their connection point text, tables of those
 * rows, the German gasket texts, and a compact view of a grid's data rows for comparing.
 */
#include "analysis_builders.h"

namespace ravovev::test {

ElementRow Element(const std::string& name, const std::string& dxf_name, const std::string& dn,
                   const std::string& variant, const std::vector<Point>& points) {
  ElementRow row;
  row.name = name;
  row.dxf_name = dxf_name;
  row.dn = dn;
  row.variant = variant;
  int ordinal = 0;
  for (const Point& p : points) {
    // Each point adds "ordinal,kind,x,y,dn,,,gasket|" with fields six and seven empty, e.g.
    // "1,M,0,0,100,,,|2,S,5,-5,100,,,eigen|".
    row.points += std::to_string(++ordinal) + "," + p.kind + "," + std::to_string(p.x) + "," + std::to_string(p.y) +
                  "," + p.dn + ",,," + p.gasket + "|";
  }
  return row;
}

ElementTable Table(const std::vector<ElementRow>& rows) {
  ElementTable table;
  for (const ElementRow& row : rows) table.Append(row);
  return table;
}

GasketTexts GermanGaskets() { return {"Tyton-Dichtung", "GKS-Dichtung", "GKS-Dichtung + Edelstahlst\xFCtzh\xFClse"}; }

std::vector<std::string> DataRows(const StringGrid& grid) {
  std::vector<std::string> rows;
  // Starts at row 1, skipping the heading row.
  for (int r = 1; r < grid.RowCount(); ++r) {
    std::string line;
    for (int c = 0; c < grid.ColCount(); ++c) line += (c ? "|" : "") + grid.Cell(c, r);
    rows.push_back(line);
  }
  return rows;
}

}  // namespace ravovev::test
