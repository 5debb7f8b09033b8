/*
 * Lets the core's translation table write texts into live Qt objects. QtTranslatableWindow finds
 * objects by lower-cased objectName in an index built lazily from the root's children plus
 * registered outside objects. FindComponent binds its single QtComponent to the object found, so a
 * returned component always refers to the last object looked up. QtComponent chooses by
 * qobject_cast which texts an object has and where each goes: captions, hints, edit or status
 * text, and numbered entries of combo boxes, radio groups, lists, tree widgets and status panels.
 * RenewAccessibleNames copies the new captions and hints into accessible names afterwards.
 */
#include "qt_translatable.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

#include "qt_text.h"

namespace ravovev::gui {

namespace {

bool IsMenuAction(const QAction* action) {
  const QString name = action->objectName();
  // An action is a menu item when its name begins with "mnu", equals "Kiiras1" in any case, or it
  // opens a submenu; every other action is Plain.
  return name.startsWith("mnu") || name.compare("Kiiras1", Qt::CaseInsensitive) == 0 || action->menu() != nullptr;
}

// Only the box's direct radio buttons, in child order; that order is the entry index used by Count
// and SetEntry.
QList<QRadioButton*> Radios(QGroupBox* box) { return box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly); }

QLabel* StatusPanel(QStatusBar* bar, int index) {
  // Panel n is the direct QLabel child named kPanelPrefix followed by n, so index 2 looks for
  // "Panel2".
  return bar->findChild<QLabel*>(QString("%1%2").arg(kPanelPrefix).arg(index), Qt::FindDirectChildrenOnly);
}

int StatusPanelCount(QStatusBar* bar) {
  // Counts up from 0 to the first missing number, so panels 0, 1 and 3 give a count of 2.
  int n = 0;
  while (StatusPanel(bar, n)) ++n;
  return n;
}

// Pre-order list of a tree's items (the node index order of the table).
void PreOrder(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& out) {
  // Each item comes before its children: a top item with two children takes indices 0, 1 and 2,
  // and the next top item 3.
  out << item;
  for (int i = 0; i < item->childCount(); ++i) PreOrder(item->child(i), out);
}
QList<QTreeWidgetItem*> Nodes(QTreeWidget* tree) {
  // Built afresh on every call, so each Nodes count or entry walks the whole tree.
  QList<QTreeWidgetItem*> out;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) PreOrder(tree->topLevelItem(i), out);
  return out;
}

// A QTreeWidget named ListView… is a report list view; any other is a tree view.
bool IsListView(const QObject* o) { return o->objectName().startsWith("ListView", Qt::CaseInsensitive); }

}  // namespace

// QtComponent keeps no other state, so binding another object switches every answer over to it.
void QtComponent::Bind(QObject* object) { object_ = object; }

// The tests run in order and the first match decides; a tree widget is a list view or a tree view
// by its name alone.
ComponentKind QtComponent::Kind() const {
  if (auto* a = qobject_cast<QAction*>(object_)) return IsMenuAction(a) ? ComponentKind::MenuItem : ComponentKind::Plain;
  if (qobject_cast<QMenu*>(object_)) return ComponentKind::MenuItem;
  if (qobject_cast<QComboBox*>(object_)) return ComponentKind::ComboBox;
  if (qobject_cast<QGroupBox*>(object_)) return ComponentKind::RadioGroup;
  if (qobject_cast<QStatusBar*>(object_)) return ComponentKind::StatusBar;
  if (qobject_cast<QListWidget*>(object_)) return ComponentKind::TextList;
  if (auto* t = qobject_cast<QTreeWidget*>(object_)) return IsListView(t) ? ComponentKind::ListView : ComponentKind::TreeView;
  return ComponentKind::Plain;
}

// True only for a tool button showing a default action, whose texts are the action's.
bool QtComponent::LinkedToAction() const {
  auto* b = qobject_cast<QToolButton*>(object_);
  return b && b->defaultAction() != nullptr;
}

bool QtComponent::IsEditField() const { return qobject_cast<QLineEdit*>(object_) != nullptr; }

bool QtComponent::ReadOnly() const {
  auto* e = qobject_cast<QLineEdit*>(object_);
  return e && e->isReadOnly();
}

bool QtComponent::HasCaption() const {
  if (qobject_cast<QAction*>(object_) || qobject_cast<QMenu*>(object_)) return true;
  if (qobject_cast<QAbstractButton*>(object_) || qobject_cast<QGroupBox*>(object_)) return true;
  // A label showing a pixmap has no caption; a label showing text has one.
  if (auto* l = qobject_cast<QLabel*>(object_)) return l->pixmap().isNull();
  if (qobject_cast<QToolBar*>(object_)) return true;
  return false;
}

