// Connection analysis of junctions of 10, 100 and 1000 elements: chains of pipes and
// fittings joined socket to spigot, every tenth element a tee with an open branch.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "junction/analysis.h"
#include "junction/element_table.h"
#include "junction/joint_pairs.h"

namespace {

using ravovev::ElementRow;
using ravovev::ElementTable;

std::string Entry(int ordinal, const char* kind, long long x, long long y, const char* dn) {
  return std::to_string(ordinal) + "," + kind + "," + std::to_string(x) + "," + std::to_string(y) + "," + dn + ",,,|";
}

ElementTable ChainJunction(int elements) {
  static const char* const kNames[] = {"NURO Bogen 90", "NURO Schieber", "NURO Rohr", "NURO T-Stueck"};
  ElementTable table;
  for (int i = 0; i < elements; ++i) {
    ElementRow row;
    const bool tee = i % 10 == 9;
    row.name = kNames[tee ? 3 : i % 3];
    row.dxf_name = std::string(tee ? "tee" : "part") + std::to_string(i % 7) + "f.dxf";
    row.dn = "100";
    row.variant = i % 4 == 0 ? "Handrad" : "";
    const long long x = 1000LL * i;
    row.points = Entry(1, "S", x, 0, "100") + Entry(2, "M", x + 1000, 0, "100");
    if (tee) row.points += Entry(3, "F", x + 500, 400, "80");
    table.Append(row);
  }
  return table;
}

std::vector<std::string> Catalogue() {
  std::vector<std::string> lines;
  for (int d = 0; d < 40; ++d) {
    lines.push_back("part" + std::to_string(d) + ".txt;");
    lines.push_back("name;NURO Teil " + std::to_string(d));
    for (int t = 0; t < 8; ++t) lines.push_back("typ;10;" + std::to_string(80 + 10 * t) + ";0;part;0;0;0;");
    lines.push_back("part" + std::to_string(d) + ".txtend;");
  }
  lines.push_back("name;NURO Bogen 90");
  lines.push_back("name;NURO Schieber");
  lines.push_back("name;NURO T-Stueck");
  return lines;
}

void BM_AnalyseJunction(benchmark::State& state) {
  const ElementTable junction = ChainJunction(static_cast<int>(state.range(0)));
  const std::vector<std::string> catalogue = Catalogue();
  const ravovev::GasketTexts gaskets{"Tyton-Dichtung", "GKS-Dichtung", "GKS-Dichtung + Edelstahlst\xFCtzh\xFClse"};
  ravovev::JunctionAnalysis tables;
  for (auto _ : state) {
    ravovev::AnalyseJunction(junction, catalogue, gaskets, tables);
    benchmark::DoNotOptimize(tables.stgSum.RowCount());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AnalyseJunction)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

}  // namespace
