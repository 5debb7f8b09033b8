#pragma once
// Drawing primitives in world millimetres: each converts its points through the
// current view and draws onto the state's target surface. Lengths are millimetres
// except text heights, which are pixels of the target, so text keeps its size at
// every zoom. A point beyond the pixel range raises ViewOverflow for the zoom panel.
#include <string>

#include "view/drawing_state.h"

namespace ravovev {

void DrawLine(DrawingState& s, const WorldPoint& p1, const WorldPoint& p2, const Pen& pen);
// Circular arc about c with radius r, counter-clockwise from a1 to a2 (radians). An arc
// whose box is at most one pixel, or whose ends meet in one pixel, becomes a pixel and
// a short line.
void DrawArc(DrawingState& s, const WorldPoint& c, double r, double a1, double a2, const Pen& pen);
void DrawCircle(DrawingState& s, const WorldPoint& c, double r, const Pen& pen);
void FillCircle(DrawingState& s, const WorldPoint& c, double r, const Pen& pen, const Brush& brush);
void DrawPlusCross(DrawingState& s, const WorldPoint& c, double e, const Pen& pen);
void DrawXCross(DrawingState& s, const WorldPoint& c, double e, const Pen& pen);
// Square of half size h with the shared pen and brush.
void DrawSquare(DrawingState& s, const WorldPoint& c, double h);

// Text in Arial, height in pixels, coloured with the pen. Styles (compared in lower
// case): "center" centres the text on the anchor; "center2" bold, centred above it;
// "center2fugg" bold, turned to run upwards, centred to the left of it; any other
// style puts the text's top-left corner at the anchor.
void DrawText(DrawingState& s, const WorldPoint& anchor, const std::string& text, int height, const Pen& pen,
              const Brush& brush, const std::string& style);

}  // namespace ravovev
