/*
 * Implements the drawing panel's widget: a heap QImage back buffer with a QPainterCanvas open on
 * it, replaced or released only through ReplaceBuffer and ReleaseBuffer so the canvas always ends
 * before its image. paintEvent only copies the buffer and fills any uncovered border white. Mouse
 * events are mapped to panel buttons and passed in widget pixels to the owner's handlers; a resize
 * only notifies the owner, who decides when a new buffer is made.
 */
#include "drawing_surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <optional>

#include "qpainter_canvas.h"

namespace ravovev::gui {

namespace {

// position() is floating point; toPoint rounds it to the nearest pixel.
QPoint PixelOf(const QMouseEvent* event) { return event->position().toPoint(); }

}  // namespace

std::optional<MouseButton> PanelButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
  setObjectName("ZoomSurface");
  // Qt then skips clearing the background, which is fine because paintEvent covers every pixel of
  // the widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves arrive with no button held too, so handlers_.move sees every cursor motion over the
  // surface.
  setMouseTracking(true);
  setCursor(Qt::ArrowCursor);
  setAccessibleName("Zeichnung");
}

DrawingSurface::~DrawingSurface() {
  // The painter ends before its image.
  canvas_.reset();
  image_.reset();
}

void DrawingSurface::ReplaceBuffer(QSize size, const std::function<void(Canvas*)>& bind) {
  // A zero or negative size is raised to 1, for example 0 x 300 becomes 1 x 300, so the QImage is
  // never null.
  size = size.expandedTo(QSize(1, 1));
  auto image = std::make_unique<QImage>(size, QImage::Format_RGB32);
  image->fill(Qt::white);
  auto canvas = std::make_unique<QPainterCanvas>(image.get());
  // bind runs while the old canvas still exists, letting the owner switch its drawing target
  // before anything is freed.
  if (bind) bind(canvas.get());
  // The old canvas ends its painter before the old image is freed; the reverse order would leave
  // the painter on freed memory.
  canvas_.reset();
  image_.reset();
  image_ = std::move(image);
  canvas_ = std::move(canvas);
  update();
}

void DrawingSurface::ReleaseBuffer(const std::function<void()>& unbind) {
  if (unbind) unbind();
  canvas_.reset();
  image_.reset();
}

const QImage& DrawingSurface::Buffer() const {
  static const QImage kNone;
  // A static null image lets the method return a reference even when no buffer exists.
  return image_ ? *image_ : kNone;
}

Canvas* DrawingSurface::BufferCanvas() const { return canvas_.get(); }

void DrawingSurface::SetCursorKind(CursorKind kind) {
  switch (kind) {
    case CursorKind::Arrow: setCursor(Qt::ArrowCursor); break;
    case CursorKind::Crosshair: setCursor(Qt::CrossCursor); break;
    case CursorKind::SizeAll: setCursor(Qt::SizeAllCursor); break;
  }
}

void DrawingSurface::paintEvent(QPaintEvent*) {
  // Only the buffer is copied: an expose never draws the junction, so it cannot wipe
  // an inverting preview.
  QPainter painter(this);
  if (image_) painter.drawImage(0, 0, *image_);
  const int w = image_ ? image_->width() : 0;
  const int h = image_ ? image_->height() : 0;
  // A buffer smaller than the widget (a resize waits for the end of a drag) leaves
  // white borders, never garbage.
  if (w < width()) painter.fillRect(w, 0, width() - w, height(), Qt::white);
  // The right strip already covers the full height, so the bottom strip stops at min(w, width()):
  // a 300 x 200 buffer in a 400 x 250 widget gives columns 300 to 399 on all rows and rows 200 to
  // 249 on columns 0 to 299.
  if (h < height()) painter.fillRect(0, h, std::min(w, width()), height() - h, Qt::white);
}

void DrawingSurface::resizeEvent(QResizeEvent*) {
  // The buffer is left as it is; making one of the new size is up to the owner.
  if (handlers_.resized) handlers_.resized();
}

void DrawingSurface::mousePressEvent(QMouseEvent* event) {
  const auto button = PanelButton(event->button());
  if (button && handlers_.press) handlers_.press(*button, PixelOf(event));
  // Accepted even for buttons with no panel equivalent, so Qt does not pass the press on to the
  // parent.
  event->accept();
}

void DrawingSurface::mouseMoveEvent(QMouseEvent* event) {
  // Unlike the button events, moves carry no button, so they are forwarded whatever is held.
  if (handlers_.move) handlers_.move(PixelOf(event));
  event->accept();
}

void DrawingSurface::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = PanelButton(event->button());
  if (button && handlers_.release) handlers_.release(*button, PixelOf(event));
  event->accept();
}

void DrawingSurface::mouseDoubleClickEvent(QMouseEvent* event) {
  const auto button = PanelButton(event->button());
  if (button && handlers_.double_click) handlers_.double_click(*button, PixelOf(event));
  event->accept();
}

}  // namespace ravovev::gui
