/*
 * Shows the catalogue's product tree under a search field and passes the user's choices on to the
 * core. Sync rebuilds the items only when the node texts or icons differ from the last built
 * shape. It then mirrors the enabled state, the selection and the accessible names, with the
 * tree's signals blocked while rebuilding and selecting. Choosing a node, entering the tree or
 * dragging a node runs core commands and emits coreChanged, so the main window syncs again. items_
 * maps node indexes to items.
 */
#include "product_tree_widget.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "catalogue/product_tree.h"
#include "insert_drag.h"
#include "part_support.h"
#include "program_icons.h"
#include "qt_text.h"
#include "app/application.h"
#include "text_filter.h"

namespace ravovev::gui {

namespace {

constexpr int kIconSize = 32;
constexpr int kIndent = 35;

QIcon TreeIcon(const std::string& program_dir, int index) {
  // Names are padded to two digits: index 7 gives "tree_07".
  return ProgramIcon(program_dir, QStringLiteral("tree_%1").arg(index, 2, 10, QChar('0')));
}

}  // namespace

ProductTreeWidget::ProductTreeWidget(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName("pnlTree");
  search_ = new QLineEdit(this);
  search_->setObjectName("edTreeSearch");
  search_->setClearButtonEnabled(true);
  tree_ = new QTreeWidget(this);
  tree_->setObjectName("TreeView1");
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  // The user cannot collapse branches; Rebuild keeps the whole tree expanded with expandAll.
  tree_->setRootIsDecorated(false);
  tree_->setItemsExpandable(false);
  tree_->setExpandsOnDoubleClick(false);
  tree_->setIndentation(kIndent);
  tree_->setIconSize(QSize(kIconSize, kIconSize));
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Node texts are shown whole; a narrow panel scrolls sideways instead of cutting them.
  tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tree_->header()->setStretchLastSection(false);
  // The selection stays visible when the tree loses the focus.
  QPalette palette = tree_->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  tree_->setPalette(palette);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(search_);
  layout->addWidget(tree_, 1);

  connect(tree_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current) { NodeChosen(current); });
  connect(search_, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
  // These filters let eventFilter clear the search on Escape and choose the current node again
  // when the tree takes the focus.
  search_->installEventFilter(this);
  tree_->installEventFilter(this);

  // Dragging a node starts an insertion of the element chosen by the press.
  drag_ = new InsertDrag(tree_->viewport(),
                         {[this] {
                            // The drag starts only when the tree, insertion and the window's
                            // commands are enabled. It then goes on only if an insertion is
                            // pending after BeginInsert, whether or not that command raised.
                            if (!tree_->isEnabled() || !app_.Selection().InsertEnabled() ||
                                !app_.Main().Window().commands_enabled)
                              return false;
                            RunCoreCommand(app_, [this] { app_.Edit([](JunctionEditor& e) { e.BeginInsert(); }); });
                            emit coreChanged();
                            return app_.Main().InsertPending();
                          },
                          [this] {
                            RunCoreCommand(app_, [this] { app_.Edit([](JunctionEditor& e) { e.CancelInsert(); }); });
                            emit coreChanged();
                          },
                          {}},
                         this);
  SyncAccessibleNames();
}

bool ProductTreeWidget::eventFilter(QObject* watched, QEvent* event) {
  // Escape is consumed only when it clears a non-empty search; on an empty field it passes on.
  if (watched == search_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !search_->text().isEmpty()) {
    search_->clear();
    return true;
  }
  if (watched == tree_ && event->type() == QEvent::FocusIn) {
    // Entering the tree repeats the selection of the highlighted node (rotation and
    // mirroring return to their first entries). Coming back to the window is no entry.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && tree_->currentItem())
      NodeChosen(tree_->currentItem());
  }
  return QWidget::eventFilter(watched, event);
}

ProductTreeWidget::Shape ProductTreeWidget::ModelShape() const {
  Shape shape;
  for (const ProductTreeNode& node : app_.Stores().Tree().Nodes()) {
    shape.texts.push_back(node.text);
    shape.icons.push_back(node.icon_index);
  }
  return shape;
}

void ProductTreeWidget::Rebuild(const Shape& shape) {
  const QSignalBlocker blocker(tree_);
  tree_->clear();
  items_.clear();
  const std::vector<ProductTreeNode>& nodes = app_.Stores().Tree().Nodes();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const ProductTreeNode& node = nodes[i];
    // A parent has to come before its children in the node list. A node whose parent is negative
    // or not built yet becomes a top-level item.
    QTreeWidgetItem* item = node.parent >= 0 && static_cast<std::size_t>(node.parent) < items_.size()
                                ? new QTreeWidgetItem(items_[static_cast<std::size_t>(node.parent)])
                                : new QTreeWidgetItem(tree_);
    item->setText(0, ToQString(node.text));
    item->setIcon(0, TreeIcon(app_.ProgramDir(), node.icon_index));
    item->setData(0, Qt::UserRole, static_cast<int>(i));
    items_.push_back(item);
  }
  tree_->expandAll();
  // Later Syncs skip the rebuild while the shape stays equal. ApplyFilter hides the new items
  // again according to the current query.
  shape_ = shape;
  built_ = true;
  ApplyFilter();
}

