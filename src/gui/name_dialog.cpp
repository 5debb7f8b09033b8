/*
 * Builds a modal one-line input dialog: a prompt label, an edit field and OK/Abort buttons, with
 * captions applied by DialogTexts from the "frmInput" table in the program directory. Ask sets the
 * language, puts the initial text in the field selected and focused, centres the dialog on a
 * screen and blocks in exec(). It returns the converted text on accept and nothing otherwise. The
 * settings overload takes its language from settings::kLang, and the static overload builds a
 * dialog for one question.
 */
#include "name_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "dialog_texts.h"
#include "qt_text.h"
#include "util/settings_table.h"

namespace ravovev::gui {

NameDialog::NameDialog(const std::string& program_dir, QWidget* parent) : QDialog(parent) {
  setObjectName("frmInput");
  setModal(true);
  resize(kWidth, kHeight);
  lbPrompt_ = new QLabel(this);
  lbPrompt_->setObjectName("lbPrompt");
  edText_ = new QLineEdit(this);
  edText_->setObjectName("edText");
  lbPrompt_->setBuddy(edText_);
  btnOK_ = new QPushButton(QStringLiteral("OK"), this);
  btnOK_->setObjectName("btnOK");
  btnOK_->setDefault(true);
  // Created without a caption; its text comes only from texts_.
  btnAbort_ = new QPushButton(this);
  btnAbort_->setObjectName("btnAbort");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK_);
  buttons->addWidget(btnAbort_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lbPrompt_);
  layout->addWidget(edText_);
  layout->addLayout(buttons);

  connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnAbort_, &QPushButton::clicked, this, &QDialog::reject);
  texts_ = std::make_unique<DialogTexts>(*this, program_dir, "frmInput");
  // Applying language 0 here gives the dialog its captions even before the first Ask.
  texts_->Apply(0);
}

NameDialog::~NameDialog() = default;

std::optional<std::string> NameDialog::Ask(const std::string& initial, int language) {
  // Every nonzero language collapses to table 1, so a language of 2 shows the same texts as 1.
  texts_->Apply(language == 0 ? 0 : 1);
  // The edit field is the dialog's accessible name carrier: the title names it.
  edText_->setAccessibleName(windowTitle());
  edText_->setText(ToQString(initial));
  edText_->selectAll();
  edText_->setFocus();
  // Centred on the screen, as the window it is shown over may be anywhere.
  if (QScreen* screen = (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()))
    move(screen->availableGeometry().center() - rect().center());
  // Closing the window or pressing Abort both count as reject and give std::nullopt.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return FromQString(edText_->text());
}

std::optional<std::string> NameDialog::Ask(const std::string& initial, const SettingsLocation& settings) {
  return Ask(initial, settings.ReadInt(settings::kLang));
}

std::optional<std::string> NameDialog::Ask(const std::string& program_dir, const std::string& initial, int language,
                                           QWidget* parent) {
  NameDialog dialog(program_dir, parent);
  return dialog.Ask(initial, language);
}

}  // namespace ravovev::gui
