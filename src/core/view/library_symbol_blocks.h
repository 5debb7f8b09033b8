#pragma once
// The symbol library with its block index as the renderers' source of symbol blocks.
#include "catalogue/symbol_library.h"
#include "view/symbol_renderer.h"

namespace ravovev {

class LibrarySymbolBlocks : public SymbolBlocks {
 public:
  explicit LibrarySymbolBlocks(const SymbolLibrary& library) : library_(library) {}
  std::optional<std::span<const std::string>> FindBlockLines(std::string_view name) const override {
    const auto range = library_.FindBlock(name);
    if (!range) return std::nullopt;
    return library_.BlockLines(*range);
  }

 private:
  const SymbolLibrary& library_;
};

}  // namespace ravovev
