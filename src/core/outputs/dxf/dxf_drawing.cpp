/*
 * Builds the DXF drawing of a refreshed junction in memory, without writing a file.
 * JunctionDxfDrawing rethrows a failed refresh, then wraps the new DxfDrawing in a DrawingBuilder
 * and runs the Add helpers in a fixed order: symbols, connection points, element numbers,
 * dimensions. Each builder call appends one entity and widens the drawing's extent. UseLayer keeps
 * the first entry of a name, so the outline layer is listed first and connection layers follow in
 * the order their kinds first occur in the table.
 */
#include "outputs/dxf/dxf_drawing.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>

#include "junction/connection_table.h"
#include "util/numbers.h"
#include "util/separated_text.h"
#include "view/dimension_layout.h"
#include "view/symbol_renderer.h"

namespace ravovev {

namespace {

constexpr double kMarkerRadius = 20;       // mm, as on screen
constexpr double kPlusCrossHalfSize = 50;  // mm, gasket "TYT"
constexpr double kXCrossHalfSize = 40;     // mm, gasket "GKS"
// Element number size used when the caller passes zero or a negative size.
constexpr int kDefaultNumberSize = 24;

// One row per connection kind; `kind` is compared exactly, case included, with
// ConnectionPoint::Kind.
struct KindLayer {
  std::string_view kind;
  const char* word;   // the library's connection word
  std::uint32_t rgb;  // the marker colour on screen; black for kinds without one
};
// A kind missing here, such as "E", falls back to layer "NURO-SONSTIGE" and colour kOtherKindRgb.
constexpr KindLayer kKindLayers[] = {
    {"M", "MUFFE", 0xFF0000},   {"S", "SPITZE", 0x0000FF}, {"F", "FLANSCH", 0x00FF00},
    {"C", "TAV", 0x008000},     {"G", "GUSS", 0x808080},   {"P", "PVC", 0xFFFF00},
    {"H", "PEHD", 0xFF00FF},    {"STOPPEHD", "STOPPEHD", 0}, {"B", "BEIDE", 0x008080},
    {"STOPPVC", "STOPPVC", 0},  {"STOPGUSS", "STOPGUSS", 0},
};
constexpr std::uint32_t kOtherKindRgb = 0;

// Linear search that returns the first match, or nullptr for an unknown kind, which callers map to
// the fallback.
const KindLayer* FindKind(std::string_view kind) {
  for (const KindLayer& k : kKindLayers)
    if (k.kind == kind) return &k;
  return nullptr;
}

// Every entity lies in the plane z = 0.
WorldPoint At(double x, double y) { return {x, y, 0}; }

// Degrees in [0, 360).
double NormalDegrees(double degrees) {
  // fmod keeps the sign of its argument, so -90 gives -90, which the next line turns into 270.
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  // A tiny negative angle such as -1e-14 plus 360 rounds to exactly 360.0, which is folded back to
  // 0.
  return d == 360.0 ? 0.0 : d;
}

// How far a text may reach from its anchor, generously: digits are narrower than high.
double TextReach(double height, const std::string& text) {
  // For height 24, "12" reaches 24 and "123" reaches 24 * 1.5 = 36.
  return height * std::max(1.0, 0.5 * static_cast<double>(text.size()));
}

// Holds a reference to the drawing, so it must not outlive it; every entity method also widens the
// extent.
class DrawingBuilder {
 public:
  explicit DrawingBuilder(DxfDrawing& d) : d_(d) {}

  // A name that is already listed is ignored, so the first rgb given for a layer wins.
  void UseLayer(const std::string& name, std::uint32_t rgb) {
    for (const DxfLayer& l : d_.layers)
      if (l.name == name) return;
    d_.layers.push_back({name, DxfColourIndex(rgb), rgb});
  }
  void Line(const std::string& layer, int colour, WorldPoint a, WorldPoint b) {
    d_.lines.push_back({layer, colour, a, b});
    d_.extent.Extend(a.x, a.y, 0);
    d_.extent.Extend(b.x, b.y, 0);
  }
  void Arc(const std::string& layer, int colour, WorldPoint c, double r, double start, double end) {
    d_.arcs.push_back({layer, colour, c, r, NormalDegrees(start), NormalDegrees(end)});
    // An arc widens the extent by its full circle, not only by the swept part.
    d_.extent.Extend(c.x, c.y, r);
  }
  void Circle(const std::string& layer, int colour, WorldPoint c, double r) {
    d_.circles.push_back({layer, colour, c, r});
    d_.extent.Extend(c.x, c.y, r);
  }
  void Text(const std::string& layer, WorldPoint at, double height, std::string text) {
    // The extent is widened before `text` is moved into the vector, while it still holds the
    // string.
    d_.extent.Extend(at.x, at.y, TextReach(height, text));
    d_.texts.push_back({layer, kDxfByLayer, at, height, std::move(text)});
  }
  void Dimension(const DxfDimension& dim) {
    d_.dimensions.push_back(dim);
    for (const WorldPoint& p : {dim.ext1, dim.ext2, dim.line}) d_.extent.Extend(p.x, p.y, 0);
    // Uses dimension_height, so that height must be set before the first Dimension call.
    d_.extent.Extend(dim.text_at.x, dim.text_at.y, TextReach(d_.dimension_height, dim.text));
  }