void QtComponent::SetCaption(const std::string& text) {
  const QString t = ToQString(text);
  if (auto* a = qobject_cast<QAction*>(object_)) {
    // Icon text is set too, so buttons that show an action's icon text change along with its text.
    a->setText(t);
    a->setIconText(t);
  } else if (auto* m = qobject_cast<QMenu*>(object_)) {
    m->setTitle(t);
  } else if (auto* b = qobject_cast<QAbstractButton*>(object_)) {
    b->setText(t);
  } else if (auto* g = qobject_cast<QGroupBox*>(object_)) {
    g->setTitle(t);
  } else if (auto* l = qobject_cast<QLabel*>(object_)) {
    l->setText(t);
  } else if (auto* tb = qobject_cast<QToolBar*>(object_)) {
    // A toolbar's caption is its window title.
    tb->setWindowTitle(t);
  }
}

bool QtComponent::HasText() const {
  return qobject_cast<QLineEdit*>(object_) != nullptr || qobject_cast<QStatusBar*>(object_) != nullptr;
}

void QtComponent::SetText(const std::string& text) {
  if (auto* e = qobject_cast<QLineEdit*>(object_)) e->setText(ToQString(text));
  // The status bar text is only stored under kSimpleTextProperty; this call does not show it.
  if (auto* s = qobject_cast<QStatusBar*>(object_)) s->setProperty(kSimpleTextProperty, ToQString(text));
}

bool QtComponent::HasHint() const {
  // Actions and every widget except menus take a hint; other objects take none.
  if (qobject_cast<QAction*>(object_)) return true;
  return qobject_cast<QWidget*>(object_) != nullptr && !qobject_cast<QMenu*>(object_);
}

void QtComponent::SetHint(const std::string& text) {
  const QString t = ToQString(text);
  if (auto* a = qobject_cast<QAction*>(object_)) {
    // An action's hint becomes both its tooltip and its status tip.
    a->setToolTip(t);
    a->setStatusTip(t);
  } else if (auto* w = qobject_cast<QWidget*>(object_)) {
    w->setToolTip(t);
  }
}

int QtComponent::Count(TextList list) const {
  // Each list answers only for the object kinds that have it; any other object gives 0, so no
  // entries are written to it. Items counts top-level tree items only, Nodes counts every item.
  switch (list) {
    case TextList::Entries:
      if (auto* c = qobject_cast<QComboBox*>(object_)) return c->count();
      if (auto* g = qobject_cast<QGroupBox*>(object_)) return static_cast<int>(Radios(g).size());
      if (auto* l = qobject_cast<QListWidget*>(object_)) return l->count();
      return 0;
    case TextList::Columns:
      if (auto* t = qobject_cast<QTreeWidget*>(object_)) return t->columnCount();
      return 0;
    case TextList::Nodes:
      if (auto* t = qobject_cast<QTreeWidget*>(object_)) return static_cast<int>(Nodes(t).size());
      return 0;
    case TextList::Items:
      if (auto* t = qobject_cast<QTreeWidget*>(object_)) return t->topLevelItemCount();
      return 0;
    case TextList::Panels:
      if (auto* s = qobject_cast<QStatusBar*>(object_)) return StatusPanelCount(s);
      return 0;
  }
  return 0;
}

// index is expected to lie below Count(list) for the same list and object.
void QtComponent::SetEntry(TextList list, int index, const std::string& text) {
  const QString t = ToQString(text);
  switch (list) {
    case TextList::Entries:
      if (auto* c = qobject_cast<QComboBox*>(object_)) {
        // With signals blocked, renaming the current entry emits no text or index change to
        // connected slots.
        const QSignalBlocker block(c);
        c->setItemText(index, t);
      } else if (auto* g = qobject_cast<QGroupBox*>(object_)) {
        Radios(g).at(index)->setText(t);
      } else if (auto* l = qobject_cast<QListWidget*>(object_)) {
        l->item(index)->setText(t);
      }
      break;
    case TextList::Columns:
      if (auto* tw = qobject_cast<QTreeWidget*>(object_)) {
        // Column titles are the header item's texts, one per column index.
        QTreeWidgetItem* header = tw->headerItem();
        header->setText(index, t);
      }
      break;
    case TextList::Nodes:
      // A node's index is its pre-order position; only its first column is set.
      if (auto* tw = qobject_cast<QTreeWidget*>(object_)) Nodes(tw).at(index)->setText(0, t);
      break;
    case TextList::Items:
      // Items are top-level items only; their own text is column 0.
      if (auto* tw = qobject_cast<QTreeWidget*>(object_)) tw->topLevelItem(index)->setText(0, t);
      break;
    case TextList::Panels:
      if (auto* s = qobject_cast<QStatusBar*>(object_)) StatusPanel(s, index)->setText(t);
      break;
  }
}

