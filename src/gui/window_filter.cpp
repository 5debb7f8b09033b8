#include "window_filter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include "main_window.h"
#include "qt_ui_port.h"
#include "app/application.h"

namespace ravovev::gui {

WindowFilter::WindowFilter(MainWindow& window, QWidget* drawing) : QObject(&window), window_(window), drawing_(drawing) {}

bool WindowFilter::eventFilter(QObject* watched, QEvent* event) {
  // Modal boxes have their own windows; while one is open the main window is left alone.
  if (QApplication::activeModalWidget() || window_.Ui().InCoreCall()) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      return Key(static_cast<QKeyEvent*>(event));
    case QEvent::Wheel:
      return Wheel(static_cast<QWheelEvent*>(event));
    default:
      return QObject::eventFilter(watched, event);
  }
}

bool WindowFilter::TextFieldFocused() const {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) return !edit->isReadOnly();
  if (qobject_cast<QAbstractSpinBox*>(focus)) return true;
  if (auto* combo = qobject_cast<QComboBox*>(focus)) return combo->isEditable();
  return false;
}

bool WindowFilter::Key(QKeyEvent* event) {
  Application& app = window_.App();
  Planner& main = app.Main();
  if (!main.Window().commands_enabled && !main.Window().toolbar_enabled) return false;
  const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
  bool consumed = true;
  std::function<void()> command;
  switch (event->key()) {
    case Qt::Key_PageUp:
      if (ctrl) {
        const int next = main.Junctions().Selected() + 1;
        if (next < static_cast<int>(main.Junctions().Count())) command = [&main, next] { main.SelectJunction(next); };
      } else {
        command = [&main] { main.View().ZoomIn(); };
      }
      break;
    case Qt::Key_PageDown:
      if (ctrl) {
        const int previous = main.Junctions().Selected() - 1;
        if (previous >= 0) command = [&main, previous] { main.SelectJunction(previous); };
      } else {
        command = [&main] { main.View().ZoomOut(); };
      }
      break;
    case Qt::Key_Up:
      if (!ctrl) return false;
      command = [&main] { main.View().BiggerNumbers(); };
      break;
    case Qt::Key_Down:
      if (!ctrl) return false;
      command = [&main] { main.View().SmallerNumbers(); };
      break;
    case Qt::Key_W:
      if (TextFieldFocused()) return false;
      consumed = false;
      command = [&main] { main.View().ZoomWindowKey(); };
      break;
    case Qt::Key_R:
      if (TextFieldFocused()) return false;
      consumed = false;
      command = [&app, ctrl] { app.Edit([ctrl](JunctionEditor& e) { e.KeyPressed(EditorKey::R, ctrl); }); };
      break;
    case Qt::Key_Escape:
      if (TextFieldFocused()) return false;
      consumed = false;
      command = [&app, ctrl] { app.Edit([ctrl](JunctionEditor& e) { e.KeyPressed(EditorKey::Escape, ctrl); }); };
      break;
    default:
      return false;
  }
  if (command) window_.Run(command);
  return consumed;
}

bool WindowFilter::Wheel(QWheelEvent* event) {
  // The drawing panel's scroll bars would scroll as well: the wheel only zooms.
  QWidget* under = QApplication::widgetAt(event->globalPosition().toPoint());
  const bool on_scroll_bar = under && drawing_->isAncestorOf(under) && qobject_cast<QScrollBar*>(under);
  if (!drawing_->isEnabled()) return false;
  const QPoint pointer = event->globalPosition().toPoint();
  const QPoint origin = drawing_->mapToGlobal(QPoint(0, 0));
  const PanelRect rect{origin.x(), origin.y(), drawing_->width(), drawing_->height()};
  const int delta = event->angleDelta().y();
  Planner& main = window_.App().Main();
  window_.Run([&] { main.View().Wheel({pointer.x(), pointer.y()}, rect, delta); });
  return on_scroll_bar;
}

}  // namespace ravovev::gui
