#include "selection_panel_widget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "bitmap_image.h"
#include "catalogue/selection_panel.h"
#include "insert_drag.h"
#include "program_icons.h"
#include "part_support.h"
#include "qt_text.h"
#include "app/application.h"
#include "util/numbers.h"

namespace ravovev::gui {

namespace {

constexpr int kPreviewSize = 150;

QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  return label;
}

QComboBox* MakeCombo(const char* name, QLabel* buddy, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  // A combo box is published under its current text; the label beside it names it.
  if (buddy) buddy->setBuddy(box);
  return box;
}

bool SamePicture(const std::optional<Bitmap>& a, const std::optional<Bitmap>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return a->width == b->width && a->height == b->height && a->bits_per_pixel == b->bits_per_pixel &&
         a->pixels == b->pixels;
}

}  // namespace

SelectionPanelWidget::SelectionPanelWidget(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName("pnlSelection");
  Build();
  Connect();
}

void SelectionPanelWidget::Build() {
  // German captions until the translation walk writes those of the active language.
  Label1_ = MakeLabel("Label1", QString::fromUtf8("Auswahl  Nennweite - DN:"), this);
  cbxDN_ = MakeCombo("cbxDN", Label1_, this);
  lbActuator_ = MakeLabel("lbActuator", QStringLiteral("Typ:"), this);
  cbxActuator_ = MakeCombo("cbxActuator", lbActuator_, this);
  Label4_ = MakeLabel("Label4", QStringLiteral("Drehen:"), this);
  cbxDeg_ = MakeCombo("cbxDeg", Label4_, this);
  cbxDeg_->setEditable(true);
  cbxDeg_->setInsertPolicy(QComboBox::NoInsert);
  cbxDeg_->lineEdit()->setObjectName("cbxDegEdit");
  Label5_ = MakeLabel("Label5", QStringLiteral("Spiegeln:"), this);
  cbxMir_ = MakeCombo("cbxMir", Label5_, this);

  Button1_ = new QPushButton(QString::fromUtf8("Einfügen"), this);
  Button1_->setObjectName("Button1");
  BitBtn4_ = new QToolButton(this);
  BitBtn4_->setObjectName("BitBtn4");
  BitBtn4_->setIcon(ProgramIcon(app_.ProgramDir(), "BitBtn4"));
  BitBtn4_->setIconSize(QSize(24, 24));

  Image2_ = new QLabel(this);
  Image2_->setObjectName("Image2");
  Image2_->setFixedSize(kPreviewSize, kPreviewSize);
  Image2_->setAlignment(Qt::AlignCenter);
  Image2_->setFrameShape(QFrame::StyledPanel);
  Image2_->setBackgroundRole(QPalette::Base);
  Image2_->setAutoFillBackground(true);

  // Never shown: they hold the PN and view of the type rows and the open-DN list.
  Label2_ = MakeLabel("Label2", QStringLiteral("PN:"), this);
  cbxPN_ = MakeCombo("cbxPN", Label2_, this);
  Label3_ = MakeLabel("Label3", QStringLiteral("Ansicht:"), this);
  cbxView_ = MakeCombo("cbxView", Label3_, this);
  cbxDNList_ = MakeCombo("cbxDNList", nullptr, this);
  for (QWidget* hidden : std::initializer_list<QWidget*>{Label2_, cbxPN_, Label3_, cbxView_, cbxDNList_})
    hidden->hide();

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->addWidget(Label1_, 0, 0, 1, 2);
  grid->addWidget(cbxDN_, 1, 0, 1, 2);
  grid->addWidget(lbActuator_, 2, 0, 1, 2);
  grid->addWidget(cbxActuator_, 3, 0, 1, 2);
  grid->addWidget(Label4_, 4, 0);
  grid->addWidget(cbxDeg_, 4, 1);
  grid->addWidget(Label5_, 5, 0);
  grid->addWidget(cbxMir_, 5, 1);
  grid->addWidget(Button1_, 6, 0);
  grid->addWidget(BitBtn4_, 6, 1, Qt::AlignLeft);
  grid->addWidget(Image2_, 7, 0, 1, 2, Qt::AlignHCenter | Qt::AlignTop);
  grid->setRowStretch(8, 1);

  // Disabled until a project exists, as the model says at the first Sync.
  for (QWidget* w : std::initializer_list<QWidget*>{cbxDN_, cbxActuator_, Button1_, BitBtn4_, Image2_})
    w->setEnabled(false);
  lbActuator_->hide();
  cbxActuator_->hide();

  preview_drag_ = new InsertDrag(
      Image2_,
      {[this] { return Image2_->isEnabled() && Insert(); },
       [this] { Command([this] { app_.Edit([](JunctionEditor& e) { e.CancelInsert(); }); }); },
       [this] {
         // A click on the picture is "Einfügen" while that is enabled.
         if (Image2_->isEnabled()) Insert();
       }},
      this);
  SyncAccessibleNames();
}

