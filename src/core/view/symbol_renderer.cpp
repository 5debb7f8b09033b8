#include "view/symbol_renderer.h"

#include <vector>

#include "junction/connection_kinds.h"
#include "junction/connection_point_list.h"
#include "junction/placement.h"
#include "util/numbers.h"
#include "util/separated_text.h"
#include "view/drawing_primitives.h"

namespace ravovev {

namespace {

constexpr Colour kRed = Colour::FromRgb(0xFF0000);

// Symbol numbers: a field that is missing or holds no number reads as 0, so one bad
// row of the library cannot stop the drawing of a junction.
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

WorldPoint ToWorld(PlanePoint p) { return {p.x, p.y, 0}; }

}  // namespace

Colour LayerColour(std::string_view layer) {
  const std::string l = LowerCase(layer);
  auto has = [&](const char* word) { return l.find(word) != std::string::npos; };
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
  return Colour::FromRgb(rgb);
}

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

void DrawSymbol(DrawingState& state, const SymbolBlocks& blocks, const std::string& name, const WorldPoint& position,
                const std::string& placement_text, Pen& pen, bool highlight, const std::string& previous_points) {
  state.symbol_point_text.clear();
  state.point_counter = 0;
  const auto lines = blocks.FindBlockLines(name);
  if (!lines) return;

  const Placement placement = ParsePlacement(placement_text);
  const PlanePoint origin{position.x, position.y};
  auto place = [&](double x, double y) { return ToWorld(PlacePoint(placement, origin, x, y)); };
  auto entity_colour = [&](std::string_view layer) { return highlight ? kRed : LayerColour(layer); };

  std::string points;
  for (const std::string& line : *lines) {
    pen.width = state.symbol_line_width;
    const std::vector<std::string_view> f = SplitPieces(line, ';');
    const std::string_view kind = f[0];
    const std::string_view layer = Field(f, 2);
    if (kind == "ARC") {
      pen.colour = entity_colour(layer);
      const WorldPoint centre = place(Number(f, 3), Number(f, 4));
      const double r = Number(f, 6);
      double start = 0, end = 0;
      PlacedArcAngles(placement.xscale, placement.yscale, placement.angle, Number(f, 7), Number(f, 8), start, end);
      DrawArc(state, centre, r, start * kDegToRad, end * kDegToRad, pen);
      ExtendBounds(state, centre, r);
    } else if (kind == "LINE") {
      pen.colour = entity_colour(layer);
      const WorldPoint p1 = place(Number(f, 3), Number(f, 4));
      const WorldPoint p2 = place(Number(f, 6), Number(f, 7));
      DrawLine(state, p1, p2, pen);
      ExtendBounds(state, p1, 0);
      ExtendBounds(state, p2, 0);
    } else if (kind == "POINT") {
      if (!IsConnectionLayer(layer)) continue;
      const WorldPoint p = place(Number(f, 3), Number(f, 4));
      ++state.point_counter;
      points += MakeConnectionPointEntry(state.point_counter, layer, p.x, p.y);
      points += '|';
    } else if (kind == "CIRCLE") {
      pen.colour = entity_colour(layer);
      const WorldPoint centre = place(Number(f, 3), Number(f, 4));
      const double r = Number(f, 6);
      DrawCircle(state, centre, r, pen);
      ExtendBounds(state, centre, r);
    }
  }
  state.symbol_point_text = CarryOverPointFields(points, previous_points);
}

}  // namespace ravovev
