#pragma once
// The element selection panel: DN, variant, rotation, mirroring, quarter turn, preview picture and the insert button.
#include <QWidget>

namespace ravovev {
class Application;
}

namespace ravovev::gui {

class SelectionPanelWidget : public QWidget {
  Q_OBJECT
 public:
  // Builds the part with its child controls (objectName "pnlSelection"); nothing is read from the
  // model until the first Sync.
  explicit SelectionPanelWidget(Application& app, QWidget* parent = nullptr);

  // Mirrors the model's state into the controls. Called by the main window after every
  // core call, mouse event, key and timer; cheap when nothing changed.
  void Sync();

 signals:
  // Emitted after this part called a command of the core, so the main window mirrors
  // the whole model again.
  void coreChanged();

 private:
  Application& app_;
};

}  // namespace ravovev::gui
