#pragma once
// A straightforward reference of the junction analysis: every point is compared with
// every existing row, every summary row is rescanned, every name scans the whole
// catalogue. The indexed implementation must give exactly the same tables.
#include <string>
#include <vector>

#include "junction/analysis.h"

namespace ravovev::test {

void LiteralAnalyseJunction(const ElementTable& elements, const std::vector<std::string>& catalogue_lines,
                            const GasketTexts& gaskets, JunctionAnalysis& tables);

}  // namespace ravovev::test
