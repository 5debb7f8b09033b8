/*
 * Draws parsed symbol blocks onto the drawing state. DrawSymbol looks up the block, parses the
 * placement text, builds the transform and calls DrawPlacedSymbol, then stores the symbol's
 * connection point list in the state. DrawPlacedSymbol walks the entities in order: it transforms
 * each point, adjusts arc angles for mirroring and rotation, and widens the state's bounds by
 * every entity. Straight lines queue in a LineBatch and reach the target in runs of one pen. Arcs
 * and circles flush the queue first, so the target still sees the primitives in entity order.
 */
#include "view/symbol_renderer.h"

#include "junction/connection_point_list.h"
#include "junction/junction_refresh.h"
#include "util/numbers.h"
#include "util/separated_text.h"
#include "view/drawing_primitives.h"

namespace ravovev {

namespace {

constexpr Colour kRed = Colour::FromRgb(0xFF0000);

WorldPoint ToWorld(PlanePoint p) { return {p.x, p.y, 0}; }

// Consecutive lines of one pen, handed to the target in one call: a symbol is mostly
// lines of one layer colour. The target sees the same pens and lines in the same order
// as with one call per line, also when a point beyond the pixel range ends the drawing
// half-way (what was converted before is drawn).
class LineBatch {
 public:
  explicit LineBatch(Canvas& target) : target_(target) {}
  // Sends the lines that remain when the batch leaves scope, also when a conversion error leaves
  // DrawPlacedSymbol early.
  ~LineBatch() { Flush(); }
  LineBatch(const LineBatch&) = delete;
  LineBatch& operator=(const LineBatch&) = delete;

  void Add(const Pen& pen, ScreenPoint a, ScreenPoint b) {
    // A new run starts when the buffer is full or the pen differs. For example, 70 lines of one
    // colour reach the target as one call of 64 lines and, on the next flush, one call of 6.
    if (count_ > 0 && (count_ == kCapacity || !(pen == pen_))) Flush();
    pen_ = pen;
    lines_[count_++] = ScreenLine{a, b};
  }
  void Flush() {
    if (count_ == 0) return;
    target_.SetPen(pen_);
    target_.Lines(std::span<const ScreenLine>(lines_, count_));
    count_ = 0;
  }

 private:
  static constexpr std::size_t kCapacity = 64;
  Canvas& target_;
  Pen pen_;
  ScreenLine lines_[kCapacity];
  std::size_t count_ = 0;
};

}  // namespace

Colour LayerColour(std::string_view layer) { return Colour::FromRgb(LayerColourRgb(layer)); }

// Angles in and out are degrees, and any scale other than exactly 1 counts as mirrored. With angle
// 30, s=0 and e=90: unmirrored gives -30..60, Y mirrored -120..-30, X mirrored 60..150, both
// mirrored 150..240. A single mirror swaps s and e.
void PlacedArcAngles(int xscale, int yscale, double angle, double s, double e, double& start, double& end) {
  if (xscale == 1 && yscale == 1) {
    start = s - angle;
    end = e - angle;
  } else if (xscale == 1) {  // Y mirrored
    start = -e - angle;
    end = -s - angle;
  } else if (yscale == 1) {  // X mirrored
    start = 180 - angle - e;
    end = 180 - angle - s;
  } else {  // both mirrored: a half turn
    start = 180 - angle + s;
    end = 180 - angle + e;
  }
}

void DrawPlacedSymbol(DrawingState& state, const ParsedSymbol& symbol, const Placement& placement,
                      const PlacementTransform& transform, Pen& pen, bool highlight) {
  // Only symbols with lines take the symbol line width. The pen belongs to the caller, so the last
  // entity's colour and width remain in it afterwards.
  if (symbol.has_lines) pen.width = state.symbol_line_width;
  LineBatch lines(*state.target);
  for (const SymbolEntity& e : symbol.entities) {
    pen.colour = highlight ? kRed : Colour::FromRgb(e.rgb);
    const WorldPoint a = ToWorld(transform.Apply(e.x1, e.y1));
    // Arcs and circles go straight to the target, so the queued lines are flushed first to keep
    // entity order.
    if (e.type != SymbolEntity::Type::Line) lines.Flush();
    switch (e.type) {
      case SymbolEntity::Type::Arc: {
        double start = 0, end = 0;
        PlacedArcAngles(placement.xscale, placement.yscale, placement.angle, e.start, e.end, start, end);
        DrawArc(state, a, e.r, start * kDegToRad, end * kDegToRad, pen);
        // The bounds grow by the full circle of radius r around the centre, not only by the arc's
        // sweep.
        ExtendBounds(state, a, e.r);
        break;
      }
      case SymbolEntity::Type::Line: {
        const WorldPoint b = ToWorld(transform.Apply(e.x2, e.y2));
        // When b fails to convert, the line is neither queued nor added to the bounds, though a
        // was converted.
        const ScreenPoint sa = state.ToScreen(a);
        lines.Add(pen, sa, state.ToScreen(b));
        ExtendBounds(state, a, 0);
        ExtendBounds(state, b, 0);
        break;
      }
      case SymbolEntity::Type::Circle:
        DrawCircle(state, a, e.r, pen);
        ExtendBounds(state, a, e.r);
        break;
    }
  }
}

void DrawSymbol(DrawingState& state, const SymbolBlocks& blocks, const std::string& name, const WorldPoint& position,
                const std::string& placement_text, Pen& pen, bool highlight, const std::string& previous_points) {
  // Cleared first, so an unknown block name leaves an empty point text and a zero counter.
  state.symbol_point_text.clear();
  state.point_counter = 0;
  const ParsedSymbol* symbol = blocks.FindSymbol(name);
  if (!symbol) return;
  const Placement placement = ParsePlacement(placement_text);
  const PlacementTransform transform(placement, {position.x, position.y});
  DrawPlacedSymbol(state, *symbol, placement, transform, pen, highlight);
  const std::string points = SymbolPointList(*symbol, transform);
  // Three '|'-separated fields give 2; no fields give 0.
  state.point_counter = FieldCount(points, '|') > 0 ? FieldCount(points, '|') - 1 : 0;
  state.symbol_point_text = CarryOverPointFields(points, previous_points);
}

}  // namespace ravovev
