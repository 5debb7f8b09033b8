#pragma once
// Draws the junction being edited — every element's symbol, the connection point
// markers, the element numbers and the dimensions — and on the way brings the derived
// data up to date: each row's connection point list, the connection point table, its
// real positions and connection states. Also the two fit operations built on the
// drawing bounds: ZoomAll (show the whole junction) and FitForPicture (outputs).
#include <cstddef>
#include <cstdint>

#include "junction/connection_table.h"
#include "junction/element_table.h"
#include "view/drawing_state.h"
#include "view/symbol_renderer.h"

namespace ravovev {

// What the renderer shows; the view commands and the main window set it.
struct JunctionDisplay {
  bool show_points = true;      // connection point markers
  bool show_numbers = true;     // element numbers
  bool show_dimensions = true;  // dimensions
  int number_size = 24;         // pixels: font height of the element numbers
  int selected = -1;            // index of the element drawn highlighted, -1 none
  bool batch_output = false;    // while set no element is highlighted
};

// The home view of the drawing panel and its repaint.
class ViewFitter {
 public:
  virtual ~ViewFitter() = default;
  virtual void SetHomeView(double mx, double my, double x1, double x2, double y1, double y2) = 0;
  virtual void Repaint() = 0;
};

// The measures of the dimensions, from the real positions of the connection point table.
struct DimensionMeasures {
  std::size_t iMaxX = 0, iMinX = 0, iMaxY = 0, iMinY = 0;  // entries, the last one on ties
  std::int64_t left = 0, right = 0, up = 0, down = 0;      // millimetres
};
// Requires a non-empty table.
DimensionMeasures MeasureDimensions(const ConnectionTable& conn);
// A measure is drawn when it is more than 2 and less than 999999 millimetres.
bool MeasureShown(std::int64_t measure);

class JunctionRenderer {
 public:
  JunctionRenderer(DrawingState& state, const SymbolBlocks& blocks, ElementTable& table, ConnectionTable& conn,
                   const JunctionDisplay& display, bool& interactive)
      : state_(state), blocks_(blocks), table_(table), conn_(conn), display_(display), interactive_(interactive) {}

  // Draws the junction onto the state's target and refreshes the derived data. A
  // position that is no pair of whole numbers raises ConversionError and ends the
  // drawing there, leaving the interactive flag cleared.
  void DrawJunction();

  // Home view = the whole junction, at least 3000 mm in each axis, 20-pixel margins;
  // an empty table (or one of which nothing could be drawn) shows -1500..1500 in both
  // axes with 2-pixel margins. Repaints.
  void ZoomAll(ViewFitter& fitter);
  // Home view = the whole junction plus 200 mm on each side, 10-pixel margins, no
  // minimum. Does nothing for an empty table; when nothing could be drawn it shows the
  // view of an empty table. Repaints.
  void FitForPicture(ViewFitter& fitter);

  // The view shown when there is nothing to fit.
  static void EmptyView(ViewFitter& fitter);

 private:
  // Draws the junction once to learn its extent and recompute its connection data,
  // onto a scratch surface through a view that holds any coordinate a junction can
  // have: the real view may be zoomed in so far (on another junction) that the new
  // junction's points do not fit 32-bit pixels. False when even that view cannot hold
  // a position (a damaged project): the junction then counts as having no extent.
  bool MeasureJunction();
  void DrawSymbols();
  void DrawMarkers();
  void DrawElementNumbers();
  void DrawDimensions();

  DrawingState& state_;
  const SymbolBlocks& blocks_;
  ElementTable& table_;
  ConnectionTable& conn_;
  const JunctionDisplay& display_;
  bool& interactive_;
};

}  // namespace ravovev