void ProductTreeWidget::Sync() {
  Shape shape = ModelShape();
  // built_ forces the first build even when the model's empty shape equals the default one.
  if (!built_ || !(shape == shape_)) Rebuild(shape);
  tree_->setEnabled(app_.Main().Window().tree_enabled);
  SyncSelection();
  SyncAccessibleNames();
}

void ProductTreeWidget::SyncSelection() {
  const std::optional<std::size_t> selected = app_.Stores().Tree().Selected();
  QTreeWidgetItem* want = selected && *selected < items_.size() ? items_[*selected] : nullptr;
  if (tree_->currentItem() == want && (!want || want->isSelected())) return;
  // Blocking keeps setCurrentItem from raising currentItemChanged, so mirroring the model does not
  // run NodeChosen back into the core.
  const QSignalBlocker blocker(tree_);
  if (want) {
    tree_->setCurrentItem(want);
  } else {
    tree_->setCurrentItem(nullptr);
    tree_->clearSelection();
  }
}

int ProductTreeWidget::IndexOf(QTreeWidgetItem* item) const {
  return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void ProductTreeWidget::NodeChosen(QTreeWidgetItem* item) {
  const int index = IndexOf(item);
  if (index < 0) return;
  // Both steps run as one command: a failing Select skips SelectElement. coreChanged is emitted
  // even after a failure.
  RunCoreCommand(app_, [&] {
    app_.Stores().Tree().Select(static_cast<std::size_t>(index));
    app_.Selection().SelectElement();
  });
  emit coreChanged();
}

void ProductTreeWidget::SelectNode(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return;
  // Choosing the item that is already current raises no currentItemChanged, so NodeChosen is
  // called directly.
  if (tree_->currentItem() == items_[static_cast<std::size_t>(index)])
    NodeChosen(tree_->currentItem());
  else
    tree_->setCurrentItem(items_[static_cast<std::size_t>(index)]);
}

void ProductTreeWidget::SetInsertDropTarget(QWidget* surface) { drag_->SetTarget(surface); }

void ProductTreeWidget::SetFilter(const QString& query) { search_->setText(query); }

void ProductTreeWidget::ApplyFilter() {
  const QString query = search_->text();
  const std::vector<ProductTreeNode>& nodes = app_.Stores().Tree().Nodes();
  std::vector<bool> visible(items_.size(), false);
  for (std::size_t i = 0; i < items_.size() && i < nodes.size(); ++i) {
    // For a match, the loop below marks it and its parents, stopping at a root or at a node
    // already marked. Example: matches 5 and 6 under node 2, which is under 0, mark 5, 2, 0 and
    // then only 6.
    if (!MatchesSearch(items_[i]->text(0), query)) continue;
    // A match keeps its parents visible, so it is shown where it belongs.
    for (int at = static_cast<int>(i); at >= 0 && !visible[static_cast<std::size_t>(at)];
         at = nodes[static_cast<std::size_t>(at)].parent)
      visible[static_cast<std::size_t>(at)] = true;
  }
  // Every item is set, so a shorter query shows items that were hidden before.
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->setHidden(!visible[i]);
}

std::vector<int> ProductTreeWidget::VisibleNodes() const {
  std::vector<int> visible;
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (!items_[i]->isHidden()) visible.push_back(static_cast<int>(i));
  return visible;
}

void ProductTreeWidget::SyncAccessibleNames() {
  const int language = app_.Main().ActiveLanguage();
  // The tree's name is translated again only when the active language differs from the one it was
  // last set for.
  if (language != own_language_) {
    FollowCaption(tree_, QString(), ToQString(app_.Main().Translate("@AccTree")));
    own_language_ = language;
  }
  const QString placeholder = ToQString(app_.Main().Translate("@AccSearch"));
  // The placeholder is replaced only while it is empty or still the text set here, so a
  // placeholder set elsewhere is kept.
  if (search_->placeholderText().isEmpty() || search_->placeholderText() == own_placeholder_) {
    search_->setPlaceholderText(placeholder);
    own_placeholder_ = placeholder;
  }
  FollowCaption(search_, search_->placeholderText());
}

}  // namespace ravovev::gui
