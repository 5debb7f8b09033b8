/*
 * Builds a framed, fixed-width start panel: a header picture over a stacked widget whose index 0
 * is the welcome page and index 1 the project data page. The panel only announces clicks on the
 * language pictures, large buttons, OK and the recent list, as signals. Its owner switches pages
 * with ShowDataPage, fills and reads the four fields with SetData and Data, and fills the recent
 * list with SetRecent, which shows or hides it and resizes the frame.
 */
#include "start_page.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "qt_text.h"

namespace ravovev::gui {

namespace {

// The header width also fixes the width of the whole panel, see the constructor's last line.
constexpr int kHeaderWidth = 520;
constexpr int kHeaderHeight = 120;
constexpr int kBigButtonHeight = 44;

// A large button: at least 44 px high, its font 1.25 times its default, e.g. 8 pt becomes 10 pt.
QPushButton* BigButton(const char* name, const char* text, QWidget* parent) {
  auto* b = new QPushButton(QString::fromUtf8(text), parent);
  b->setObjectName(name);
  b->setMinimumHeight(kBigButtonHeight);
  QFont f = b->font();
  f.setPointSizeF(f.pointSizeF() * 1.25);
  b->setFont(f);
  return b;
}

QLineEdit* Field(const char* name, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMinimumWidth(300);
  return e;
}

// A form caption whose buddy is its field, so focus and naming pass from the caption to the field.
QLabel* FieldLabel(const char* name, const char* text, QLineEdit* buddy, QWidget* parent) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setObjectName(name);
  l->setBuddy(buddy);
  return l;
}

}  // namespace

StartPage::StartPage(QWidget* parent) : QFrame(parent) {
  setObjectName("pnlStart");
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);

  header_ = new QLabel(this);
  header_->setObjectName("imgHeader");
  header_->setFixedSize(kHeaderWidth, kHeaderHeight);
  // The picture is stretched to 520 x 120 whatever its own size.
  header_->setScaledContents(true);

  pages_ = new QStackedWidget(this);
  pages_->setObjectName("pgStart");
  // Order fixes the indices: the welcome page is 0 and the data page 1, which ShowDataPage and
  // OnDataPage rely on.
  pages_->addWidget(BuildWelcomePage());
  pages_->addWidget(BuildDataPage());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 12);
  layout->addWidget(header_, 0, Qt::AlignHCenter);
  layout->addWidget(pages_);
  // The frame's width is added on both sides, e.g. a 1 px frame gives 522; it is read after the
  // frame shape is set, which decides it.
  setFixedWidth(kHeaderWidth + 2 * frameWidth());
}

QWidget* StartPage::BuildWelcomePage() {
  auto* page = new QWidget(this);
  page->setObjectName("tsWelcome");

  german_ = new QPushButton(page);
  german_->setObjectName("imgGerman");
  english_ = new QPushButton(page);
  english_->setObjectName("imgEnglish");
  // Both language buttons are flat, 60 x 42, holding a 48 x 32 picture set later by
  // SetLanguagePictures.
  for (QPushButton* b : {german_, english_}) {
    b->setFlat(true);
    b->setIconSize(QSize(48, 32));
    b->setFixedSize(60, 42);
    b->setCursor(Qt::PointingHandCursor);
  }
  german_->setToolTip("Deutsch");
  english_->setToolTip("English");
  connect(german_, &QPushButton::clicked, this, [this] { emit languageChosen(0); });
  connect(english_, &QPushButton::clicked, this, [this] { emit languageChosen(1); });

  new_project_ = BigButton("btnNewProject", "Neues Projekt", page);
  open_project_ = BigButton("btnOpenProject", "vorhandenes Projekt öffnen", page);
  help_ = BigButton("btnHelp", "Hilfe", page);
  connect(new_project_, &QPushButton::clicked, this, &StartPage::newProjectClicked);
  connect(open_project_, &QPushButton::clicked, this, &StartPage::openProjectClicked);
  connect(help_, &QPushButton::clicked, this, &StartPage::helpClicked);

  version_ = new QLabel(page);
  version_->setObjectName("lbVersion");
  version_->hide();

  recent_label_ = new QLabel(QString::fromUtf8("Zuletzt geöffnet:"), page);
  recent_label_->setObjectName("lbRecent");
  recent_ = new QListWidget(page);
  recent_->setObjectName("lstRecent");
  recent_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Room for four rows plus 12 px, e.g. 16 px lines give 76 px; longer lists scroll.
  recent_->setMaximumHeight(4 * recent_->fontMetrics().height() + 12);
  recent_label_->setBuddy(recent_);
  // One click opens, as the big buttons do.
  connect(recent_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit recentChosen(item->data(Qt::UserRole).toString()); });
  // Enter (and a double click); where the style activates on a single click already,
  // the click above covers it.
  if (!style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, recent_))
    connect(recent_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit recentChosen(item->data(Qt::UserRole).toString()); });
  // Both stay hidden until SetRecent receives at least one entry.
  recent_label_->hide();
  recent_->hide();

  auto* flags = new QHBoxLayout;
  flags->addStretch();
  flags->addWidget(german_);
  flags->addSpacing(16);
  flags->addWidget(english_);
  flags->addStretch();

  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(60, 8, 60, 8);
  layout->setSpacing(10);
  layout->addLayout(flags);
  layout->addWidget(new_project_);
  layout->addWidget(open_project_);
  layout->addWidget(help_);
  layout->addWidget(recent_label_);
  layout->addWidget(recent_);
  return page;
}

