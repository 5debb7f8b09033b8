/*
 * Turns shapes given in world millimetres into calls on the state's target canvas. Each function
 * converts its points through DrawingState::ToScreen, sets the pen on the target (and the brush
 * where it matters), then issues the canvas primitive. Circles and arcs first take the circle's
 * screen box from CircleBox. When that box is under two pixels, they fall back to single pixels
 * and short lines. DrawText sets a font on the target, measures the text with it, shifts the
 * anchor by style, and sets the font upright again at the end.
 */
#include "view/drawing_primitives.h"

#include <cmath>

#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev {

namespace {

int RoundPixels(double v) { return static_cast<int>(RoundHalfEven(v)); }

// Copies the brush and sets only the hollow flag, so outlines keep the target's brush colour but
// leave the interior unfilled.
Brush Hollow(const Brush& brush) {
  Brush b = brush;
  b.hollow = true;
  return b;
}

// The corners of the box of a circle: bottom-left and top-right on the screen.
void CircleBox(const DrawingState& s, const WorldPoint& c, double r, ScreenPoint& p1, ScreenPoint& p2) {
  p1 = s.ToScreen({c.x - r, c.y - r, 0});
  p2 = s.ToScreen({c.x + r, c.y + r, 0});
}

// Needs a span of at least two pixels in both axes: p1.x=10 with p2.x=12 passes (11<12), with
// p2.x=11 fails. The y test is reversed because p1 is the bottom corner, with the larger screen y.
bool MoreThanOnePixel(ScreenPoint p1, ScreenPoint p2) { return p1.x + 1 < p2.x && p2.y + 1 < p1.y; }

}  // namespace

void DrawLine(DrawingState& s, const WorldPoint& p1, const WorldPoint& p2, const Pen& pen) {
  const ScreenPoint a = s.ToScreen(p1), b = s.ToScreen(p2);
  s.target->SetPen(pen);
  s.target->Line(a, b);
}

void DrawArc(DrawingState& s, const WorldPoint& c, double r, double a1, double a2, const Pen& pen) {
  ScreenPoint p1, p2;
  CircleBox(s, c, r, p1, p2);
  const ScreenPoint p3 = s.ToScreen({c.x + r * std::cos(a1), c.y + r * std::sin(a1), 0});
  const ScreenPoint p4 = s.ToScreen({c.x + r * std::cos(a2), c.y + r * std::sin(a2), 0});
  Canvas& t = *s.target;
  t.SetPen(pen);
  if (MoreThanOnePixel(p1, p2)) {
    // With r=1000, a1=0 and a2=2π, p3 and p4 land on the same pixel, so a full-circle arc is drawn
    // here as a pixel and a zero-length line.
    if (IntDistance(p3, p4) > 1) {
      t.Arc(p1, p2, p3, p4);
    } else {
      t.Line(p3, p4);
      t.SetPixel(p3, pen.colour);
    }
  } else {
    t.SetPixel(p3, pen.colour);
    t.Line(p3, p4);
  }
}

void DrawCircle(DrawingState& s, const WorldPoint& c, double r, const Pen& pen) {
  ScreenPoint p1, p2;
  CircleBox(s, c, r, p1, p2);
  Canvas& t = *s.target;
  t.SetPen(pen);
  // The hollow brush stays on the target after this call returns.
  t.SetBrush(Hollow(t.GetBrush()));
  if (MoreThanOnePixel(p1, p2)) {
    t.Ellipse(p1, p2);
  } else {
    // A circle under two pixels becomes one pixel at the box's bottom-left corner p1, not at the
    // centre.
    t.SetPixel(p1, pen.colour);
  }
}

void FillCircle(DrawingState& s, const WorldPoint& c, double r, const Pen& pen, const Brush& brush) {
  ScreenPoint p1, p2;
  CircleBox(s, c, r, p1, p2);
  Canvas& t = *s.target;
  t.SetPen(pen);
  t.SetBrush(brush);
  if (MoreThanOnePixel(p1, p2)) {
    t.Ellipse(p1, p2);
  } else {
    t.SetPixel(p1, pen.colour);
  }
}

void DrawPlusCross(DrawingState& s, const WorldPoint& c, double e, const Pen& pen) {
  const ScreenPoint a = s.ToScreen({c.x - e, c.y, 0}), b = s.ToScreen({c.x + e, c.y, 0});
  const ScreenPoint d = s.ToScreen({c.x, c.y - e, 0}), f = s.ToScreen({c.x, c.y + e, 0});
  Canvas& t = *s.target;
  t.SetPen(pen);
  t.SetBrush(Hollow(t.GetBrush()));
  t.Line(a, b);
  t.Line(d, f);
}

void DrawXCross(DrawingState& s, const WorldPoint& c, double e, const Pen& pen) {
  const ScreenPoint a = s.ToScreen({c.x - e, c.y + e, 0}), b = s.ToScreen({c.x + e, c.y - e, 0});
  const ScreenPoint d = s.ToScreen({c.x + e, c.y + e, 0}), f = s.ToScreen({c.x - e, c.y - e, 0});
  Canvas& t = *s.target;
  t.SetPen(pen);
  t.SetBrush(Hollow(t.GetBrush()));
  t.Line(a, b);
  t.Line(d, f);
}

// Takes the shared s.pen and s.brush, not parameters, so callers set those first, as DrawSnapMark
// does. Each side is 2h long.
void DrawSquare(DrawingState& s, const WorldPoint& c, double h) {
  const ScreenPoint a = s.ToScreen({c.x - h, c.y + h, 0}), b = s.ToScreen({c.x + h, c.y - h, 0});
  Canvas& t = *s.target;
  t.SetPen(s.pen);
  t.SetBrush(s.brush);
  t.Rectangle(a, b);
}

void DrawText(DrawingState& s, const WorldPoint& anchor, const std::string& text, int height, const Pen& pen,
              const Brush& brush, const std::string& style) {
  Canvas& t = *s.target;
  t.SetPen(pen);
  t.SetBrush(brush);
  Font font;
  font.face = "Arial";
  font.height = height;
  font.colour = pen.colour;
  // The measurements below read the font in force on the target (RecordingCanvas measures with its
  // font_), so the font is set first and set again whenever a style turns it bold.
  t.SetFont(font);
  ScreenPoint p = s.ToScreen(anchor);
  const std::string lower = LowerCase(style);
  if (lower == "center") {
    // Width 40 and height 16 move the anchor 20 pixels left and 8 up.
    p.x -= RoundPixels(t.TextWidth(text) / 2.0);
    p.y -= RoundPixels(t.TextHeight(text) / 2.0);
  } else if (lower == "center2") {
    font.bold = true;
    t.SetFont(font);
    p.x -= RoundPixels(t.TextWidth(text) / 2.0);
    // Height 16 gives 17.6, rounded to 18, so the text's bottom edge ends about 2 pixels above the
    // anchor.
    p.y -= RoundPixels(1.1 * t.TextHeight(text));
  } else if (lower == "center2fugg") {
    font.bold = true;
    // 900 tenths of a degree is a quarter turn: the text's width now runs along screen y and its
    // height along x, so the two offsets swap axes.
    font.angle_tenths = 900;
    t.SetFont(font);
    p.x -= RoundPixels(1.1 * t.TextHeight(text));
    p.y += RoundPixels(t.TextWidth(text) / 2.0);
  }
  t.Text(p, text);
  // Only the angle is reset; the target keeps this call's face, height, colour and any bold.
  font.angle_tenths = 0;
  t.SetFont(font);
}

}  // namespace ravovev
