// Connection analysis of junctions of 10, 100 and 1000 elements: chains of pipes and
// fittings joined socket to spigot, every tenth element a tee with an open branch. Then
// opening a project whose one junction is a chain of 1000, 10000 and 100000 gate valves
// (reading the file, loading the junction line, the refresh, the analyses and the fit
// of the view that opening runs): it has to grow linearly with the elements.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "junction/analysis.h"
#include "junction/element_table.h"
#include "junction/joint_pairs.h"
#include "shell/application.h"
#include "shell/project_lines.h"
#include "shell/quiet_ui_port.h"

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

// A project with one junction: `elements` gate valves DN 100 in a chain along x, each
// socket on the spigot of the next; the point lists are left for the refresh to compute.
std::string WriteChainProject(const std::filesystem::path& folder, int elements) {
  std::vector<std::string> records;
  records.reserve(static_cast<std::size_t>(elements));
  for (int k = 0; k < elements; ++k)
    records.push_back("NURO\xAE GERO\xAE 200 Absperrschieber MU/SP;gero-ms-100f.dxf;100;" + std::to_string(300LL * k) +
                      ",0;1|0|1;;");
  ravovev::JunctionViewState state;
  state.points_shown = true;
  state.number_height = 24;
  const std::vector<std::string> lines{ravovev::FormatHeader({"Bench", "Kette", "01.01.2025", "Bench"}, 0),
                                       ravovev::FormatJunctionLine("Kette", state, records)};
  const std::string path = (folder / "kette.nuro").string();
  ravovev::WriteProjectFile(path, lines);
  return path;
}

void BM_OpenProject(benchmark::State& state) {
  char pattern[] = "/tmp/analysis_bench_XXXXXX";
  const std::filesystem::path folder = mkdtemp(pattern);
  {
    ravovev::QuietUiPort ui;
    ravovev::Application app(ui, RAVOVEV_PROGRAM_DIR, folder.string() + "/");
    app.Start();
    ui.open_answer = WriteChainProject(folder, static_cast<int>(state.range(0)));
    for (auto _ : state) {
      app.Main().Open();
      benchmark::DoNotOptimize(app.Analysis().stgPunkten.RowCount());
    }
    if (app.Main().Elements().Size() != static_cast<std::size_t>(state.range(0)))
      state.SkipWithError("the junction did not open");
  }
  std::filesystem::remove_all(folder);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenProject)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
