#pragma once
// A canvas that draws nothing and logs every primitive with the pen, brush and font in
// force and its pixel coordinates, so tests (and headless checks) can inspect exactly
// what a renderer asked for.
#include <string>
#include <vector>

#include "view/canvas.h"

namespace ravovev {

enum class CanvasOp { Line, Arc, Ellipse, Rectangle, Pixel, Text, Clear };

struct CanvasRecord {
  CanvasOp op = CanvasOp::Line;
  // Line: a, b. Arc: box corners, start, end. Ellipse and Rectangle: two corners.
  // Pixel and Text: the one point. Clear: none.
  std::vector<ScreenPoint> points;
  Pen pen;
  Brush brush;
  Font font;
  Colour colour;     // Pixel and Clear: the colour asked for
  std::string text;  // Text: the text drawn
  friend bool operator==(const CanvasRecord&, const CanvasRecord&) = default;
};

class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int width = 800, int height = 600) : width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
  }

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

  const std::vector<CanvasRecord>& Records() const { return records_; }
  // Records of one kind, in drawing order.
  std::vector<CanvasRecord> RecordsOf(CanvasOp op) const;
  void ClearRecords() { records_.clear(); }

 private:
  void Log(CanvasOp op, std::vector<ScreenPoint> points, Colour colour = {}, std::string text = {});

  int width_, height_;
  Pen pen_;
  Brush brush_;
  Font font_;
  std::vector<CanvasRecord> records_;
};

}  // namespace ravovev
