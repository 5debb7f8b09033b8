/*
 * Builds the junction panel, three command buttons beside an icon-mode list, and keeps it in step
 * with the model's junction list. Each button, and each change of the list's selection by the
 * user, goes through Command, which runs the core call, mirrors the model back with Sync and then
 * emits coreChanged. Sync takes the enabled states from the model's window state, then SyncEntries
 * compares the model's entries with shown_ so that only changed items are touched. Last, it writes
 * the model's selection into the list while the list's signals are blocked.
 */
#include "junction_list_widget.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "program_icons.h"
#include "part_support.h"
#include "qt_text.h"
#include "app/application.h"

namespace ravovev::gui {

namespace {

constexpr int kIconSize = 32;
constexpr QSize kButtonSize(68, 60);

// Each button starts disabled, has a fixed height and grows only in width.
QToolButton* MakeButton(const char* name, const QString& text, const QIcon& icon, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setText(text);
  button->setIcon(icon);
  button->setIconSize(QSize(kIconSize, kIconSize));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // 68 x 60 pixels, wider where the caption needs it: a cut caption names no command.
  button->setMinimumSize(kButtonSize);
  button->setFixedHeight(kButtonSize.height());
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  button->setEnabled(false);  // until a project exists
  return button;
}

}  // namespace

JunctionListWidget::JunctionListWidget(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName("pnlJunctions");
  const std::string& dir = app_.ProgramDir();
  complete_ = ProgramIcon(dir, "junction_complete");
  incomplete_ = ProgramIcon(dir, "junction_incomplete");
  // German captions until the translation walk writes those of the active language.
  Button2_ = MakeButton("Button2", QStringLiteral("Neuer Punkt"), ProgramIcon(dir, "actNewJunction"), this);
  BitBtn3_ = MakeButton("BitBtn3", QStringLiteral("Kopieren P."), ProgramIcon(dir, "BitBtn3"), this);
  BitBtn5_ = MakeButton("BitBtn5", QStringLiteral("Entfernen P."), ProgramIcon(dir, "actDeleteJunction"), this);

  list_ = new QListWidget(this);
  list_->setObjectName("ListView3");
  list_->setViewMode(QListView::IconMode);
  list_->setIconSize(QSize(kIconSize, kIconSize));
  list_->setMovement(QListView::Static);
  list_->setResizeMode(QListView::Adjust);
  list_->setWrapping(true);
  list_->setWordWrap(true);
  list_->setGridSize(QSize(112, 70));  // room for two lines of a name below the picture
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setEnabled(false);
  // The selection stays visible when the list loses the focus.
  QPalette p = list_->palette();
  // Copies the active highlight colours into the inactive group.
  p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
  list_->setPalette(p);

  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(2);
  buttons->addWidget(Button2_);
  buttons->addWidget(BitBtn3_);
  buttons->addWidget(BitBtn5_);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addLayout(buttons);
  layout->addWidget(list_, 1);

  connect(Button2_, &QToolButton::clicked, this, &JunctionListWidget::NewJunction);
  connect(BitBtn3_, &QToolButton::clicked, this, &JunctionListWidget::CopyJunction);
  connect(BitBtn5_, &QToolButton::clicked, this, &JunctionListWidget::DeleteJunction);
  // With single selection there is at most one selected item; an emptied selection reports -1.
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> items = list_->selectedItems();
    EntrySelected(items.isEmpty() ? -1 : list_->row(items.front()));
  });
  SyncAccessibleNames();
}

QIcon JunctionListWidget::EntryIcon(int icon_index) const {
  // The list's two pictures: 0 complete, 1 incomplete; any other index shows none.
  if (icon_index == 0) return complete_;
  if (icon_index == 1) return incomplete_;
  return {};
}

// Sync runs before the signal, so this part already shows the result when the main window mirrors
// the model again.
void JunctionListWidget::Command(const std::function<void()>& command) {
  RunCoreCommand(app_, command);
  Sync();
  emit coreChanged();
}

