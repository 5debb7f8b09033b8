#include "qpainter_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QRectF>
#include <QTextLayout>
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

bool SameLine(const QLine& a, const QLine& b) { return a.p1() == b.p1() && a.p2() == b.p2(); }

}  // namespace

QPainterCanvas::QPainterCanvas(QPaintDevice* device)
    : own_painter_(std::make_unique<QPainter>(device)), painter_(own_painter_.get()) {
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
  raster_ = painter_->paintEngine() && painter_->paintEngine()->type() == QPaintEngine::Raster;
}

QPainterCanvas::QPainterCanvas(QPainter& painter) : painter_(&painter) {
  painter_->setRenderHint(QPainter::Antialiasing, false);
  raster_ = painter_->paintEngine() && painter_->paintEngine()->type() == QPaintEngine::Raster;
}

QPainterCanvas::~QPainterCanvas() {
  if (own_painter_) own_painter_->end();
}

int QPainterCanvas::Width() const { return painter_->device()->width(); }

int QPainterCanvas::Height() const { return painter_->device()->height(); }

void QPainterCanvas::ForgetPainterState() {
  pen_on_painter_ = PenOnPainter::Unknown;
  brush_known_ = false;
  applied_mode_.reset();
}

void QPainterCanvas::ApplyMode(QPainter::CompositionMode mode) {
  if (applied_mode_ == mode) return;
  painter_->setCompositionMode(mode);
  applied_mode_ = mode;
}

