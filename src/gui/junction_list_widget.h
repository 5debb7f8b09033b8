#pragma once
// The junction list ListView3 with its three buttons Button2, BitBtn3 and BitBtn5.
#include <QIcon>
#include <functional>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

class QListWidget;
class QToolButton;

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

  // The junction commands, shared by the buttons and the main window's menu items and
  // keys; each runs the core command and emits coreChanged.
  void NewJunction();
  void CopyJunction();
  void DeleteJunction();
  void RenameJunction();
  // Ctrl+PageUp / Ctrl+PageDown: selects the junction `step` entries away from the
  // selected one, when there is one; false when there is none.
  bool SwitchBy(int step);

  QListWidget* List() const { return list_; }
  QToolButton* NewButton() const { return Button2_; }
  QToolButton* CopyButton() const { return BitBtn3_; }
  QToolButton* DeleteButton() const { return BitBtn5_; }
  // The picture an entry with this icon index shows (0 complete, 1 incomplete, none else).
  QIcon EntryIcon(int icon_index) const;

 signals:
  // Emitted after this part called a command of the core, so the main window mirrors
  // the whole model again.
  void coreChanged();

 private:
  void Command(const std::function<void()>& command);
  void EntrySelected(int index);
  void SyncEntries();
  void SyncAccessibleNames();

  Application& app_;
  QToolButton* Button2_;
  QToolButton* BitBtn3_;
  QToolButton* BitBtn5_;
  QListWidget* list_;
  QIcon complete_, incomplete_;
  std::vector<std::pair<std::string, int>> shown_;  // name and icon of every entry as shown
  int own_language_ = -1;
};

}  // namespace ravovev::gui
