/*
 * Implements the recording canvas by appending one CanvasRecord per primitive through Log. Each
 * record snapshots the pen, brush and font set at that moment; the set calls themselves add no
 * record. Text is measured without a device: width comes from Helvetica metrics at the current
 * font height and weight, and height is the font height itself.
 */
#include "view/recording_canvas.h"

#include <utility>

#include "view/text_metrics.h"

namespace ravovev {

void RecordingCanvas::Log(CanvasOp op, std::vector<ScreenPoint> points, Colour colour, std::string text) {
  records_.push_back(CanvasRecord{op, std::move(points), pen_, brush_, font_, colour, std::move(text)});
}

void RecordingCanvas::Line(ScreenPoint a, ScreenPoint b) { Log(CanvasOp::Line, {a, b}); }

void RecordingCanvas::Arc(ScreenPoint p1, ScreenPoint p2, ScreenPoint start, ScreenPoint end) {
  Log(CanvasOp::Arc, {p1, p2, start, end});
}

void RecordingCanvas::Ellipse(ScreenPoint p1, ScreenPoint p2) { Log(CanvasOp::Ellipse, {p1, p2}); }

void RecordingCanvas::Rectangle(ScreenPoint p1, ScreenPoint p2) { Log(CanvasOp::Rectangle, {p1, p2}); }

void RecordingCanvas::SetPixel(ScreenPoint p, Colour colour) { Log(CanvasOp::Pixel, {p}, colour); }

void RecordingCanvas::Text(ScreenPoint p, const std::string& text) { Log(CanvasOp::Text, {p}, {}, text); }

int RecordingCanvas::TextWidth(const std::string& text) { return HelveticaTextWidth(text, font_.height, font_.bold); }

// Ignores the text, so any string, even an empty one, reports the font height.
int RecordingCanvas::TextHeight(const std::string&) { return font_.height; }

void RecordingCanvas::Clear(Colour colour) { Log(CanvasOp::Clear, {}, colour); }

std::vector<CanvasRecord> RecordingCanvas::RecordsOf(CanvasOp op) const {
  std::vector<CanvasRecord> out;
  for (const auto& r : records_) {
    if (r.op == op) out.push_back(r);
  }
  return out;
}

}  // namespace ravovev
