/*
 * Scores each non-empty point row that has no gasket: +1 unless either kind is "F", −1 if either
 * kind is "C", −1 per pull-lock "S" side. A positive sum, or an empty element table, gives
 * kIncompleteJunction.
 */
#include "junction/completeness.h"

#include "junction/analysis.h"

namespace ravovev {

int CheckCompleteness(const StringGrid& stgPunkten, bool element_table_empty, const std::string& pull_lock_name) {
  using namespace points_col;
  int counter = 0;
  for (int r = 1; r < stgPunkten.RowCount(); ++r) {
    if (stgPunkten.Cell(kNumber, r).empty() && stgPunkten.Cell(kPartnerNumber, r).empty()) continue;
    if (!stgPunkten.Cell(kGasket, r).empty()) continue;
    const std::string& kind = stgPunkten.Cell(kKind, r);
    const std::string& partner_kind = stgPunkten.Cell(kPartnerKind, r);
    // An open socket "M" without a gasket adds 1 and makes the junction incomplete.
    if (kind != "F" && partner_kind != "F") ++counter;
    if (kind == "C" || partner_kind == "C") --counter;
    if (stgPunkten.Cell(kName, r) == pull_lock_name && kind == "S") --counter;
    if (stgPunkten.Cell(kPartnerName, r) == pull_lock_name && partner_kind == "S") --counter;
  }
  if (counter > 0 || element_table_empty) return kIncompleteJunction;
  return counter;
}

}  // namespace ravovev
