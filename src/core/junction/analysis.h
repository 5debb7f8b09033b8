#pragma once
// The connection analysis: turns the element table of the current junction into the
// parts list (stgList1), the point list with every joint and its gasket (stgPunkten) and
// the junction summary (stgSum); across junctions it adds the summaries into the project
// totals (stgSumSum). All four are string grids with a heading row 0; other parts of the
// program read them by the column positions below.
#include <string>
#include <vector>

#include "grid/string_grid.h"
#include "junction/element_table.h"
#include "junction/joint_pairs.h"

namespace ravovev {

// Parts list: one row per element in table order.
namespace parts_col {
inline constexpr int kNumber = 0;     // "Num."
inline constexpr int kName = 1;       // "Benennung"
inline constexpr int kDn = 2;         // "DN"
inline constexpr int kId = 3;         // "Id. num": the symbol name
inline constexpr int kSort = 4;       // "Index": sort number
inline constexpr int kVariant = 5;    // "Typ"
inline constexpr int kCount = 7;      // column 6 stays empty
}  // namespace parts_col

// Point list: one row per open point and one per joint (first point, then partner).
namespace points_col {
inline constexpr int kNumber = 0;         // "Elemnummer"
inline constexpr int kOrdinal = 1;        // "Punkte"
inline constexpr int kCoord = 2;          // "Koord.": "x,y"
inline constexpr int kName = 3;           // "Typ": element name
inline constexpr int kKind = 4;           // "Conn."
inline constexpr int kDn = 5;             // "DN": point DN
inline constexpr int kPartnerNumber = 6;  // empty for an open point
inline constexpr int kPartnerOrdinal = 7;
inline constexpr int kPartnerCoord = 8;
inline constexpr int kPartnerName = 9;
inline constexpr int kPartnerKind = 10;
inline constexpr int kPartnerDn = 11;
inline constexpr int kGasket = 12;  // "Dichtring"
inline constexpr int kCount = 13;
}  // namespace points_col

// Summary of a junction: one row per article and variant, then per gasket and DN.
namespace summary_col {
inline constexpr int kQuantity = 0;  // "Stück"
inline constexpr int kName = 1;      // "Benennung"
inline constexpr int kDn = 2;        // "DN"
inline constexpr int kId = 3;        // "Id. num"; a gasket's text + DN
inline constexpr int kSort = 4;      // "Sort.num."
inline constexpr int kElements = 5;  // "Elem list": "2,5"
inline constexpr int kVariant = 6;   // "Typ"
inline constexpr int kCount = 7;
}  // namespace summary_col

// Project totals: no heading row is written by the analysis.
namespace totals_col {
inline constexpr int kQuantity = 0;
inline constexpr int kName = 1;
inline constexpr int kDn = 2;
inline constexpr int kId = 3;
inline constexpr int kSort = 4;
inline constexpr int kVariant = 5;
inline constexpr int kCount = 7;  // column 6 stays empty
}  // namespace totals_col

// The three tables a junction's analysis rebuilds.
struct JunctionAnalysis {
  StringGrid stgList1;    // parts list
  StringGrid stgPunkten;  // point list
  StringGrid stgSum;      // summary
};

// Rebuilds the parts list, the point list and the summary from the element table.
// `catalogue_lines` are the element catalogue lines (for the sort numbers), `gaskets`
// the gasket texts in the language of the user interface. An empty element table only
// clears the three tables (headings stay, one empty data row each).
void AnalyseJunction(const ElementTable& elements, const std::vector<std::string>& catalogue_lines,
                     const GasketTexts& gaskets, JunctionAnalysis& tables);

// Adds the summary of the analysed junction into the project totals: rows of equal name,
// DN and variant add their quantities, other rows are appended (pipe ends excepted);
// then the totals are sorted by sort number and their empty rows removed. Summary rows
// whose cells are all empty describe nothing and are skipped.
void AccumulateProjectTotals(const StringGrid& stgSum, StringGrid& stgSumSum);

// True when the element name, lower-cased, contains "rohrende": pipe ends are neither
// counted in the summary nor in the totals.
bool IsPipeEndName(const std::string& name);

}  // namespace ravovev