void SelectionPanelWidget::Connect() {
  // The user's choice goes to the model; Sync writes the lists back under blocked signals.
  auto on_index = [this](QComboBox* box, void (SelectionPanel::*choose)(int)) {
    connect(box, &QComboBox::currentIndexChanged, this,
            [this, choose](int i) { Command([&] { (app_.Selection().*choose)(i); }); });
  };
  on_index(cbxDN_, &SelectionPanel::ChooseDn);
  on_index(cbxActuator_, &SelectionPanel::ChooseType);
  on_index(cbxMir_, &SelectionPanel::ChooseMirror);
  on_index(cbxPN_, &SelectionPanel::ChoosePn);
  on_index(cbxView_, &SelectionPanel::ChooseView);
  connect(cbxDeg_, &QComboBox::currentTextChanged, this, &SelectionPanelWidget::RotationEdited);
  connect(cbxDeg_->lineEdit(), &QLineEdit::editingFinished, this, &SelectionPanelWidget::RotationEditFinished);
  connect(BitBtn4_, &QToolButton::clicked, this, [this] { Command([this] { app_.Selection().QuarterTurn(); }); });
  connect(Button1_, &QPushButton::clicked, this, [this] { Insert(); });
}

void SelectionPanelWidget::Command(const std::function<void()>& command) {
  RunCoreCommand(app_, command);
  Sync();
  emit coreChanged();
}

bool SelectionPanelWidget::Insert() {
  if (!Button1_->isEnabled()) return false;
  Command([this] { app_.Edit([](JunctionEditor& e) { e.BeginInsert(); }); });
  return app_.Main().InsertPending();
}

void SelectionPanelWidget::SetInsertDropTarget(QWidget* surface) { preview_drag_->SetTarget(surface); }

std::string SelectionPanelWidget::RotationFromText(const QString& text) {
  const std::string typed = FromQString(text.trimmed());
  // A text without a digit is no rotation (the lenient reader would take it as 0).
  if (std::none_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
  double degrees = 0;
  try {
    // Both decimal separators are read; the placement keeps whole degrees.
    degrees = StrToFloatMibo(typed);
  } catch (const ConversionError&) {
    return {};
  }
  if (!std::isfinite(degrees)) return {};
  degrees = RoundHalfEven(std::fmod(degrees, 360.0));
  if (degrees == 0) degrees = 0;  // no "-0"
  return FormatFixed0(degrees);
}

void SelectionPanelWidget::RotationEdited(const QString& text) {
  const std::string rotation = RotationFromText(text);
  if (rotation.empty() || rotation == app_.Selection().cbxDeg().text) return;
  Command([&] { app_.Selection().SetRotationText(rotation); });
}

void SelectionPanelWidget::RotationEditFinished() {
  // The field shows what an insert will use: the whole degrees of the typed text, or
  // the last valid rotation when the text was no number.
  const QString shown = ToQString(app_.Selection().cbxDeg().text);
  if (cbxDeg_->currentText() != shown) {
    const QSignalBlocker blocker(cbxDeg_);
    cbxDeg_->setEditText(shown);
  }
}

void SelectionPanelWidget::Sync() {
  const SelectionPanel& s = app_.Selection();
  const bool commands = app_.Main().Window().commands_enabled;
  MirrorCombo(cbxDN_, s.cbxDN());
  MirrorCombo(cbxActuator_, s.cbxActuator());
  MirrorCombo(cbxPN_, s.cbxPN());
  MirrorCombo(cbxView_, s.cbxView());
  MirrorCombo(cbxMir_, s.cbxMir());
  {
    ComboList open;
    open.items = s.cbxDNList();
    MirrorCombo(cbxDNList_, open);
  }
  SyncRotation();
  lbActuator_->setVisible(s.ActuatorVisible());
  cbxActuator_->setVisible(s.ActuatorVisible());
  for (QWidget* w : std::initializer_list<QWidget*>{cbxDN_, cbxActuator_, BitBtn4_, Image2_}) w->setEnabled(commands);
  Button1_->setEnabled(commands && s.InsertEnabled());
  SyncPreview();
  SyncAccessibleNames();
}

void SelectionPanelWidget::SyncRotation() {
  const EditableCombo& rotation = app_.Selection().cbxDeg();
  const QSignalBlocker blocker(cbxDeg_);
  bool same = cbxDeg_->count() == static_cast<int>(rotation.items.size());
  for (int i = 0; same && i < cbxDeg_->count(); ++i)
    same = cbxDeg_->itemText(i) == ToQString(rotation.items[static_cast<std::size_t>(i)]);
  const QString edited = cbxDeg_->currentText();
  if (!same) {
    cbxDeg_->clear();
    for (const std::string& item : rotation.items) cbxDeg_->addItem(ToQString(item));
  }
  // While the user types, the field keeps the typed text (and its cursor) as long as it
  // means the model's rotation ("12,5" stays "12,5"); any other change shows the
  // model's text.
  const QString shown = RotationFromText(edited) == rotation.text ? edited : ToQString(rotation.text);
  if (cbxDeg_->currentText() != shown) cbxDeg_->setEditText(shown);
}

void SelectionPanelWidget::SyncPreview() {
  const std::optional<Bitmap>& preview = app_.Selection().Preview();
  if (preview_shown_once_ && SamePicture(preview, shown_preview_)) return;
  preview_shown_once_ = true;
  shown_preview_ = preview;
  QImage image = preview ? ToQImage(*preview) : QImage();
  if (image.width() > kPreviewSize || image.height() > kPreviewSize)
    image = image.scaled(kPreviewSize, kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  Image2_->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

void SelectionPanelWidget::SyncAccessibleNames() {
  FollowCaption(Button1_, Button1_->text());
  // The picture button has no caption: its hint names it (the window's translation walk
  // writes the hint; a panel on its own has none).
  FollowCaption(BitBtn4_, BitBtn4_->toolTip(), ToQString(app_.Main().Translate("@AccQuarterTurn")));
  FollowCaption(Image2_, QString(), ToQString(app_.Main().Translate("@AccPreview")));
}

}  // namespace ravovev::gui