void JunctionListWidget::NewJunction() {
  Command([this] { app_.Main().NewJunction(); });
}
void JunctionListWidget::CopyJunction() {
  Command([this] { app_.Main().CopyJunction(); });
}
void JunctionListWidget::DeleteJunction() {
  Command([this] { app_.Main().DeleteJunction(); });
}
void JunctionListWidget::RenameJunction() {
  Command([this] { app_.Main().RenameJunction(); });
}

void JunctionListWidget::EntrySelected(int index) {
  // The capture by reference holds because Command runs the call before returning.
  Command([&] { app_.Main().SelectJunction(index); });
}

// With entry 2 selected, step -1 selects entry 1. With entry 0 selected, step -1 gives -1 and
// returns false. Nothing happens while the list is disabled.
bool JunctionListWidget::SwitchBy(int step) {
  const JunctionList& junctions = app_.Main().Junctions();
  const int selected = junctions.Selected();
  const int next = selected + step;
  if (selected < 0 || next < 0 || next >= junctions.Count() || !junctions.Enabled()) return false;
  EntrySelected(next);
  return true;
}

void JunctionListWidget::Sync() {
  const bool commands = app_.Main().Window().commands_enabled;
  for (QToolButton* b : {Button2_, BitBtn3_, BitBtn5_}) b->setEnabled(commands);
  list_->setEnabled(app_.Main().Junctions().Enabled());
  SyncEntries();
  SyncAccessibleNames();
}

void JunctionListWidget::SyncEntries() {
  const JunctionList& junctions = app_.Main().Junctions();
  std::vector<std::pair<std::string, int>> entries;
  for (const JunctionEntry& entry : junctions.Entries()) entries.emplace_back(entry.name, entry.icon);
  // Without the blocker, the item and selection changes below would raise itemSelectionChanged,
  // and that would send a new selection command to the core while it is being mirrored.
  const QSignalBlocker blocker(list_);
  if (entries != shown_) {
    while (list_->count() > static_cast<int>(entries.size())) delete list_->takeItem(list_->count() - 1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      QListWidgetItem* item = static_cast<int>(i) < list_->count() ? list_->item(static_cast<int>(i))
                                                                   : new QListWidgetItem(list_);
      // With three entries shown and four now, rows 0 to 2 are reused and get a new text or
      // picture only where it differs. Row 3 is new and gets both.
      if (i >= shown_.size() || shown_[i].first != entries[i].first) item->setText(ToQString(entries[i].first));
      if (i >= shown_.size() || shown_[i].second != entries[i].second) item->setIcon(EntryIcon(entries[i].second));
    }
    shown_ = std::move(entries);
  }
  const int selected = junctions.Selected();
  // A selection index outside the rows, or -1, means no row should be selected.
  QListWidgetItem* want = selected >= 0 && selected < list_->count() ? list_->item(selected) : nullptr;
  const QList<QListWidgetItem*> items = list_->selectedItems();
  // When the list already shows exactly the wanted selection, it is left alone and the view does
  // not scroll.
  if (want ? (items.size() == 1 && items.front() == want) : items.isEmpty()) return;
  list_->clearSelection();
  if (want) {
    list_->setCurrentItem(want);
    want->setSelected(true);
    list_->scrollToItem(want);
  }
}

void JunctionListWidget::SyncAccessibleNames() {
  // The button names follow their captions every time, because the translation walk can rewrite
  // those captions. The list's name is translated again only when the active language changes.
  for (QToolButton* b : {Button2_, BitBtn3_, BitBtn5_}) FollowCaption(b, b->text());
  const int language = app_.Main().ActiveLanguage();
  if (language != own_language_) {
    FollowCaption(list_, QString(), ToQString(app_.Main().Translate("@AccJunctions")));
    own_language_ = language;
  }
}

}  // namespace ravovev::gui