 private:
  DxfDrawing& d_;
};

void AddSymbols(DrawingBuilder& out, const RefreshedJunction& refreshed) {
  const std::string layer = kDxfOutlineLayer;
  for (const ElementPlacement& e : refreshed.elements) {
    // Elements without a symbol draw nothing here, but AddElementNumbers still numbers them.
    if (!e.symbol) continue;
    for (const SymbolEntity& s : e.symbol->entities) {
      // The library draws its outlines black; another layer colour stays on the entity.
      const int colour = s.rgb == 0 ? kDxfByLayer : DxfColourIndex(s.rgb);
      // The transformed first point is the start of a line and the centre of an arc or circle.
      const PlanePoint a = e.transform.Apply(s.x1, s.y1);
      switch (s.type) {
        case SymbolEntity::Type::Line: {
          const PlanePoint b = e.transform.Apply(s.x2, s.y2);
          out.Line(layer, colour, At(a.x, a.y), At(b.x, b.y));
          break;
        }
        case SymbolEntity::Type::Arc: {
          double start = 0, end = 0;
          // Start and end angles are adjusted for the element's scale and rotation, while the
          // radius s.r passes through unchanged.
          PlacedArcAngles(e.placement.xscale, e.placement.yscale, e.placement.angle, s.start, s.end, start, end);
          out.Arc(layer, colour, At(a.x, a.y), s.r, start, end);
          break;
        }
        case SymbolEntity::Type::Circle:
          out.Circle(layer, colour, At(a.x, a.y), s.r);
          break;
      }
    }
  }
}

void AddConnectionPoints(DrawingBuilder& out, const ConnectionTable& conn) {
  for (const ConnectionPoint& p : conn) {
    const KindLayer* kind = FindKind(p.Kind);
    const std::string layer = DxfConnectionLayer(p.Kind);
    out.UseLayer(layer, kind ? kind->rgb : kOtherKindRgb);
    int colour = kDxfByLayer;
    // A joined point is drawn green (index 94) and a point in conflict black (index 7); an
    // explicit index keeps that colour whatever the layer's colour is.
    if (p.State == kStateJoined) colour = DxfColourIndex(0x008000);
    if (p.State == kStateConflict) colour = DxfColourIndex(0x000000);
    const double x = static_cast<double>(p.x), y = static_cast<double>(p.y);
    out.Circle(layer, colour, At(x, y), kMarkerRadius);
    // Matching is done on the upper-cased gasket, so case does not matter, and a gasket holding
    // both words gets both crosses.
    const std::string gasket = UpperCase(p.Gasket);
    if (gasket.find("TYT") != std::string::npos) {
      // The plus cross spans 100 mm, well beyond the 20 mm marker circle.
      const double e = kPlusCrossHalfSize;
      out.Line(layer, colour, At(x - e, y), At(x + e, y));
      out.Line(layer, colour, At(x, y - e), At(x, y + e));
    }
    if (gasket.find("GKS") != std::string::npos) {
      const double e = kXCrossHalfSize;
      out.Line(layer, colour, At(x - e, y + e), At(x + e, y - e));
      out.Line(layer, colour, At(x + e, y + e), At(x - e, y - e));
    }
  }
}

void AddElementNumbers(DrawingBuilder& out, const RefreshedJunction& refreshed, int size) {
  // Size 24 gives trunc(16.0) = 16; size 10 gives trunc(6.67) = 6.
  const double radius = std::trunc(size / 1.5);
  for (std::size_t i = 0; i < refreshed.elements.size(); ++i) {
    const ElementPlacement& e = refreshed.elements[i];
    // Throwing here drops the half-built drawing, because it is a local in JunctionDxfDrawing.
    if (!e.whole_position) throw ConversionError(e.position_error);
    const WorldPoint at = At(static_cast<double>(e.x), static_cast<double>(e.y));
    out.Circle(kDxfNumberLayer, DxfColourIndex(0xFFFF00), at, radius);
    // Numbers are 1-based in element order; the text height in millimetres equals the size.
    out.Text(kDxfNumberLayer, at, size, std::to_string(i + 1));
  }
}

// The end of an extension line away from its dimension line: where it starts.
WorldPoint ExtensionOrigin(const DimensionLine& ext, const DimensionLine& line, bool horizontal) {
  // A horizontal dimension line sits at the y of its first end, a vertical one at its x.
  const double level = horizontal ? line.a.y : line.a.x;
  auto distance = [&](const WorldPoint& p) { return std::fabs((horizontal ? p.y : p.x) - level); };
  // With the line at y = 100 and extension ends at y = 0 and 120, the distances are 100 and 20, so
  // a is picked; a tie also picks a.
  return distance(ext.a) >= distance(ext.b) ? ext.a : ext.b;
}

void AddDimensions(DrawingBuilder& out, const ConnectionTable& conn) {
  for (const DimensionMeasure& m : LayOutDimensions(conn)) {
    // Only the style "Center2" counts as horizontal; every other style gives a vertical dimension
    // at 90 degrees.
    const bool horizontal = std::string_view(m.text.style) == "Center2";
    DxfDimension dim;
    dim.layer = kDxfDimensionLayer;
    // lines[0] and lines[1] are the extension lines and lines[2] is the dimension line.
    dim.ext1 = ExtensionOrigin(m.lines[0], m.lines[2], horizontal);
    dim.ext2 = ExtensionOrigin(m.lines[1], m.lines[2], horizontal);
    dim.line = m.lines[2].b;
    dim.text_at = m.text.at;
    dim.angle = horizontal ? 0 : 90;
    // The text is the measured value, not the distance between ext1 and ext2.
    dim.text = std::to_string(m.text.value);
    for (int k = 0; k < 3; ++k) {
      dim.drawn[k][0] = m.lines[k].a;
      dim.drawn[k][1] = m.lines[k].b;
    }
    out.Dimension(dim);
  }
}

}  // namespace

std::string DxfConnectionLayer(const std::string& kind) {
  const KindLayer* k = FindKind(kind);
  // "M" gives "NURO-MUFFE"; an unknown kind gives "NURO-SONSTIGE".
  return std::string("NURO-") + (k ? k->word : "SONSTIGE");
}

int DxfColourIndex(std::uint32_t rgb) {
  // Only exact colours match, so 0x00FF01 gets 7.
  switch (rgb) {
    case 0xFF0000: return 1;
    case 0xFFFF00: return 2;
    case 0x00FF00: return 3;
    case 0x00FFFF: return 4;
    case 0x0000FF: return 5;
    case 0xFF00FF: return 6;
    case 0x808080: return 8;
    case 0x008000: return 94;
    case 0x008080: return 134;
    default: return 7;
  }
}

DxfDrawing JunctionDxfDrawing(const JunctionRefresher& junction, int number_size) {
  const RefreshedJunction& refreshed = junction.Refreshed();
  // A failed refresh is raised before anything is built.
  if (refreshed.failure) std::rethrow_exception(refreshed.failure);
  // Both 0 and -5 give 24.
  const int size = number_size > 0 ? number_size : kDefaultNumberSize;
  DxfDrawing d;
  // The writer also takes this height for the drawing's text style.
  d.number_height = size;
  d.dimension_height = kDxfDimensionTextHeight;
  DrawingBuilder out(d);
  // The outline layer comes first and is always listed: a junction without symbols
  // still opens with the layers a user expects.
  out.UseLayer(kDxfOutlineLayer, 0x000000);
  AddSymbols(out, refreshed);
  AddConnectionPoints(out, junction.Conn());
  // The number layer is registered only after every connection layer, and the dimension layer
  // comes after it, in grey.
  out.UseLayer(kDxfNumberLayer, 0x000000);
  AddElementNumbers(out, refreshed, size);
  out.UseLayer(kDxfDimensionLayer, 0x808080);
  AddDimensions(out, junction.Conn());
  return d;
}

}  // namespace ravovev
