// Loading the shipped catalogue: the three resources read and indexed as at start-up,
// the language reload, and the look-ups the selection panel and the renderer repeat.
#include <benchmark/benchmark.h>

#include <string>

#include "catalogue/catalogue_files.h"
#include "catalogue/catalogue_stores.h"
#include "util/text_file.h"

namespace {

using namespace ravovev;

// The program directory of the build, or the source tree when the build holds no
// resources; empty when neither has the catalogue.
std::string CatalogueDir() {
  for (std::string dir : {std::string(RAVOVEV_PROGRAM_DIR), std::string(RAVOVEV_SOURCE_DIR)})
    if (FileExists(CatalogueResourcePath(dir, "SUMGE")) && FileExists(CatalogueResourcePath(dir, "DXFS")) &&
        FileExists(CatalogueResourcePath(dir, "TREE")) && FileExists(CatalogueResourcePath(dir, "TREEEN")))
      return dir;
  return "";
}

void BM_LoadAllStores(benchmark::State& state) {
  const std::string dir = CatalogueDir();
  if (dir.empty()) {
    state.SkipWithError("no shipped catalogue under resources/catalogue");
    return;
  }
  for (auto _ : state) {
    CatalogueStores stores(dir, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(stores.Library().BlockIndex().data());
  }
}
BENCHMARK(BM_LoadAllStores)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadSymbolLibrary(benchmark::State& state) {
  const std::string dir = CatalogueDir();
  if (dir.empty()) {
    state.SkipWithError("no shipped catalogue under resources/catalogue");
    return;
  }
  for (auto _ : state) {
    SymbolLibrary library = SymbolLibrary::LoadFromProgramDir(dir);
    benchmark::DoNotOptimize(library.BlockIndex().size());
  }
}
BENCHMARK(BM_LoadSymbolLibrary)->Unit(benchmark::kMillisecond);

void BM_LanguageReload(benchmark::State& state) {
  const std::string dir = CatalogueDir();
  if (dir.empty()) {
    state.SkipWithError("no shipped catalogue under resources/catalogue");
    return;
  }
  CatalogueStores stores(dir, 0);
  int language = 0;
  for (auto _ : state) {
    language = 1 - language;
    stores.ReloadForLanguage(language);
    benchmark::DoNotOptimize(stores.Tree().Size());
  }
}
BENCHMARK(BM_LanguageReload)->Unit(benchmark::kMillisecond);

// Every block of the library found once by its name in lower case, as an element row
// names it.
void BM_FindEveryBlock(benchmark::State& state) {
  const std::string dir = CatalogueDir();
  if (dir.empty()) {
    state.SkipWithError("no shipped catalogue under resources/catalogue");
    return;
  }
  SymbolLibrary library = SymbolLibrary::LoadFromProgramDir(dir);
  std::vector<std::string> names;
  for (const auto& entry : library.BlockIndex()) {
    std::string lower = entry.name;
    for (char& c : lower)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    names.push_back(lower);
  }
  for (auto _ : state)
    for (const std::string& name : names) benchmark::DoNotOptimize(library.FindBlock(name));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}
BENCHMARK(BM_FindEveryBlock);

// The icon number of every tree node, as the tree is built after loading.
void BM_AssignTreeIcons(benchmark::State& state) {
  const std::string dir = CatalogueDir();
  if (dir.empty()) {
    state.SkipWithError("no shipped catalogue under resources/catalogue");
    return;
  }
  CatalogueStores stores(dir, 0);
  ProductTree tree = stores.Tree();
  for (auto _ : state) {
    tree.AssignIcons(stores.Elements());
    benchmark::DoNotOptimize(tree.Nodes().data());
  }
}
BENCHMARK(BM_AssignTreeIcons);

}  // namespace
