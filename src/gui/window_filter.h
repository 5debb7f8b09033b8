#pragma once
// The application-wide keys and the mouse wheel, seen once per event on the main
// window's QWindow (a filter on the widgets would see a wheel notch once for every
// widget it propagates through).
#include <QObject>

class QKeyEvent;
class QWheelEvent;
class QWidget;

namespace ravovev::gui {

class MainWindow;
class ZoomPanelWidget;

class WindowFilter : public QObject {
  Q_OBJECT
 public:
  // drawing: the drawing panel, whose screen rectangle the wheel zoom needs.
  WindowFilter(MainWindow& window, ZoomPanelWidget* drawing);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Key(QKeyEvent* event);
  bool Wheel(QWheelEvent* event);
  // True while a text field has the focus: it takes W, R and Escape itself.
  bool TextFieldFocused() const;

  MainWindow& window_;
  ZoomPanelWidget* drawing_;
};

}  // namespace ravovev::gui
