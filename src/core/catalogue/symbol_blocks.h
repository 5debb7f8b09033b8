#pragma once
// Symbol blocks as the renderers and the junction refresh use them: the library's text
// rows of a block, and the same block parsed once into numeric primitives, so that
// neither a repaint nor a refresh reads symbol text again.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ravovev {

// One drawn entity of a block, in block coordinates.
struct SymbolEntity {
  enum class Type { Line, Arc, Circle };
  Type type = Type::Line;
  std::uint32_t rgb = 0;  // the layer colour (RRGGBB)
  // Line: (x1, y1) to (x2, y2). Arc and circle: centre (x1, y1), radius r; an arc runs
  // from `start` to `end` degrees.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double r = 0, start = 0, end = 0;
};

// A point entity of a block: a connection point when its layer says so.
struct SymbolPoint {
  double x = 0, y = 0;
  std::string layer;
};

struct ParsedSymbol {
  std::vector<SymbolEntity> entities;  // lines, arcs and circles in block order
  std::vector<SymbolPoint> points;     // point entities in block order
  bool has_lines = false;              // the block has at least one row (its header)
};

// Colour of a line, arc or circle on `layer` (RRGGBB): black, then every test that holds
// overrides — equals "kiemel" red, "hidden" grey, "center" green, "muffe" blue, "spitz"
// red, "flansch" lime, "tav" green, "guss" aqua, "pvc" grey, "stoppehd" fuchsia,
// "beide" yellow (on the lower-cased name).
std::uint32_t LayerColourRgb(std::string_view layer);

// Parses the rows of one block: "LINE", "ARC", "CIRCLE" and "POINT" rows by their first
// ";"-field; a field that is missing or holds no number reads as 0, so one bad row of
// the library cannot stop the drawing of a junction. Other rows are skipped.
ParsedSymbol ParseSymbolBlock(std::span<const std::string> lines);

// Where the renderers find symbol blocks (the symbol library with its block index).
class SymbolBlocks {
 public:
  virtual ~SymbolBlocks() = default;
  // The lines the reader processes for the block named `name` (compared in upper
  // case): the header line, the entity rows and separator lines, never the line after
  // the block. Nothing when no block has that name.
  virtual std::optional<std::span<const std::string>> FindBlockLines(std::string_view name) const = 0;

  // The block named `name`, parsed on its first use and kept; null when there is none.
  // The pointer stays valid as long as this object lives.
  const ParsedSymbol* FindSymbol(std::string_view name) const;

 private:
  mutable std::unordered_map<std::string, std::unique_ptr<ParsedSymbol>> parsed_;
};

}  // namespace ravovev
