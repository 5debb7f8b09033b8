#pragma once
// The DXF drawing of a junction, before any file is written: its layers and its
// entities in world millimetres (y up), made from the junction's refreshed tables the
// way the junction renderer draws them, but complete whatever the window shows:
//
//   layer               what it holds
//   RAVOVEV-KONTUR      every element's symbol: lines, arcs and circles, placed
//   NURO-<word>         the connection points of one kind, one layer per kind: a circle
//                       of 20 mm at each point, the gasket crosses as lines (TYT "+",
//                       GKS "x"); <word> is the library's connection word: MUFFE (M),
//                       SPITZE (S), FLANSCH (F), TAV (C), GUSS (G), PVC (P), PEHD (H),
//                       STOPPEHD, BEIDE (B), STOPPVC, STOPGUSS, SONSTIGE (E, no word)
//   RAVOVEV-NUMMER      element numbers: a disc outline and the number as centred text
//   RAVOVEV-BEMASSUNG   the dimensions as linear dimension entities whose text is the
//                       real measure (symbols are not always drawn to scale)
//
// Colours are those of the screen as AutoCAD colour indices: a layer carries its
// kind's colour, an entity only what differs from it (a joined point green, a point
// in conflict black, the number disc yellow). The outline, number and dimension layers
// are always listed, a connection layer when the junction has a point of its kind.
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/points.h"
#include "junction/junction_refresh.h"

namespace ravovev {

inline constexpr int kDxfByLayer = 256;  // colour index: the layer's colour

inline constexpr const char* kDxfOutlineLayer = "RAVOVEV-KONTUR";
inline constexpr const char* kDxfNumberLayer = "RAVOVEV-NUMMER";
inline constexpr const char* kDxfDimensionLayer = "RAVOVEV-BEMASSUNG";

// The layer of a connection kind of the connection point table ("M" gives "NURO-MUFFE").
std::string DxfConnectionLayer(const std::string& kind);

// The AutoCAD colour index nearest to the program's colours (RRGGBB); 7 (black on
// white paper) for black and for colours the program does not use.
int DxfColourIndex(std::uint32_t rgb);

struct DxfLayer {
  std::string name;
  int colour = 7;  // colour index
  std::uint32_t rgb = 0;
};

struct DxfLine {
  std::string layer;
  int colour = kDxfByLayer;
  WorldPoint a, b;
};
// Counter-clockwise from `start` to `end` degrees (0 along +x), as DXF arcs run.
struct DxfArc {
  std::string layer;
  int colour = kDxfByLayer;
  WorldPoint centre;
  double radius = 0, start = 0, end = 0;
};
struct DxfCircle {
  std::string layer;
  int colour = kDxfByLayer;
  WorldPoint centre;
  double radius = 0;
};
// Centred on `at`.
struct DxfText {
  std::string layer;
  int colour = kDxfByLayer;
  WorldPoint at;
  double height = 0;
  std::string text;  // code page 1252
};
// A linear dimension: the extension lines start at ext1 and ext2, the dimension line
// runs through `line` at `angle` degrees (0 horizontal, 90 vertical), the text stands
// at text_at. `drawn` is its picture as the screen draws it — two extension lines and
// the dimension line — which the file carries as the dimension's geometry block.
struct DxfDimension {
  std::string layer;
  WorldPoint ext1, ext2, line, text_at;
  double angle = 0;
  std::string text;
  WorldPoint drawn[3][2];
};

struct DxfDrawing {
  std::vector<DxfLayer> layers;
  std::vector<DxfLine> lines;
  std::vector<DxfArc> arcs;
  std::vector<DxfCircle> circles;
  std::vector<DxfText> texts;
  std::vector<DxfDimension> dimensions;
  double number_height = 0;     // text height of the element numbers, mm
  double dimension_height = 0;  // text height of the dimensions, mm
  // Everything written: line ends, circles and arcs as their full circles, texts as
  // squares about their anchors of their height or, for longer texts, half a height a
  // character either side; the dimensions' points and texts.
  WorldBox extent;
};

// The text height in millimetres of the dimensions.
inline constexpr double kDxfDimensionTextHeight = 50;

// The drawing of the junction as its last refresh left it. number_size is the element
// number size of the window (pixels on screen; here millimetres of text height, the
// disc radius trunc(size / 1.5) as on screen); 24 when it is not positive. Raises what
// a drawing of the junction raises: the failure of the last refresh, ConversionError
// for an element whose position is no pair of whole numbers.
DxfDrawing JunctionDxfDrawing(const JunctionRefresher& junction, int number_size);

}  // namespace ravovev
