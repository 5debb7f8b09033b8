#include "insert_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace ravovev::gui {

InsertDrag::InsertDrag(QWidget* source, Actions actions, QObject* parent)
    : QObject(parent), source_(source), actions_(std::move(actions)) {
  source_->installEventFilter(this);
}

bool InsertDrag::OverTarget(const QPoint& global) const {
  return target_ && target_->isVisible() && target_->rect().contains(target_->mapFromGlobal(global));
}

void InsertDrag::Forward(QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons) {
  if (!target_) return;
  const QPointF local = target_->mapFromGlobal(QPointF(global));
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent forwarded(type, local, local, QPointF(global), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(target_, &forwarded);
}

bool InsertDrag::eventFilter(QObject* watched, QEvent* event) {
  if (watched != source_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      return Press(static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
      return Move(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
      return Release(static_cast<QMouseEvent*>(event));
    default:
      return false;
  }
}

bool InsertDrag::Press(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return false;
  pressed_ = true;
  dragging_ = false;
  press_global_ = e->globalPosition().toPoint();
  return false;  // the source still sees its press (the tree selects the node)
}

bool InsertDrag::Move(QMouseEvent* e) {
  if (!pressed_ || !(e->buttons() & Qt::LeftButton)) return false;
  const QPoint global = e->globalPosition().toPoint();
  if (!dragging_) {
    if ((global - press_global_).manhattanLength() < QApplication::startDragDistance()) return false;
    if (!actions_.begin || !actions_.begin()) {
      pressed_ = false;  // nothing to insert: the rest of this drag is the source's own
      return false;
    }
    dragging_ = true;
  }
  // Over the drawing the button counts as up: the surface sees the moves of an insertion.
  if (OverTarget(global)) Forward(QEvent::MouseMove, global, Qt::NoButton);
  return true;
}

bool InsertDrag::Release(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !pressed_) return false;
  pressed_ = false;
  if (!dragging_) {
    if (actions_.click && source_->rect().contains(e->position().toPoint())) actions_.click();
    return false;
  }
  dragging_ = false;
  const QPoint global = e->globalPosition().toPoint();
  if (OverTarget(global)) {
    // The drop is what a click on the drawing is after "Einfügen": press and release.
    Forward(QEvent::MouseMove, global, Qt::NoButton);
    Forward(QEvent::MouseButtonPress, global, Qt::LeftButton);
    Forward(QEvent::MouseButtonRelease, global, Qt::NoButton);
  } else if (target_ && actions_.cancel) {
    actions_.cancel();
  }
  return true;
}

}  // namespace ravovev::gui
