#include "qpainter_canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "qt_text.h"

namespace ravovev::gui {

namespace {

QColor ToQColor(Colour c) { return QColor(c.r, c.g, c.b); }

Qt::PenStyle ToQtStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
  }
  return Qt::SolidLine;
}

// The box of two opposite corners, as the area the figure covers.
QRectF Box(ScreenPoint p1, ScreenPoint p2) {
  const int left = std::min(p1.x, p2.x), right = std::max(p1.x, p2.x);
  const int top = std::min(p1.y, p2.y), bottom = std::max(p1.y, p2.y);
  return QRectF(left, top, right - left, bottom - top);
}

// Angle in degrees, counter-clockwise as seen on the screen, of the point of the
// ellipse inscribed in `box` that lies on the ray from its centre towards p, in the
// ellipse's own parameter (which is what QPainter's arc angles mean).
double RayAngle(const QRectF& box, ScreenPoint p) {
  const double rx = box.width() / 2, ry = box.height() / 2;
  const double dx = p.x - box.center().x();
  const double dy = box.center().y() - p.y;  // screen y grows downwards
  const double t = (rx > 0 && ry > 0) ? std::atan2(dy / ry, dx / rx) : std::atan2(dy, dx);
  return t * 180 / M_PI;
}

}  // namespace

QPainterCanvas::QPainterCanvas(QPaintDevice* device)
    : own_painter_(std::make_unique<QPainter>(device)), painter_(own_painter_.get()) {
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

QPainterCanvas::QPainterCanvas(QPainter& painter) : painter_(&painter) {
  painter_->setRenderHint(QPainter::Antialiasing, false);
}

QPainterCanvas::~QPainterCanvas() {
  if (own_painter_) own_painter_->end();
}

int QPainterCanvas::Width() const { return painter_->device()->width(); }

int QPainterCanvas::Height() const { return painter_->device()->height(); }

void QPainterCanvas::ApplyPenAndBrush(bool fill) {
  const bool filled = fill && !brush_.hollow;
  if (painter_state_valid_ && pen_ == applied_pen_ && filled == applied_fill_ &&
      (!filled || brush_ == applied_brush_))
    return;
  QPen pen(ToQColor(pen_.colour));
  pen.setWidth(std::max(1, pen_.width));
  pen.setStyle(ToQtStyle(pen_.style));
  // A thin line leaves out its last pixel, so polylines drawn with the inverting pen
  // do not invert their joints twice; thick lines get round ends.
  pen.setCapStyle(pen_.width <= 1 ? Qt::FlatCap : Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter_->setPen(pen);
  if (filled) {
    painter_->setBrush(QBrush(ToQColor(brush_.colour)));
  } else {
    painter_->setBrush(Qt::NoBrush);
  }
  // Invert: the pixel becomes NOT (pen XOR pixel); the same figure twice restores it.
  painter_->setCompositionMode(pen_.mode == PenMode::Invert ? QPainter::RasterOp_NotSourceXorDestination
                                                            : QPainter::CompositionMode_SourceOver);
  painter_state_valid_ = true;
  applied_pen_ = pen_;
  applied_fill_ = filled;
  applied_brush_ = brush_;
}

void QPainterCanvas::Line(ScreenPoint a, ScreenPoint b) {
  ApplyPenAndBrush(false);
  painter_->drawLine(a.x, a.y, b.x, b.y);
}

void QPainterCanvas::Arc(ScreenPoint p1, ScreenPoint p2, ScreenPoint start, ScreenPoint end) {
  ApplyPenAndBrush(false);
  const QRectF box = Box(p1, p2);
  const double a1 = RayAngle(box, start);
  double span = RayAngle(box, end) - a1;
  while (span <= 0) span += 360;  // counter-clockwise; equal rays give the whole ellipse
  while (span > 360) span -= 360;
  painter_->drawArc(box, static_cast<int>(std::lround(a1 * 16)), static_cast<int>(std::lround(span * 16)));
}

void QPainterCanvas::Ellipse(ScreenPoint p1, ScreenPoint p2) {
  ApplyPenAndBrush(true);
  painter_->drawEllipse(Box(p1, p2));
}

void QPainterCanvas::Rectangle(ScreenPoint p1, ScreenPoint p2) {
  ApplyPenAndBrush(true);
  painter_->drawRect(Box(p1, p2));
}

void QPainterCanvas::SetPixel(ScreenPoint p, Colour colour) {
  painter_state_valid_ = false;
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  QPen pen(ToQColor(colour));
  pen.setWidth(1);
  painter_->setPen(pen);
  painter_->drawPoint(p.x, p.y);
}

QFont QPainterCanvas::MakeFont() const {
  QFont font(ToQString(font_.face));
  font.setPixelSize(std::max(1, font_.height));
  font.setBold(font_.bold);
  font.setStyleStrategy(QFont::PreferMatch);
  return font;
}

const QFont& QPainterCanvas::CurrentFont() {
  if (!font_key_ || !(*font_key_ == font_)) {
    font_cache_ = MakeFont();
    metrics_cache_.emplace(font_cache_, painter_->device());
    font_key_ = font_;
  }
  return font_cache_;
}

const QFontMetrics& QPainterCanvas::CurrentMetrics() {
  CurrentFont();
  return *metrics_cache_;
}

// Pen, brush and mode are changed inside save/restore only, so the painter state that
// ApplyPenAndBrush recorded still holds afterwards.
void QPainterCanvas::Text(ScreenPoint p, const std::string& text) {
  const QFont& font = CurrentFont();
  const QFontMetrics& metrics = CurrentMetrics();
  const QString qtext = ToQString(text);
  painter_->save();
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_->setFont(font);
  painter_->translate(p.x, p.y);
  painter_->rotate(-font_.angle_tenths / 10.0);  // counter-clockwise on the screen
  // A solid brush paints the text's background, a hollow one leaves it transparent.
  if (!brush_.hollow) {
    painter_->fillRect(QRect(0, 0, metrics.horizontalAdvance(qtext), metrics.height()), ToQColor(brush_.colour));
  }
  painter_->setPen(ToQColor(font_.colour));
  painter_->drawText(QPointF(0, metrics.ascent()), qtext);
  painter_->restore();
}

int QPainterCanvas::TextWidth(const std::string& text) {
  return CurrentMetrics().horizontalAdvance(ToQString(text));
}

// The font height itself, as every surface measures it (the recording canvas too).
int QPainterCanvas::TextHeight(const std::string&) { return std::max(1, font_.height); }

void QPainterCanvas::Clear(Colour colour) {
  painter_state_valid_ = false;
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_->fillRect(QRect(0, 0, Width(), Height()), ToQColor(colour));
}

}  // namespace ravovev::gui
