/*
 * Builds a block index over the library lines by scanning for header lines, then answers name
 * lookups with line ranges and spans of those lines. Each block ends just before the next header.
 * The map from upper-cased name to index entry keeps the last block of each name.
 */
#include "catalogue/symbol_library.h"

#include "catalogue/catalogue_files.h"
#include "util/separated_text.h"

namespace ravovev {

SymbolLibrary::SymbolLibrary(std::vector<std::string> lines) : lbDXFDatas_(std::move(lines)) {
  for (std::size_t i = 0; i < lbDXFDatas_.size(); ++i) {
    std::string upper = UpperCase(lbDXFDatas_[i]);
    if (upper.find(".DXF") == std::string::npos) continue;
    if (!index_.empty()) {
      // A header directly after the previous header leaves that block without lines.
      index_.back().last = i - 1;
      index_.back().has_last = true;
    }
    BlockIndexEntry entry;
    entry.name = std::move(upper);
    entry.first = i;
    index_.push_back(std::move(entry));
  }
  // Later blocks of the same name replace earlier ones.
  for (std::size_t k = 0; k < index_.size(); ++k) last_entry_of_name_[index_[k].name] = k;
}

SymbolLibrary SymbolLibrary::LoadFromProgramDir(const std::string& program_dir) {
  return SymbolLibrary(ReadCatalogueResource(CatalogueResourcePath(program_dir, "DXFS")));
}

std::optional<BlockRange> SymbolLibrary::FindBlock(std::string_view symbol_name) const {
  if (symbol_name.empty()) return std::nullopt;
  auto it = last_entry_of_name_.find(UpperCase(symbol_name));
  if (it == last_entry_of_name_.end()) return std::nullopt;
  const BlockIndexEntry& entry = index_[it->second];
  BlockRange range;
  range.first = entry.first;
  if (entry.has_last) {
    range.last = entry.last;
  } else {
    // The last block has no following header; its range stops before the library's final line.
    range.last = lbDXFDatas_.size() - 1;
  }
  return range;
}

bool SymbolLibrary::HasBlock(std::string_view symbol_file_name) const {
  return !symbol_file_name.empty() && last_entry_of_name_.count(UpperCase(symbol_file_name)) > 0;
}

std::span<const std::string> SymbolLibrary::BlockLines(const BlockRange& range) const {
  // A header directly followed by another gives last equal to first, hence an empty span.
  if (range.first >= lbDXFDatas_.size() || range.last <= range.first) return {};
  std::size_t end = range.last < lbDXFDatas_.size() ? range.last : lbDXFDatas_.size();
  return std::span<const std::string>(lbDXFDatas_).subspan(range.first, end - range.first);
}

}  // namespace ravovev
