#pragma once
// Draws the junction being edited — every element's symbol, the connection point
// markers, the element numbers and the dimensions — from its refreshed tables, which it
// only reads (the commands refresh them, see junction/junction_refresh.h). What lies
// outside the surface's visible window is not drawn. Also the extent of a junction
// without drawing it, and the two fit operations built on it: ZoomAll (show the whole
// junction) and FitForPicture (outputs).
#include <cstddef>
#include <cstdint>

#include "junction/connection_table.h"
#include "junction/element_table.h"
#include "junction/junction_refresh.h"
#include "view/dimension_layout.h"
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

// The world extent a drawing of the junction covers — its symbols and, when the
// dimensions are shown, the dimension texts that widen the bounds — worked out from the
// refreshed tables without drawing (the outputs measure a junction this way before they
// draw it once). Unset when nothing would be drawn. Raises what the drawing would raise:
// the failure of the last refresh, ConversionError for an element number at a position
// that is no pair of whole numbers, ViewOverflow for a point beyond any drawable extent.
WorldBox JunctionExtent(const JunctionRefresher& junction, const JunctionDisplay& display);

class JunctionRenderer {
 public:
  JunctionRenderer(DrawingState& state, JunctionRefresher& junction, const JunctionDisplay& display,
                   bool& interactive)
      : state_(state), junction_(junction), display_(display), interactive_(interactive) {}

  // Draws the junction onto the state's target from the refreshed tables; changes no
  // model data. Elements, markers, numbers and dimension lines whose extent misses the
  // visible window are skipped (the bounds still grow by them). When the last refresh
  // failed, the drawing ends where the old drawing would have failed, raising the same
  // error and leaving the interactive flag cleared.
  void DrawJunction();

  // Home view = the whole junction, at least 3000 mm in each axis, 20-pixel margins;
  // an empty table (or one of which nothing could be drawn) shows -1500..1500 in both
  // axes with 2-pixel margins. Refreshes the junction first. Repaints.
  void ZoomAll(ViewFitter& fitter);
  // Home view = the whole junction plus 200 mm on each side, 10-pixel margins, no
  // minimum. Does nothing for an empty table; when nothing could be drawn it shows the
  // view of an empty table. Refreshes the junction first. Repaints.
  void FitForPicture(ViewFitter& fitter);

  // The view shown when there is nothing to fit.
  static void EmptyView(ViewFitter& fitter);

 private:
  // Refreshes the junction and sets the drawing bounds to its extent. False when even
  // the widest view cannot hold a position (a damaged project): the junction then
  // counts as having no extent.
  bool MeasureJunction();
  void DrawSymbols();
  void DrawMarkers();
  void DrawElementNumbers();
  void DrawDimensions();

  DrawingState& state_;
  JunctionRefresher& junction_;
  const JunctionDisplay& display_;
  bool& interactive_;
};

}  // namespace ravovev
