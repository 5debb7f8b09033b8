#pragma once
// The drawing surface of the drawing panel: a back buffer (QImage) that the junction and
// the inverting drag previews are drawn into through one QPainter canvas kept open for
// the buffer's life. Painting the widget only copies the buffer to the screen; the
// mouse is handed to the owner unchanged, in the surface's own pixels.
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "util/panel_ports.h"
#include "view/zoom_panel.h"

namespace ravovev {
class Canvas;
}

namespace ravovev::gui {

class QPainterCanvas;

// What the surface reports of the mouse; unset handlers are skipped.
struct SurfaceMouseHandlers {
  std::function<void(MouseButton, QPoint)> press;
  std::function<void(QPoint)> move;
  std::function<void(MouseButton, QPoint)> release;
  std::function<void(MouseButton, QPoint)> double_click;
  std::function<void()> resized;
};

class DrawingSurface : public QWidget {
  Q_OBJECT
 public:
  explicit DrawingSurface(QWidget* parent = nullptr);
  ~DrawingSurface() override;

  SurfaceMouseHandlers& Handlers() { return handlers_; }

  // Makes a new white buffer of `size` (at least 1 x 1) with its canvas. `bind` is
  // called with the new canvas while the old one still exists, so that whoever draws
  // through the old canvas can be pointed at the new one first; then the old canvas
  // ends its painter and only after that its image goes.
  void ReplaceBuffer(QSize size, const std::function<void(Canvas*)>& bind);
  // Ends the buffer: `unbind` first, so nobody draws into it any more.
  void ReleaseBuffer(const std::function<void()>& unbind);
  bool HasBuffer() const { return image_ != nullptr; }
  QSize BufferSize() const { return image_ ? image_->size() : QSize(); }
  // The buffer as it is now (a null image before the first ReplaceBuffer).
  const QImage& Buffer() const;
  Canvas* BufferCanvas() const;

  void SetCursorKind(CursorKind kind);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  SurfaceMouseHandlers handlers_;
  std::unique_ptr<QImage> image_;  // on the heap: the canvas's painter keeps its address
  std::unique_ptr<QPainterCanvas> canvas_;
};

// The panel's button for a Qt mouse button; nothing for the others (back, forward ...).
std::optional<MouseButton> PanelButton(Qt::MouseButton button);

}  // namespace ravovev::gui
