#pragma once
// The Canvas on any QPaintDevice: an off-screen QImage for pictures, the drawing
// widget, the printer. Drawing is pixel-exact (no antialiasing) so that inverting
// figures drawn twice leave the surface exactly as it was.
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLine>
#include <QList>
#include <QPainter>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "view/canvas.h"

class QImage;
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
  void Lines(std::span<const ScreenLine> lines) override;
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
    ForgetPainterState();
    return *painter_;
  }

 private:
  // A text laid out once in one font: its advance and its glyphs, placed from the
  // left end of its baseline. Every element number is drawn again on every repaint,
  // and laying a text out costs far more than drawing its glyphs.
  struct LaidOutText {
    int advance = -1;            // horizontalAdvance, pixels; -1 not measured yet
    bool shaped = false;
    QList<QGlyphRun> runs;
  };
  // The texts of one font (face, height, bold: what the layout depends on).
  struct FontTexts {
    std::string face;
    int height = 0;
    bool bold = false;
    std::unordered_map<std::string, LaidOutText> texts;
  };
  // Each font's texts are kept up to this many; then they are laid out afresh.
  static constexpr std::size_t kMaxTextsPerFont = 50000;

  // Puts pen, brush and mode of the canvas onto the painter before a figure; skipped
  // when the painter already holds them (a junction draws thousands of figures with a
  // handful of pens, and each QPainter state change costs more than the figure).
  void ApplyPenAndBrush(bool fill);
  void ApplyMode(QPainter::CompositionMode mode);
  void ForgetPainterState();
  QFont MakeFont() const;
  // The font of the canvas and its metrics on this device, made again only when the
  // font changed (every element number would otherwise build both twice).
  const QFont& CurrentFont();
  const QFontMetrics& CurrentMetrics();
  // The cached layout of `text` in the current font.
  LaidOutText& TextEntry(const std::string& text);
  void Shape(LaidOutText& entry, const std::string& text);
  // The image painted directly when a pixel can be set without the painter: a raster
  // image with no transformation and no clipping in force.
  QImage* DirectImage() const;

  std::unique_ptr<QPainter> own_painter_;
  QPainter* painter_;
  bool raster_ = false;  // the painter draws with Qt's raster engine
  Pen pen_;
  Brush brush_;
  Font font_;

  // What is known to be on the painter: the canvas's pen (applied_pen_), the text
  // colour as pen, or unknown; the brush; the composition mode.
  enum class PenOnPainter { Unknown, Figure, Text };
  PenOnPainter pen_on_painter_ = PenOnPainter::Unknown;
  Pen applied_pen_;
  Colour applied_text_colour_;
  bool brush_known_ = false;
  bool applied_fill_ = false;
  Brush applied_brush_;
  std::optional<QPainter::CompositionMode> applied_mode_;
  // The font and metrics made for font_key_, and the texts of that font.
  std::optional<Font> font_key_;
  QFont font_cache_;
  std::optional<QFontMetrics> metrics_cache_;
  std::vector<FontTexts> texts_;
  std::size_t current_texts_ = 0;  // index in texts_ of font_key_'s texts
  // Lines of one batch, converted for the painter.
  std::vector<QLine> line_buffer_;
};

}  // namespace ravovev::gui