void QPainterCanvas::ApplyPenAndBrush(bool fill) {
  if (pen_on_painter_ != PenOnPainter::Figure || !(pen_ == applied_pen_)) {
    QPen pen(ToQColor(pen_.colour));
    pen.setWidth(std::max(1, pen_.width));
    pen.setStyle(ToQtStyle(pen_.style));
    // A thin line leaves out its last pixel, so polylines drawn with the inverting pen
    // do not invert their joints twice; thick lines get round ends.
    pen.setCapStyle(pen_.width <= 1 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter_->setPen(pen);
    pen_on_painter_ = PenOnPainter::Figure;
    applied_pen_ = pen_;
  }
  const bool filled = fill && !brush_.hollow;
  if (!brush_known_ || filled != applied_fill_ || (filled && !(brush_ == applied_brush_))) {
    if (filled) {
      painter_->setBrush(QBrush(ToQColor(brush_.colour)));
    } else {
      painter_->setBrush(Qt::NoBrush);
    }
    brush_known_ = true;
    applied_fill_ = filled;
    applied_brush_ = brush_;
  }
  // Invert: the pixel becomes NOT (pen XOR pixel); the same figure twice restores it.
  ApplyMode(pen_.mode == PenMode::Invert ? QPainter::RasterOp_NotSourceXorDestination
                                         : QPainter::CompositionMode_SourceOver);
}

void QPainterCanvas::Line(ScreenPoint a, ScreenPoint b) {
  ApplyPenAndBrush(false);
  painter_->drawLine(a.x, a.y, b.x, b.y);
}

// Copying lines of one opaque colour, a line drawn twice changes nothing, so repeats
// are left out (a junction seen whole shrinks whole symbols onto a few pixels). Wide
// solid lines then go to the painter in one call, which fills the same pixels. Thin
// lines are drawn one call each: the painter's one-pixel stroker carries the direction
// of one line over to the next within a call and then sets the last pixel of some
// lines that a single call leaves out. Inverting lines are drawn one by one as well,
// so a pixel that two of them cross is inverted twice, as with single calls.
void QPainterCanvas::Lines(std::span<const ScreenLine> lines) {
  if (lines.empty()) return;
  ApplyPenAndBrush(false);
  if (pen_.mode == PenMode::Invert) {
    for (const ScreenLine& l : lines) painter_->drawLine(l.a.x, l.a.y, l.b.x, l.b.y);
    return;
  }
  line_buffer_.clear();
  for (const ScreenLine& l : lines) {
    const QLine q(l.a.x, l.a.y, l.b.x, l.b.y);
    if (std::none_of(line_buffer_.begin(), line_buffer_.end(), [&](const QLine& o) { return SameLine(o, q); }))
      line_buffer_.push_back(q);
  }
  if (pen_.width > 1 && pen_.style == PenStyle::Solid) {
    painter_->drawLines(line_buffer_.data(), static_cast<int>(line_buffer_.size()));
    return;
  }
  for (const QLine& q : line_buffer_) painter_->drawLine(q);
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

QImage* QPainterCanvas::DirectImage() const {
  if (!raster_ || painter_->device()->devType() != QInternal::Image) return nullptr;
  if (painter_->hasClipping() || painter_->deviceTransform().type() != QTransform::TxNone) return nullptr;
  return static_cast<QImage*>(painter_->device());
}

// An opaque one-pixel point copies its colour into the pixel: on a raster image that
// is written straight into the image, without a pen for the painter (junctions seen
// whole draw most of their small circles as single pixels).
void QPainterCanvas::SetPixel(ScreenPoint p, Colour colour) {
  if (QImage* image = DirectImage()) {
    if (image->valid(p.x, p.y)) image->setPixel(p.x, p.y, qRgb(colour.r, colour.g, colour.b));
    return;
  }
  ApplyMode(QPainter::CompositionMode_SourceOver);
  QPen pen(ToQColor(colour));
  pen.setWidth(1);
  painter_->setPen(pen);
  pen_on_painter_ = PenOnPainter::Unknown;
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
    auto same_font = [&](const FontTexts& t) {
      return t.face == font_.face && t.height == font_.height && t.bold == font_.bold;
    };
    const auto found = std::find_if(texts_.begin(), texts_.end(), same_font);
    if (found == texts_.end()) {
      texts_.push_back(FontTexts{font_.face, font_.height, font_.bold, {}});
      current_texts_ = texts_.size() - 1;
    } else {
      current_texts_ = static_cast<std::size_t>(found - texts_.begin());
    }
  }
  return font_cache_;
}

const QFontMetrics& QPainterCanvas::CurrentMetrics() {
  CurrentFont();
  return *metrics_cache_;
}

QPainterCanvas::LaidOutText& QPainterCanvas::TextEntry(const std::string& text) {
  CurrentFont();
  auto& texts = texts_[current_texts_].texts;
  if (texts.size() >= kMaxTextsPerFont && !texts.contains(text)) texts.clear();
  return texts[text];
}

// The glyphs as the painter's own text drawing shapes them, with their positions along
// the baseline (the layout's ascent taken out), so that drawing them at the baseline
// puts every glyph on the pixel the painter's text drawing would.
void QPainterCanvas::Shape(LaidOutText& entry, const std::string& text) {
  QTextLayout layout(ToQString(text), CurrentFont(), painter_->device());
  layout.setCacheEnabled(true);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const double ascent = line.ascent();  // a whole number of 1/64 pixels: exact
  entry.runs = layout.glyphRuns();
  for (QGlyphRun& run : entry.runs) {
    QList<QPointF> positions = run.positions();
    for (QPointF& p : positions) p.setY(p.y() - ascent);
    run.setPositions(positions);
  }
  entry.shaped = true;
}

// Pen, brush and mode are changed inside save/restore only, so the painter state that
// ApplyPenAndBrush recorded still holds afterwards. Horizontal text on a raster
// surface is drawn from its cached glyphs instead.
void QPainterCanvas::Text(ScreenPoint p, const std::string& text) {
  const QFont& font = CurrentFont();
  const QFontMetrics& metrics = CurrentMetrics();
  if (raster_ && font_.angle_tenths == 0 && !text.empty() &&
      painter_->deviceTransform().type() == QTransform::TxNone) {
    LaidOutText& entry = TextEntry(text);
    if (!entry.shaped) Shape(entry, text);
    ApplyMode(QPainter::CompositionMode_SourceOver);
    // A solid brush paints the text's background, a hollow one leaves it transparent.
    if (!brush_.hollow) {
      painter_->fillRect(QRect(p.x, p.y, TextWidth(text), metrics.height()), ToQColor(brush_.colour));
    }
    if (pen_on_painter_ != PenOnPainter::Text || !(applied_text_colour_ == font_.colour)) {
      painter_->setPen(ToQColor(font_.colour));
      pen_on_painter_ = PenOnPainter::Text;
      applied_text_colour_ = font_.colour;
    }
    const QPointF baseline(p.x, p.y + metrics.ascent());
    for (const QGlyphRun& run : entry.runs) painter_->drawGlyphRun(baseline, run);
    return;
  }
  const QString qtext = ToQString(text);
  painter_->save();
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_->setFont(font);
  painter_->translate(p.x, p.y);
  painter_->rotate(-font_.angle_tenths / 10.0);  // counter-clockwise on the screen
  if (!brush_.hollow) {
    painter_->fillRect(QRect(0, 0, metrics.horizontalAdvance(qtext), metrics.height()), ToQColor(brush_.colour));
  }
  painter_->setPen(ToQColor(font_.colour));
  painter_->drawText(QPointF(0, metrics.ascent()), qtext);
  painter_->restore();
}

int QPainterCanvas::TextWidth(const std::string& text) {
  LaidOutText& entry = TextEntry(text);
  if (entry.advance < 0) entry.advance = CurrentMetrics().horizontalAdvance(ToQString(text));
  return entry.advance;
}

// The font height itself, as every surface measures it (the recording canvas too).
int QPainterCanvas::TextHeight(const std::string&) { return std::max(1, font_.height); }

void QPainterCanvas::Clear(Colour colour) {
  ApplyMode(QPainter::CompositionMode_SourceOver);
  painter_->fillRect(QRect(0, 0, Width(), Height()), ToQColor(colour));
}

}  // namespace ravovev::gui
