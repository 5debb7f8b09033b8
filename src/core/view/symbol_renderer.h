#pragma once
// Draws one element: its symbol block placed at the element's position with its
// rotation and mirroring, lines, arcs and circles in their layer colours, and the
// block's connection point entities turned into the element's connection point list.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/symbol_blocks.h"
#include "junction/placement.h"
#include "view/canvas.h"
#include "view/drawing_state.h"

namespace ravovev {

// Colour of a line, arc or circle on `layer`: black, then every test that holds
// overrides — equals "kiemel" red, "hidden" grey, "center" green, "muffe" blue,
// "spitz" red, "flansch" lime, "tav" green, "guss" aqua, "pvc" grey, "stoppehd"
// fuchsia, "beide" yellow (on the lower-cased name).
Colour LayerColour(std::string_view layer);

// Arc start and end angles in degrees for a block arc from s to e (degrees) under the
// placement: mirroring one axis reverses the arc, mirroring both is a half turn, and
// the positive angle turns clockwise.
void PlacedArcAngles(int xscale, int yscale, double angle, double s, double e, double& start, double& end);

// Draws a parsed symbol placed by `transform` (whose placement is `placement`): every
// line, arc and circle with `pen` at the symbol line width, in its layer colour or red
// when `highlight` is set; widens the drawing bounds. The pen keeps the colour of the
// last entity and, when the block has any row, the symbol line width.
void DrawPlacedSymbol(DrawingState& state, const ParsedSymbol& symbol, const Placement& placement,
                      const PlacementTransform& transform, Pen& pen, bool highlight);

// Draws symbol `name` at `position` with the placement text ("yscale|angle|xscale").
// Every entity is drawn with `pen` at the symbol line width, in its layer colour or in
// red when `highlight` is set; the pen keeps the colour of the last entity. The symbol
// point text becomes the block's connection point list, with fields 6 to 8 carried
// over from `previous_points`. Widens the drawing bounds. An unknown name draws
// nothing and leaves the symbol point text empty.
void DrawSymbol(DrawingState& state, const SymbolBlocks& blocks, const std::string& name, const WorldPoint& position,
                const std::string& placement, Pen& pen, bool highlight, const std::string& previous_points);

}  // namespace ravovev
