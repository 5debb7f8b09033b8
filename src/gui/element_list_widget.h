#pragma once
// The element table ListView1: one row per element of the current junction.
#include <QTreeWidget>
#include <string>
#include <vector>

namespace ravovev {
class Application;
}

namespace ravovev::gui {

// The connection point dump ("Kiiras"): writes connlist.txt into `temp_dir` (ending in
// '/') and returns the message to show: the number of entries of the connection point
// table and, on a line below, the file written. Raises std::runtime_error naming the
// file when it cannot be written.
std::string WriteConnectionDumpFile(const Application& app, const std::string& temp_dir);

class ElementListWidget : public QTreeWidget {
  Q_OBJECT
 public:
  // The ten columns: "Nr." and the nine fields of a row; only Nr., Benennung, DN and Typ
  // are shown, the others hold data at width 0.
  static constexpr int kColumns = 10;

  // Builds the part with its child controls (objectName "ListView1"); nothing is read from the
  // model until the first Sync.
  explicit ElementListWidget(Application& app, QWidget* parent = nullptr);

  // Mirrors the model's state into the controls. Called by the main window after every
  // core call, mouse event, key and timer; cheap when nothing changed.
  void Sync();

 signals:
  // Emitted after this part called a command of the core, so the main window mirrors
  // the whole model again.
  void coreChanged();

 private:
  // The user selected row `index` (-1: none).
  void RowSelected(int index);
  void SyncRows();
  void SyncSelection();

  Application& app_;
  std::vector<std::vector<std::string>> shown_;  // cell texts of the rows as shown
  int own_language_ = -1;
};

}  // namespace ravovev::gui
