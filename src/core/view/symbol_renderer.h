#pragma once
// Draws one element: its symbol block placed at the element's position with its
// rotation and mirroring, lines, arcs and circles in their layer colours, and the
// block's connection point entities turned into the element's connection point list.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "view/canvas.h"
#include "view/drawing_state.h"

namespace ravovev {

// Where the renderer finds symbol blocks (the symbol library with its block index).
class SymbolBlocks {
 public:
  virtual ~SymbolBlocks() = default;
  // The lines the reader processes for the block named `name` (compared in upper
  // case): the header line, the entity rows and separator lines, never the line after
  // the block. Nothing when no block has that name.
  virtual std::optional<std::span<const std::string>> FindBlockLines(std::string_view name) const = 0;
};

// Colour of a line, arc or circle on `layer`: black, then every test that holds
// overrides — equals "kiemel" red, "hidden" grey, "center" green, "muffe" blue,
// "spitz" red, "flansch" lime, "tav" green, "guss" aqua, "pvc" grey, "stoppehd"
// fuchsia, "beide" yellow (on the lower-cased name).
Colour LayerColour(std::string_view layer);

// Arc start and end angles in degrees for a block arc from s to e (degrees) under the
// placement: mirroring one axis reverses the arc, mirroring both is a half turn, and
// the positive angle turns clockwise.
void PlacedArcAngles(int xscale, int yscale, double angle, double s, double e, double& start, double& end);

// Draws symbol `name` at `position` with the placement text ("yscale|angle|xscale").
// Every entity is drawn with `pen` at the symbol line width, in its layer colour or in
// red when `highlight` is set; the pen keeps the colour of the last entity. The symbol
// point text becomes the block's connection point list, with fields 6 to 8 carried
// over from `previous_points`. Widens the drawing bounds. An unknown name draws
// nothing and leaves the symbol point text empty.
void DrawSymbol(DrawingState& state, const SymbolBlocks& blocks, const std::string& name, const WorldPoint& position,
                const std::string& placement, Pen& pen, bool highlight, const std::string& previous_points);

}  // namespace ravovev
