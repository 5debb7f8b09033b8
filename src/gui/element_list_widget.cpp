/*
 * Shows the junction's element table as a flat single-selection tree widget with ten columns, four
 * of them visible. Sync copies the model's rows and selected element into the widget, writing only
 * changed cells and blocking signals meanwhile, so its own updates never come back as user
 * selections. A user selection goes the other way: to the core through RunCoreCommand, then out by
 * coreChanged so the main window syncs again. The file also holds the writer of the connection
 * point dump.
 */
#include "element_list_widget.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <stdexcept>

#include "junction/connection_table.h"
#include "junction/element_table.h"
#include "part_support.h"
#include "qt_text.h"
#include "app/application.h"

namespace ravovev::gui {

namespace {

// Visible columns and their widths; every other column is hidden (width 0).
struct ShownColumn {
  int column;
  int width;  // 0: the header's default
};
// For example {3, 75} shows column 3 at 75 pixels; a width of 0 keeps the header's default size.
constexpr ShownColumn kShown[] = {{0, 0}, {1, 300}, {3, 75}, {7, 150}};

std::vector<std::string> RowCells(const ElementRow& row) {
  // Cell 0 is the number and cells 1 to kElementFieldCount are the fields in enum order, matching
  // the header captions; SyncRows indexes each row up to kColumns, so kColumns must equal 1 +
  // kElementFieldCount.
  std::vector<std::string> cells{row.number};
  for (int f = 0; f < kElementFieldCount; ++f) cells.push_back(row.Field(static_cast<ElementField>(f)));
  return cells;
}

}  // namespace

std::string WriteConnectionDumpFile(const Application& app, const std::string& temp_dir) {
  const std::string path = temp_dir + "connlist.txt";
  // The path is only built here for the message and the error text; the dump itself is given
  // temp_dir.
  if (!ravovev::WriteConnectionDump(temp_dir, app.Connections()))
    throw std::runtime_error("Cannot write \"" + path + "\".");
  // For example 12 entries give "12", a line break and "<temp_dir>connlist.txt".
  return std::to_string(app.Connections().size()) + "\n" + path;
}

ElementListWidget::ElementListWidget(Application& app, QWidget* parent) : QTreeWidget(parent), app_(app) {
  setObjectName("ListView1");
  setColumnCount(kColumns);
  QStringList captions{QStringLiteral("Nr.")};
  for (int f = 0; f < kElementFieldCount; ++f)
    captions << ToQString(ElementFieldCaption(static_cast<ElementField>(f)));
  setHeaderLabels(captions);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAllColumnsShowFocus(true);
  // All columns are hidden first, then only the four of kShown are shown again.
  for (int c = 0; c < kColumns; ++c) header()->setSectionHidden(c, true);
  for (const ShownColumn& shown : kShown) {
    header()->setSectionHidden(shown.column, false);
    if (shown.width > 0) header()->resizeSection(shown.column, shown.width);
  }
  header()->setStretchLastSection(false);
  // The selection stays visible when the table loses the focus.
  QPalette p = palette();
  // Copies the active highlight colours into the inactive group, which Qt uses for a widget
  // without the focus.
  p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
  setPalette(p);

  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
    const QList<QTreeWidgetItem*> items = selectedItems();
    // With SingleSelection at most one item is selected; an empty selection is reported as -1.
    RowSelected(items.isEmpty() ? -1 : indexOfTopLevelItem(items.front()));
  });
}

void ElementListWidget::RowSelected(int index) {
  // The core repaints with the element highlighted and shows its preview picture.
  RunCoreCommand(app_, [&] { app_.SelectElementRow(index); });
  // The main window's Sync then brings the selection back in line with what the core chose.
  emit coreChanged();
}

void ElementListWidget::Sync() {
  SyncRows();
  SyncSelection();
  const int language = app_.Main().ActiveLanguage();
  // own_language_ starts at -1, so the first Sync writes the accessible caption; later ones only
  // when the language changes.
  if (language != own_language_) {
    FollowCaption(this, QString(), ToQString(app_.Main().Translate("@AccElements")));
    own_language_ = language;
  }
}

void ElementListWidget::SyncRows() {
  const ElementTable& table = app_.Main().Elements();
  std::vector<std::vector<std::string>> rows;
  rows.reserve(table.Size());
  for (const ElementRow& row : table) rows.push_back(RowCells(row));
  // Equal rows leave the widget untouched; only building the row texts costs anything.
  if (rows == shown_) return;
  // Deleting or changing items could emit itemSelectionChanged, which would call RowSelected and
  // send the change back into the core.
  const QSignalBlocker blocker(this);
  // Rows that stay keep their items; only changed cells are written.
  while (topLevelItemCount() > static_cast<int>(rows.size())) delete takeTopLevelItem(topLevelItemCount() - 1);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    QTreeWidgetItem* item = static_cast<int>(r) < topLevelItemCount() ? topLevelItem(static_cast<int>(r))
                                                                      : new QTreeWidgetItem(this);
    for (int c = 0; c < kColumns; ++c) {
      const std::string& cell = rows[r][static_cast<std::size_t>(c)];
      // Rows past the old shown_ are new items and get every cell written.
      if (r >= shown_.size() || shown_[r][static_cast<std::size_t>(c)] != cell) item->setText(c, ToQString(cell));
    }
  }
  shown_ = std::move(rows);
}

void ElementListWidget::SyncSelection() {
  const int selected = app_.Main().SelectedElement();
  // A selected index of -1 or past the last row gives no wanted item, so the selection is cleared.
  QTreeWidgetItem* want = selected >= 0 && selected < topLevelItemCount() ? topLevelItem(selected) : nullptr;
  const QList<QTreeWidgetItem*> items = selectedItems();
  // Skips the work when the widget already shows exactly the wanted selection, or none when none
  // is wanted.
  if (want ? (items.size() == 1 && items.front() == want) : items.isEmpty()) return;
  // Blocked so that selecting from the model is not reported back as a user selection.
  const QSignalBlocker blocker(this);
  clearSelection();
  if (want) {
    setCurrentItem(want);
    want->setSelected(true);
    scrollToItem(want);
  }
}

}  // namespace ravovev::gui