QWidget* StartPage::BuildDataPage() {
  auto* page = new QWidget(this);
  page->setObjectName("tsData");
  name_ = Field("edName", page);
  caption_ = Field("edCaption", page);
  date_ = Field("edDate", page);
  author_ = Field("edAuthor", page);
  ok_ = BigButton("btnDataOK", "OK", page);
  connect(ok_, &QPushButton::clicked, this, &StartPage::dataConfirmed);
  // Enter in any of the four fields clicks OK, so it emits dataConfirmed as the button does.
  for (QLineEdit* e : {name_, caption_, date_, author_})
    connect(e, &QLineEdit::returnPressed, ok_, &QPushButton::click);

  auto* form = new QFormLayout;
  form->addRow(FieldLabel("lbName", "Projektname:", name_, page), name_);
  form->addRow(FieldLabel("lbCaption", "Benennung:", caption_, page), caption_);
  form->addRow(FieldLabel("lbDate", "Datum:", date_, page), date_);
  form->addRow(FieldLabel("lbAuthor", "Autor:", author_, page), author_);

  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(40, 12, 40, 8);
  layout->addLayout(form);
  layout->addSpacing(8);
  layout->addWidget(ok_);
  layout->addStretch();
  return page;
}

void StartPage::SetHeader(const QPixmap& picture) { header_->setPixmap(picture); }

void StartPage::SetLanguagePictures(const QPixmap& german, const QPixmap& english) {
  german_->setIcon(german);
  english_->setIcon(english);
}

void StartPage::ShowDataPage(bool data_page) {
  const int index = data_page ? 1 : 0;
  // Already on the wanted page: nothing changes and the focus stays where it is.
  if (pages_->currentIndex() == index) return;
  pages_->setCurrentIndex(index);
  // The name field gets the focus only when the panel is shown.
  if (data_page && isVisible()) name_->setFocus();
}

bool StartPage::OnDataPage() const { return pages_->currentIndex() == 1; }

void StartPage::SetData(const ProjectData& data) {
  name_->setText(ToQString(data.name));
  caption_->setText(ToQString(data.designation));
  date_->setText(ToQString(data.date));
  author_->setText(ToQString(data.author));
}

// Reads the fields back in the order name, caption, date, author, the same pairing SetData writes.
ProjectData StartPage::Data() const {
  return {FromQString(name_->text()), FromQString(caption_->text()), FromQString(date_->text()),
          FromQString(author_->text())};
}

void StartPage::SetVersion(const QString& version) { version_->setText(version); }

void StartPage::SetRecent(const std::vector<RecentEntry>& entries) {
  // Rebuilt from scratch on each call; the folder becomes the tooltip and the full path, stored
  // under Qt::UserRole, is what recentChosen emits.
  recent_->clear();
  for (const RecentEntry& e : entries) {
    auto* item = new QListWidgetItem(e.name, recent_);
    item->setToolTip(e.folder);
    item->setData(Qt::UserRole, e.path);
    // A missing file is drawn in the palette's disabled text colour but stays clickable.
    if (e.missing) item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
  }
  recent_label_->setVisible(!entries.empty());
  recent_->setVisible(!entries.empty());
  // Resizes the frame to its size hint, since showing or hiding the list changes the welcome
  // page's height.
  adjustSize();
}

}  // namespace ravovev::gui
