#pragma once
// The junction list ListView3 with its three buttons Button2, BitBtn3 and BitBtn5.
#include <QWidget>

namespace ravovev {
class Application;
}

namespace ravovev::gui {

class JunctionListWidget : public QWidget {
  Q_OBJECT
 public:
  // Builds the part with its child controls (objectName "pnlJunctions"); nothing is read from the
  // model until the first Sync.
  explicit JunctionListWidget(Application& app, QWidget* parent = nullptr);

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
