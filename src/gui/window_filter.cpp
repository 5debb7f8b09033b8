/*
 * Turns key presses and wheel notches arriving at the main window into the core's key strokes and
 * view zoom, each run through the window. While a modal widget is open or a core call is running,
 * every event passes through untouched. A true result swallows the event; a false one lets Qt
 * deliver it as usual.
 */
#include "window_filter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <optional>

#include "main_window.h"
#include "qt_ui_port.h"
#include "app/application.h"
#include "app/main_window_keys.h"
#include "zoom_panel_widget.h"

namespace ravovev::gui {

// The window is the filter's parent, so the filter is deleted with it.
WindowFilter::WindowFilter(MainWindow& window, ZoomPanelWidget* drawing) : QObject(&window), window_(window), drawing_(drawing) {}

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

// A read-only line edit does not count; a combo box counts only when it is editable, as the
// rotation field is.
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
  const WindowState& w = app.Main().Window();
  // With both commands and toolbar disabled, every key reaches the widgets.
  if (!w.commands_enabled && !w.toolbar_enabled) return false;
  std::optional<KeyCode> code;
  switch (event->key()) {
    case Qt::Key_PageUp: code = KeyCode::PageUp; break;
    case Qt::Key_PageDown: code = KeyCode::PageDown; break;
    case Qt::Key_Up: code = KeyCode::Up; break;
    case Qt::Key_Down: code = KeyCode::Down; break;
    case Qt::Key_W: code = KeyCode::W; break;
    case Qt::Key_R: code = KeyCode::R; break;
    case Qt::Key_Escape: code = KeyCode::Escape; break;
    default: return false;
  }
  // Only Ctrl is kept from the modifiers; Shift or Alt make no difference.
  const KeyStroke stroke{*code, event->modifiers().testFlag(Qt::ControlModifier)};
  // W and R as any modifiers allow; the table knows them without Ctrl.
  const KeyStroke lookup = (*code == KeyCode::W || *code == KeyCode::R) ? KeyStroke{*code, false} : stroke;
  if (!IsFilterKey(lookup)) return false;
  const bool letter_or_escape = *code == KeyCode::W || *code == KeyCode::R || *code == KeyCode::Escape;
  if (letter_or_escape && TextFieldFocused()) return false;
  KeyOutcome outcome = KeyOutcome::NotMine;
  // Only Consumed swallows the key; NotMine lets the focused widget have it.
  window_.Run([&] { outcome = PressKey(app, stroke); });
  return outcome == KeyOutcome::Consumed;
}

bool WindowFilter::Wheel(QWheelEvent* event) {
  // The drawing panel's scroll bars would scroll as well: the wheel only zooms.
  QWidget* under = QApplication::widgetAt(event->globalPosition().toPoint());
  // The zoom runs wherever the pointer is; the event is swallowed only over one of the drawing
  // panel's scroll bars, and elsewhere it goes on to the widget under it.
  const bool on_scroll_bar = under && drawing_->isAncestorOf(under) && qobject_cast<QScrollBar*>(under);
  if (!drawing_->isEnabled()) return false;
  const QPoint pointer = event->globalPosition().toPoint();
  const PanelRect rect = drawing_->GlobalRect();
  const int delta = event->angleDelta().y();
  Planner& main = window_.App().Main();
  window_.Run([&] { main.View().Wheel({pointer.x(), pointer.y()}, rect, delta); });
  return on_scroll_bar;
}

}  // namespace ravovev::gui
