#pragma once
// The rotation bar (pnlRotation): a small floating frame of three caption-less buttons —
// rotate by an angle from the rotation dialog, plus 90 degrees, minus 90 degrees. It is
// shown while the junction editor says so (the tool bar's "drehen" command shows it,
// every rotation hides it again).
#include <QFrame>
#include <functional>

class QToolButton;

namespace ravovev {
class Application;
}

namespace ravovev::gui {

class RotationBar : public QFrame {
  Q_OBJECT
 public:
  // `parent` is the window the bar floats over; `app` must outlive the bar.
  explicit RotationBar(Application& app, QWidget* parent = nullptr);

  // Visible exactly while the editor's rotation bar is; placed over the top left corner
  // of `anchor` (the drawing panel) when given.
  void Sync(const QWidget* anchor = nullptr);

  // Every core call of the bar runs inside `scope` (see ZoomPanelWidget). Unset: directly.
  using CoreCallScope = std::function<void(const std::function<void()>&)>;
  void SetCoreCallScope(CoreCallScope scope) { scope_ = std::move(scope); }

 signals:
  // A button ran a rotation: the main window mirrors the model.
  void coreChanged();
  void coreFailed(const QString& message);

 private:
  QToolButton* MakeButton(const char* name, int mode, const QString& hint);
  void Rotate(int mode);

  Application& app_;
  CoreCallScope scope_;
};

}  // namespace ravovev::gui
