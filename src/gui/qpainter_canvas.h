#pragma once
// The Canvas on any QPaintDevice: an off-screen QImage for pictures, the drawing
// widget, the printer. Drawing is pixel-exact (no antialiasing) so that inverting
// figures drawn twice leave the surface exactly as it was.
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <memory>
#include <optional>

#include "view/canvas.h"

class QPaintDevice;

namespace ravovev::gui {

class QPainterCanvas : public Canvas {
 public:
  // Opens its own painter on the device for the canvas's lifetime.
  explicit QPainterCanvas(QPaintDevice* device);
  // Draws through a painter that is already active (a widget's paint event).
  explicit QPainterCanvas(QPainter& painter);
  ~QPainterCanvas() override;
  QPainterCanvas(const QPainterCanvas&) = delete;
  QPainterCanvas& operator=(const QPainterCanvas&) = delete;

  int Width() const override;
  int Height() const override;

  void SetPen(const Pen& pen) override { pen_ = pen; }
  const Pen& GetPen() const override { return pen_; }
  void SetBrush(const Brush& brush) override { brush_ = brush; }
  const Brush& GetBrush() const override { return brush_; }
  void SetFont(const Font& font) override { font_ = font; }
  const Font& GetFont() const override { return font_; }

  void Line(ScreenPoint a, ScreenPoint b) override;
  void Arc(ScreenPoint p1, ScreenPoint p2, ScreenPoint start, ScreenPoint end) override;
  void Ellipse(ScreenPoint p1, ScreenPoint p2) override;
  void Rectangle(ScreenPoint p1, ScreenPoint p2) override;
  void SetPixel(ScreenPoint p, Colour colour) override;
  void Text(ScreenPoint p, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void Clear(Colour colour) override;

  // The painter itself. Whoever takes it may change its state, so the canvas sets pen,
  // brush and mode afresh before its next figure.
  QPainter& Painter() {
    painter_state_valid_ = false;
    return *painter_;
  }

 private:
  // Puts pen, brush and mode of the canvas onto the painter before a figure; skipped
  // when the painter already holds them (a junction draws thousands of figures with a
  // handful of pens, and each QPainter state change costs more than the figure).
  void ApplyPenAndBrush(bool fill);
  QFont MakeFont() const;
  // The font of the canvas and its metrics on this device, made again only when the
  // font changed (every element number would otherwise build both twice).
  const QFont& CurrentFont();
  const QFontMetrics& CurrentMetrics();

  std::unique_ptr<QPainter> own_painter_;
  QPainter* painter_;
  Pen pen_;
  Brush brush_;
  Font font_;

  // What ApplyPenAndBrush last put on the painter.
  bool painter_state_valid_ = false;
  Pen applied_pen_;
  bool applied_fill_ = false;
  Brush applied_brush_;
  // The font and metrics made for font_key_.
  std::optional<Font> font_key_;
  QFont font_cache_;
  std::optional<QFontMetrics> metrics_cache_;
};

}  // namespace ravovev::gui
