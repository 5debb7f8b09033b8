#pragma once
// The one abstract drawing surface every renderer draws through. Coordinates are
// pixels of the surface (y down); converting world millimetres to pixels is the
// view's job (WorldToScreen), so every surface — screen, picture, printer, the
// recording canvas of the tests — receives exactly the same calls.
#include <cstdint>
#include <span>
#include <string>

#include "geometry/points.h"

namespace ravovev {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
  // From an RGB hexadecimal value RRGGBB.
  static constexpr Colour FromRgb(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
  }
  constexpr std::uint32_t Rgb() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
};

enum class PenStyle { Solid, Dot, DashDotDot };

// Copy paints the pen colour; Invert inverts what is underneath, so drawing the same
// figure twice restores the picture (drag previews and rubber bands).
enum class PenMode { Copy, Invert };

struct Pen {
  Colour colour;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
  friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
  Colour colour{255, 255, 255};
  bool hollow = false;
  friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
  std::string face = "Arial";
  int height = 12;            // pixels of the surface
  bool bold = false;
  int angle_tenths = 0;       // escapement, tenths of a degree counter-clockwise
  Colour colour;
  friend bool operator==(const Font&, const Font&) = default;
};

// One straight line of a batch, pixels of the surface.
struct ScreenLine {
  ScreenPoint a, b;
  friend bool operator==(const ScreenLine&, const ScreenLine&) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual int Width() const = 0;   // pixels
  virtual int Height() const = 0;

  virtual void SetPen(const Pen& pen) = 0;
  virtual const Pen& GetPen() const = 0;
  virtual void SetBrush(const Brush& brush) = 0;
  virtual const Brush& GetBrush() const = 0;
  virtual void SetFont(const Font& font) = 0;
  virtual const Font& GetFont() const = 0;

  // Straight line from a to b with the pen.
  virtual void Line(ScreenPoint a, ScreenPoint b) = 0;
  // The lines in order with the pen: the same picture as one Line call each. A surface
  // that can draw many lines in one go overrides it (a symbol is mostly lines of one
  // colour, and every single figure costs the painter more than the line itself).
  virtual void Lines(std::span<const ScreenLine> lines) {
    for (const ScreenLine& l : lines) Line(l.a, l.b);
  }
  // Arc of the ellipse inscribed in the box p1..p2 (any two opposite corners), drawn
  // counter-clockwise on the screen from the ray centre->start to the ray centre->end.
  virtual void Arc(ScreenPoint p1, ScreenPoint p2, ScreenPoint start, ScreenPoint end) = 0;
  // Ellipse inscribed in p1..p2: outline with the pen, inside with the brush.
  virtual void Ellipse(ScreenPoint p1, ScreenPoint p2) = 0;
  // Rectangle p1..p2: outline with the pen, inside with the brush.
  virtual void Rectangle(ScreenPoint p1, ScreenPoint p2) = 0;
  // One pixel in the given colour.
  virtual void SetPixel(ScreenPoint p, Colour colour) = 0;
  // Text (code page 1252) with its top-left corner at p (before turning) in the font.
  virtual void Text(ScreenPoint p, const std::string& text) = 0;
  // Width and height in pixels of text in the current font.
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;
  // Fills the whole surface with a colour (the background of pictures).
  virtual void Clear(Colour colour) = 0;
};

}  // namespace ravovev
