/*
 * Turns the text rows of a symbol block into numeric lines, arcs, circles and points, colouring
 * each drawn entity by its layer name. SymbolBlocks::FindSymbol caches the parse per upper-cased
 * name and fetches the rows through the derived class's FindBlockLines.
 */
#include "catalogue/symbol_blocks.h"

#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev {

namespace {

// n is the 1-based field number; a missing field, or one StrToFloatMibo rejects, gives 0 instead
// of failing the block.
double Number(const std::vector<std::string_view>& fields, std::size_t n) {
  if (n > fields.size()) return 0;
  try {
    return StrToFloatMibo(fields[n - 1]);
  } catch (const ConversionError&) {
    return 0;
  }
}

std::string_view Field(const std::vector<std::string_view>& fields, std::size_t n) {
  return n <= fields.size() ? fields[n - 1] : std::string_view();
}

}  // namespace

std::uint32_t LayerColourRgb(std::string_view layer) {
  const std::string l = LowerCase(layer);
  auto has = [&](const char* word) { return l.find(word) != std::string::npos; };
  // The tests run in order and a later match overwrites an earlier one: "flansch_pvc" ends grey,
  // "stopguss" aqua.
  std::uint32_t rgb = 0x000000;
  if (l == "kiemel") rgb = 0xFF0000;
  if (has("hidden")) rgb = 0x808080;
  if (has("center")) rgb = 0x008000;
  if (has("muffe")) rgb = 0x0000FF;
  if (has("spitz")) rgb = 0xFF0000;
  if (has("flansch")) rgb = 0x00FF00;
  if (has("tav")) rgb = 0x008000;
  if (has("guss")) rgb = 0x00FFFF;  // also "stopguss"
  if (has("pvc")) rgb = 0x808080;   // also "stoppvc"
  if (has("stoppehd")) rgb = 0xFF00FF;
  if (has("beide")) rgb = 0xFFFF00;
  return rgb;
}

ParsedSymbol ParseSymbolBlock(std::span<const std::string> lines) {
  ParsedSymbol symbol;
  // True for any non-empty block, even when none of its rows is drawable.
  symbol.has_lines = !lines.empty();
  for (const std::string& line : lines) {
    const std::vector<std::string_view> f = SplitPieces(line, ';');
    const std::string_view kind = f[0];
    const std::string_view layer = Field(f, 2);
    SymbolEntity e;
    if (kind == "ARC") {
      e.type = SymbolEntity::Type::Arc;
      e.x1 = Number(f, 3);
      e.y1 = Number(f, 4);
      e.r = Number(f, 6);
      e.start = Number(f, 7);
      e.end = Number(f, 8);
    } else if (kind == "LINE") {
      e.type = SymbolEntity::Type::Line;
      e.x1 = Number(f, 3);
      e.y1 = Number(f, 4);
      e.x2 = Number(f, 6);
      e.y2 = Number(f, 7);
    } else if (kind == "CIRCLE") {
      e.type = SymbolEntity::Type::Circle;
      e.x1 = Number(f, 3);
      e.y1 = Number(f, 4);
      e.r = Number(f, 6);
    } else if (kind == "POINT") {
      // Points keep their layer text rather than a colour and are not added to the entities.
      symbol.points.push_back({Number(f, 3), Number(f, 4), std::string(layer)});
      continue;
    } else {
      continue;  // the header line, separator lines, "ROINT" rows
    }
    e.rgb = LayerColourRgb(layer);
    symbol.entities.push_back(e);
  }
  return symbol;
}

const ParsedSymbol* SymbolBlocks::FindSymbol(std::string_view name) const {
  std::string key = UpperCase(name);
  auto it = parsed_.find(key);
  if (it == parsed_.end()) {
    std::unique_ptr<ParsedSymbol> symbol;
    if (const auto lines = FindBlockLines(name)) symbol = std::make_unique<ParsedSymbol>(ParseSymbolBlock(*lines));
    // A missing block is cached as a null pointer too, so later lookups of that name skip
    // FindBlockLines.
    it = parsed_.emplace(std::move(key), std::move(symbol)).first;
  }
  return it->second.get();
}

}  // namespace ravovev
