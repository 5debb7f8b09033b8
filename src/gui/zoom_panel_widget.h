#pragma once
// The drawing panel (ZoomBox): the drawing surface with its back buffer, two scroll
// bars, the minus, plus and reset zoom buttons and the coordinates and scale labels,
// bound to the core's zoom panel (Planner::Panel) and, through it, the junction editor.
//
// Repaints are synchronous: Repaint() draws the junction into the back buffer before it
// returns, because the editor reads the point lists and the connection point table the
// drawing refreshes right afterwards. Drag previews are drawn inverting into the same
// buffer, so the panel never repaints on its own while a button drags (a resize waits
// for the release); a repaint during a pending insertion tells the core its preview is
// gone.
#include <QString>
#include <QWidget>
#include <functional>

#include "util/panel_ports.h"
#include "view/view_commands.h"

class QLabel;
class QScrollBar;
class QToolButton;
class QImage;

namespace ravovev {
class Application;
class ZoomPanel;
}

namespace ravovev::gui {

class DrawingSurface;

class ZoomPanelWidget : public QWidget {
  Q_OBJECT
 public:
  // Builds the part with its child controls (objectName "ZoomBox"); nothing is read from the
  // model until the first Sync. `app` must outlive the widget.
  explicit ZoomPanelWidget(Application& app, QWidget* parent = nullptr);
  ~ZoomPanelWidget() override;

  // Mirrors the model's state into the controls (scroll bars, labels) and runs a
  // repaint that had to wait for the end of a drag. Called by the main window after
  // every core call, mouse event, key and timer; cheap when nothing changed.
  void Sync();

  // The UI port's repaint: draws the junction into the back buffer now (the panel's
  // paint) and schedules the copy to the screen.
  void Repaint();
  // A repaint the window wants for itself (it became active). While a mouse button
  // drags an element or a rubber band it waits for the release; during a pending
  // insertion it runs now and the editor draws its preview afresh on the next move.
  void RequestRepaint();
  // An insertion is pending, an element is being moved or a rubber band is shown: the
  // buffer holds an inverting preview that a full repaint wipes (the core is then told,
  // in Sync, so that it does not invert a ghost back in).
  bool PreviewActive() const;
  // An element is being moved or a rubber band drawn: a mouse button is held.
  bool ButtonDragActive() const;

  // The UI port's cursor for the drawing surface.
  void SetSurfaceCursor(CursorKind kind);
  // The drawing surface (mouse target) and its back buffer.
  QWidget* Surface() const;
  const QImage& Buffer() const;
  // The panel's rectangle in global screen coordinates, for View().Wheel.
  PanelRect GlobalRect() const;

  // Every core call of this part runs inside `scope` (the window's marker that a core
  // call is under way, so that its timers wait). Unset: called directly.
  using CoreCallScope = std::function<void(const std::function<void()>&)>;
  void SetCoreCallScope(CoreCallScope scope) { scope_ = std::move(scope); }

 signals:
  // Emitted after this part called a command of the core, so the main window mirrors
  // the whole model again.
  void coreChanged();
  // A core call from this part failed with this message (the window shows it).
  void coreFailed(const QString& message);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ZoomPanel& Panel() const;
  void BuildChildren();
  void LayoutChildren();
  // A buffer the size of the surface, bound to the application and the panel's overlay.
  void RebuildBuffer();
  void SurfaceResized();

  void MousePressed(MouseButton button, QPoint p);
  void MouseMoved(QPoint p);
  void MouseReleased(MouseButton button, QPoint p);
  void DoubleClicked(MouseButton button, QPoint p);
  void ZoomPressed(int kind);
  void ZoomReleased();
  void ZoomReset();
  void Scrolled(bool horizontal, int value);

  // Runs a core call; a failure is reported through coreFailed.
  template <typename F>
  bool Guarded(F&& call);
  void MirrorScrollBars();
  void MirrorLabels();
  // After a press, release or a button: the buffer to the screen, the model mirrored,
  // the window told.
  void AfterCommand();
  // A full repaint ran while a preview was in the buffer: the editor is told to draw
  // its preview afresh instead of erasing one that is gone.
  void ForgetWipedPreview();

  Application& app_;
  CoreCallScope scope_;
  DrawingSurface* surface_ = nullptr;
  QScrollBar* hbar_ = nullptr;
  QScrollBar* vbar_ = nullptr;
  QToolButton* minus_ = nullptr;
  QToolButton* plus_ = nullptr;
  QToolButton* reset_ = nullptr;
  QLabel* coordinates_ = nullptr;
  QLabel* scale_ = nullptr;

  bool repaint_waiting_ = false;  // a resize or window repaint waits for the drag's end
  bool preview_wiped_ = false;    // a core repaint drew over a shown preview
  bool dispatching_ = false;      // a mouse event is being handed to the core
};

}  // namespace ravovev::gui
