/*
 * Builds the modal info dialog: a column of selectable labels (title, program kind, version, a
 * contact heading and eight contact lines) beside the logo in a grid, then loads the dialog's
 * translation table and writes language 0's texts into the labels by objectName. ShowModal reads
 * the stored language each time, applies its texts, centres the box on the parent's screen or the
 * primary one and runs it modally. paintEvent draws the gradient and two bottom bands beneath the
 * child labels.
 */
#include "about_box.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include "dialog_texts.h"
#include "qt_text.h"
#include "util/directories.h"
#include "util/numbers.h"
#include "util/settings_table.h"

namespace ravovev::gui {

namespace {

// The labels of the contact block, top to bottom; their texts come from frmInfo.txt.
const char* const kContactLines[] = {"lbCompany", "lbStreet", "lbTown", "lbCountry",
                                     "lbPhone",   "lbFax",    "lbWeb",  "lbMail"};

// The objectName is the key by which the translation table finds the label; parenting to the
// dialog makes Qt delete the label with it.
QLabel* MakeLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

AboutBox::AboutBox(const std::string& program_dir, QWidget* parent) : QDialog(parent) {
  setObjectName("frmInfo");
  setModal(true);
  setFixedSize(kWidth, kHeight);

  QLabel* title = MakeLabel("lbTitle", this);
  QFont big = title->font();
  // Scales the default size, so for example a 9 pt font becomes 14.4 pt.
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  title->setFont(big);
  QLabel* kind = MakeLabel("lbProgram", this);
  lbVersion_ = MakeLabel("lbVersion", this);
  lbVersion_->setText(QStringLiteral("RavoVEV ") + ToQString(GetAppVersion()));
  QLabel* contact = MakeLabel("lbContact", this);
  QFont bold = contact->font();
  bold.setBold(true);
  contact->setFont(bold);

  imgLogo_ = new QLabel(this);
  imgLogo_->setObjectName("imgLogo");
  // The path is plain concatenation, so program_dir must end in a separator; a missing file gives
  // a null pixmap and an empty logo label.
  imgLogo_->setPixmap(QPixmap(QString::fromStdString(program_dir) + QStringLiteral("resources/jpg/logo.png")));

  auto* text = new QVBoxLayout;
  text->setSpacing(1);
  text->addWidget(title);
  text->addWidget(kind);
  text->addWidget(lbVersion_);
  text->addSpacing(12);
  text->addWidget(contact);
  for (const char* name : kContactLines) text->addWidget(MakeLabel(name, this));
  text->addStretch(1);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(18, 14, 14, 14);
  layout->addLayout(text, 0, 0);
  layout->addWidget(imgLogo_, 0, 1, Qt::AlignRight | Qt::AlignTop);
  layout->setColumnStretch(0, 1);

  // Per DialogTexts' header, a missing frmInfo.txt raises LanguageTableError out of this
  // constructor.
  texts_ = std::make_unique<DialogTexts>(*this, program_dir, "frmInfo");
  ApplyLanguage(0);
}

AboutBox::~AboutBox() = default;

// Every nonzero value, negative or too large, becomes 1, so Apply always gets an index inside the
// two-language table; for example a stored 5 gives English.
void AboutBox::ApplyLanguage(int language) { texts_->Apply(language == 0 ? 0 : 1); }

int AboutBox::StoredLanguage(const SettingsLocation& settings) {
  // Only a ConversionError from a missing or non-numeric setting falls back to German (0); other
  // exceptions still propagate.
  try {
    return StrToIntMibo(settings.ReadText(settings::kNuroLang));
  } catch (const ConversionError&) {
    return 0;
  }
}

void AboutBox::ShowModal(const SettingsLocation& settings) {
  ApplyLanguage(StoredLanguage(settings));
  // Subtracting the dialog's own centre gives its top-left corner: on a 1920 x 1040 available area
  // at the origin, centre (959, 519) minus (232, 145) moves the 466 x 292 box to (727, 374).
  if (QScreen* screen = (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()))
    move(screen->availableGeometry().center() - rect().center());
  exec();
}

void AboutBox::paintEvent(QPaintEvent*) {
  // The background: a light blue-grey wash with a band of pipe blue at the bottom.
  QPainter p(this);
  // Runs diagonally from the top-left corner to the bottom-right one.
  QLinearGradient wash(0, 0, width(), height());
  wash.setColorAt(0, QColor(0xF4, 0xF7, 0xFB));
  wash.setColorAt(1, QColor(0xD9, 0xE3, 0xF0));
  p.fillRect(rect(), wash);
  p.fillRect(QRect(0, height() - 10, width(), 10), QColor(0x1F, 0x4E, 0x8C));
  // Drawn after the dark band, it covers rows height-14 to height-12, leaving one row of wash
  // above the 10-pixel band (rows 278 to 280 and 282 to 291 at kHeight 292).
  p.fillRect(QRect(0, height() - 14, width(), 3), QColor(0x6F, 0x8F, 0xB5));
}

}  // namespace ravovev::gui
