// The catalogue stores loaded from a program directory whose four catalogue files come
// from the input (separated by "@@@@"): symbol library, element catalogue, German and
// English product tree. Then the look-ups the program makes on them, with names, PN,
// DN and actuator texts taken from the files themselves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "catalogue/catalogue_files.h"
#include "catalogue/catalogue_stores.h"
#include "catalogue/type_row.h"
#include "fuzz_support.h"
#include "util/numbers.h"
#include "util/separated_text.h"

using namespace ravovev;

namespace {

// The four catalogue files in the order of the input's "@@@@" parts: the first part is written to
// DXFS, the second to SUMGE, and so on.
const char* const kFiles[] = {"DXFS", "SUMGE", "TREE", "TREEEN"};
// Each type row is resolved once per view, including the empty name as well as the four named
// views.
const char* const kViews[] = {"Vorderansicht", "Draufsicht", "Seitenansicht links", "Seitenansicht rechts", ""};

// Results are thrown away; the run aborts only when an index entry starts past the symbol data, an
// indexed block name is not found again, a block has more lines than the whole data, or a node's
// parent is at or past the tree size.
void LookUps(const CatalogueStores& stores) {
  const Catalogue& catalogue = stores.Elements();
  const SymbolLibrary& library = stores.Library();
  const auto& lines = catalogue.lbNuro();

  for (const BlockIndexEntry& entry : library.BlockIndex()) {
    if (entry.first >= library.lbDXFDatas().size()) std::abort();
    const auto range = library.FindBlock(entry.name);
    if (!range) std::abort();  // every indexed name is found
    const auto block = library.BlockLines(*range);
    if (block.size() > library.lbDXFDatas().size()) std::abort();
  }

  for (const ProductTreeNode& node : stores.Tree().Nodes()) {
    if (node.parent >= static_cast<int>(stores.Tree().Size())) std::abort();
    catalogue.IconNumber(node.text);
    const auto start = catalogue.FindSection(node.text);
    if (!start) continue;
    catalogue.Definition(*start);
    catalogue.PreviewPicture(*start);
    // Type rows are read in both languages 0 and 1, whatever language the stores were loaded for.
    for (int language = 0; language < 2; ++language) {
      for (const std::string& row : catalogue.TypeRows(*start, language)) {
        const std::string pn = GetField(row, ';', kTypeRowPn);
        const std::string dn = GetField(row, ';', kTypeRowDn);
        const std::string actuator = GetField(row, ';', kTypeRowActuator);
        SplitDnLabel(dn);
        HasFrontView(GetField(row, ';', kTypeRowViews));
        // A points field that is no number raises ConversionError, which is expected here and
        // swallowed.
        try {
          ParseCataloguePoints(GetField(row, ';', kTypeRowPoints));
        } catch (const ConversionError&) {
        }
        for (const char* view : kViews) {
          const auto resolved = catalogue.ResolveTypeRow(node.text, pn, dn, actuator, view, language);
          if (resolved) {
            library.HasBlock(resolved->symbol_file_name);
            catalogue.StoredElementPoints(actuator, resolved->symbol_file_name);
          }
        }
        catalogue.TenderTextFile(node.text, actuator, language);
      }
    }
  }
  // Names that are not tree nodes: pieces of catalogue lines.
  for (std::size_t i = 0; i < lines.size() && i < 64; ++i) {
    // At most the first 64 catalogue lines are used, which keeps the work per input bounded;
    // Definition also gets the raw line index i.
    const std::string name = GetField(lines[i], ';', 2);
    catalogue.FindSection(name);
    catalogue.Definition(i);
    catalogue.IconNumber(name);
    catalogue.StoredElementPoints(GetField(lines[i], ';', 4), GetField(lines[i], ';', 6) + "f.dxf");
    catalogue.TenderTextFile(name, GetField(lines[i], ';', 3), static_cast<int>(i % 2));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string program_dir = fuzz::ScratchDir() + "program/";
  // Made once per process (static); `|| true` keeps the flag true when the folder already exists
  // and create_directories returns false.
  static const bool made = std::filesystem::create_directories(program_dir + "resources/catalogue") || true;
  (void)made;
  // Example: input "A@@@@B" gives {"A","B"}, so DXFS holds A, SUMGE holds B, and TREE and TREEEN
  // are written empty; parts past the fourth are ignored. Every file is rewritten, so nothing from
  // the previous input stays.
  const std::vector<std::string> parts = fuzz::SplitAt(fuzz::InputText(data, size), "@@@@");
  for (std::size_t f = 0; f < 4; ++f)
    fuzz::WriteWholeFile(CatalogueResourcePath(program_dir, kFiles[f]), f < parts.size() ? parts[f] : std::string());

  // Each language is loaded fresh and then switched with ReloadForLanguage, so both the load and
  // the reload are looked up; a ConversionError ends only that language's round.
  for (int language = 0; language < 2; ++language) {
    try {
      CatalogueStores stores(program_dir, language);
      LookUps(stores);
      stores.ReloadForLanguage(1 - language);
      LookUps(stores);
    } catch (const ConversionError&) {
      // An icon number that is no number.
    }
  }
  // Always 0: findings come from aborts and crashes only.
  return 0;
}
