#pragma once
// The product tree TreeView1 with the search field above it, bound to the catalogue's product tree.
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace ravovev {
class Application;
}

namespace ravovev::gui {

class InsertDrag;

class ProductTreeWidget : public QWidget {
  Q_OBJECT
 public:
  // Builds the part with its child controls (objectName "pnlTree"); nothing is read from the
  // model until the first Sync.
  explicit ProductTreeWidget(Application& app, QWidget* parent = nullptr);

  // Mirrors the model's state into the controls. Called by the main window after every
  // core call, mouse event, key and timer; cheap when nothing changed.
  void Sync();

  // Shows only the nodes whose text contains `query` (see MatchesSearch) and the
  // parents of those; an empty query shows every node.
  void SetFilter(const QString& query);
  // The node indexes (the core's order) that the filter leaves visible.
  std::vector<int> VisibleNodes() const;
  // Selects node `index` as a click on it does; out of range does nothing.
  void SelectNode(int index);

  // The drawing surface that receives the mouse while a node is dragged (see InsertDrag).
  void SetInsertDropTarget(QWidget* surface);

  QTreeWidget* Tree() const { return tree_; }
  QLineEdit* SearchField() const { return search_; }
  // The drag that inserts from a tree node, for the main window (drop target) and tests.
  InsertDrag& NodeDrag() { return *drag_; }

 signals:
  // Emitted after this part called a command of the core, so the main window mirrors
  // the whole model again.
  void coreChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The tree's nodes as last built: text and icon of each, and the language.
  struct Shape {
    std::vector<std::string> texts;
    std::vector<int> icons;
    friend bool operator==(const Shape&, const Shape&) = default;
  };
  Shape ModelShape() const;
  void Rebuild(const Shape& shape);
  void ApplyFilter();
  void SyncSelection();
  void SyncAccessibleNames();
  // The user made `item` the current node (or the tree took the focus).
  void NodeChosen(QTreeWidgetItem* item);
  int IndexOf(QTreeWidgetItem* item) const;

  Application& app_;
  QLineEdit* search_;
  QTreeWidget* tree_;
  InsertDrag* drag_;
  std::vector<QTreeWidgetItem*> items_;  // by node index
  Shape shape_;
  bool built_ = false;
  QString own_placeholder_;
  int own_language_ = -1;  // the language of the accessible name set here
};

}  // namespace ravovev::gui