int QtComponent::SubItemCount(int item) const {
  auto* tw = qobject_cast<QTreeWidget*>(object_);
  // Every item has one sub-item per column after the first, whichever item is asked: 4 columns
  // give 3.
  return tw ? tw->columnCount() - 1 : 0;
  (void)item;
}

void QtComponent::SetSubItem(int item, int index, const std::string& text) {
  // Sub-item 0 is column 1, since column 0 holds the item's own text.
  if (auto* tw = qobject_cast<QTreeWidget*>(object_)) tw->topLevelItem(item)->setText(index + 1, ToQString(text));
}

int QtComponent::ItemIndex() const {
  auto* c = qobject_cast<QComboBox*>(object_);
  // Objects that are no combo box give -1, the same value QComboBox gives with nothing selected.
  return c ? c->currentIndex() : -1;
}

void QtComponent::SetItemIndex(int index) {
  if (auto* c = qobject_cast<QComboBox*>(object_)) {
    // Blocked as in SetEntry, so restoring the selection after renaming entries emits no change
    // signal.
    const QSignalBlocker block(c);
    c->setCurrentIndex(index);
  }
}

bool QtComponent::Sorted() const {
  auto* tw = qobject_cast<QTreeWidget*>(object_);
  return tw && tw->isSortingEnabled();
}

void QtComponent::SetSorted(bool sorted) {
  // Turning sorting on in a QTreeWidget also sorts its items at once by the header's sort column.
  if (auto* tw = qobject_cast<QTreeWidget*>(object_)) tw->setSortingEnabled(sorted);
}

// ---------------------------------------------------------------- window

void QtTranslatableWindow::Register(QObject* object) {
  // Keyed in lower case like the index; clearing the index makes the next Find rebuild it with
  // this object.
  registered_.insert(object->objectName().toLower(), object);
  index_.clear();
}

void QtTranslatableWindow::SetCaption(const std::string& text) { root_->setWindowTitle(ToQString(text)); }

// Children come first and only the first object of each name is kept; unnamed objects are skipped.
// Registered objects then replace a child of the same name, except those whose QPointer has gone
// null because the object was deleted.
void QtTranslatableWindow::BuildIndex() {
  index_.clear();
  for (QObject* o : root_->findChildren<QObject*>()) {
    const QString key = o->objectName().toLower();
    if (!key.isEmpty() && !index_.contains(key)) index_.insert(key, o);
  }
  for (auto it = registered_.begin(); it != registered_.end(); ++it)
    if (it.value()) index_.insert(it.key(), it.value());
}

QObject* QtTranslatableWindow::Find(const QString& name) {
  // An empty index means never built or invalidated, and it is rebuilt here; a window with no
  // named objects at all rebuilds it on every look-up.
  if (index_.isEmpty()) BuildIndex();
  QObject* o = index_.value(name.toLower());
  return o;
}

TranslatableComponent* QtTranslatableWindow::FindComponent(const std::string& name) {
  QObject* o = Find(ToQString(name));
  if (!o) return nullptr;
  // The one shared component is rebound and returned, so a pointer from an earlier call now refers
  // to this object too.
  component_.Bind(o);
  return &component_;
}

void RenewAccessibleNames(QWidget* root) {
  // The caption, or the hint when the caption is empty, with every '&' mnemonic marker removed:
  // "&Open" gives "Open".
  auto name_of = [](const QString& caption, const QString& hint) {
    QString n = caption.isEmpty() ? hint : caption;
    return n.remove('&');
  };
  for (QWidget* w : root->findChildren<QWidget*>()) {
    // Labels and unnamed widgets are skipped.
    if (qobject_cast<QLabel*>(w) || w->objectName().isEmpty()) continue;
    // A tool button showing a default action is named from the action's text and tooltip, not its
    // own.
    if (auto* tb = qobject_cast<QToolButton*>(w); tb && tb->defaultAction()) {
      QAction* a = tb->defaultAction();
      tb->setAccessibleName(name_of(a->text(), a->toolTip()));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      b->setAccessibleName(name_of(b->text(), b->toolTip()));
    } else if (auto* bar = qobject_cast<QToolBar*>(w)) {
      bar->setAccessibleName(bar->windowTitle());
    } else if (!w->toolTip().isEmpty()) {
      w->setAccessibleName(name_of(QString(), w->toolTip()));
    }
  }
}

}  // namespace ravovev::gui
