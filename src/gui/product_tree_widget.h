#pragma once
// The product tree TreeView1 with the search field above it, bound to the catalogue's product tree.
#include <QWidget>

namespace ravovev {
class Application;
}

namespace ravovev::gui {

class ProductTreeWidget : public QWidget {
  Q_OBJECT
 public:
  // Builds the part with its child controls (objectName "pnlTree"); nothing is read from the
  // model until the first Sync.
  explicit ProductTreeWidget(Application& app, QWidget* parent = nullptr);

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
