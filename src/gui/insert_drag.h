#pragma once
// Inserting by dragging: a drag that starts on the preview picture or on a product-tree
// node starts the core's insertion, and from then on the mouse is handed to the drawing
// surface exactly as if it moved over the surface during an insertion started with
// "Einfügen": moves become the surface's mouse moves (the inverting preview follows and
// snaps), the release over the surface fixes the element. A release anywhere else
// cancels the insertion. Without a surface the drag only starts the insertion, which
// then waits for a click on the drawing as after "Einfügen". A press and release
// without a drag is a click.
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QWidget;
class QMouseEvent;

namespace ravovev::gui {

class InsertDrag : public QObject {
  Q_OBJECT
 public:
  struct Actions {
    std::function<bool()> begin;   // starts the insertion; true when it is pending
    std::function<void()> cancel;  // the drag ended away from the surface
    std::function<void()> click;   // a click without a drag (may be empty)
  };

  // Watches the mouse on `source` (for item views: their viewport).
  InsertDrag(QWidget* source, Actions actions, QObject* parent = nullptr);

  // The drawing surface that receives the mouse during a drag (it must track the mouse:
  // moves arrive without a button, as during an insertion started by "Einfügen").
  void SetTarget(QWidget* target) { target_ = target; }
  QWidget* Target() const { return target_; }
  bool Dragging() const { return dragging_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OverTarget(const QPoint& global) const;
  // Sends the surface a mouse event of `type` at the global position.
  void Forward(QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons);
  bool Press(QMouseEvent* e);
  bool Move(QMouseEvent* e);
  bool Release(QMouseEvent* e);

  QWidget* source_;
  Actions actions_;
  QPointer<QWidget> target_;
  bool pressed_ = false;
  bool dragging_ = false;
  QPoint press_global_;
};

}  // namespace ravovev::gui
