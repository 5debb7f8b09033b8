#include "script_dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <cmath>
#include <iostream>

#include "qt_text.h"
#include "script_events.h"

namespace ravovev::gui {

namespace {

// Message boxes the UI port shows (Ask, Inform, ShowMessage).
bool FromUiPort(const QMessageBox* box) {
  const QString name = box->objectName();
  return name == "msgQuestion" || name == "msgInform" || name == "msgLanguage";
}

void Press(QAbstractButton* button) {
  if (button) Click(button);
}

}  // namespace

ScriptDialogResponder::ScriptDialogResponder(std::function<void(const std::string&)> foreign_message)
    : foreign_message_(std::move(foreign_message)) {
  qApp->installEventFilter(this);
}

ScriptDialogResponder::~ScriptDialogResponder() { qApp->removeEventFilter(this); }

bool ScriptDialogResponder::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    // The waiting panel of the outputs is no question; it closes by itself.
    if (dialog && dialog->isWindow() && dialog->isModal() && !qobject_cast<QProgressDialog*>(dialog)) {
      // Answered once its own event loop runs, as a person answers what they see.
      QTimer::singleShot(0, this, [this, d = QPointer<QDialog>(dialog)] {
        if (d && d->isVisible()) Respond(d);
      });
    }
  }
  return QObject::eventFilter(watched, event);
}

void ScriptDialogResponder::Respond(QDialog* dialog) {
  try {
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      AnswerMessageBox(box);
    } else if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
      AnswerFileDialog(files);
    } else if (dialog->objectName() == "frmInput") {
      AnswerNameDialog(dialog);
    } else if (dialog->objectName() == "frmKoords") {
      AnswerRotationDialog(dialog);
    } else {
      std::cerr << "ravovev: closed the dialog " << dialog->objectName().toStdString()
                << ", which a script cannot answer\n";
      dialog->reject();
    }
  } catch (const ScriptEventError& e) {
    // The dialog cannot take the answer: it is closed as by its window's close button, and
    // the script's line failed.
    if (dialog->isVisible()) dialog->reject();
    if (foreign_message_) foreign_message_(e.what());
  }
}

void ScriptDialogResponder::AnswerMessageBox(QMessageBox* box) {
  QAbstractButton* yes = box->button(QMessageBox::Yes);
  if (!FromUiPort(box)) {
    if (yes) {
      // The file dialog's "replace the file?": the answer given was that file.
      Press(yes);
      return;
    }
    if (foreign_message_) foreign_message_(box->text().toUtf8().toStdString());
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    Press(ok ? ok : box->escapeButton());
    return;
  }
  if (!yes) {
    // A box with a single button: OK, or Cancel for the language refusal.
    QAbstractButton* only = box->button(QMessageBox::Ok);
    Press(only ? only : box->escapeButton());
    return;
  }
  Answer answer = Answer::Yes;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  QAbstractButton* no = box->button(QMessageBox::No);
  QAbstractButton* cancel = box->button(QMessageBox::Cancel);
  switch (answer) {
    case Answer::No:
      Press(no);
      break;
    case Answer::Cancel:
      // A box without "Cancel" cannot answer it: closing it counts as "No".
      Press(cancel ? cancel : no);
      break;
    default:
      Press(yes);
      break;
  }
}

void ScriptDialogResponder::AnswerFileDialog(QFileDialog* dialog) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
  QAbstractButton* cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
  if (files_.empty()) {
    Press(cancel);
    return;
  }
  const std::string path = files_.front();
  files_.pop_front();
  auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
  if (!edit || !buttons) throw ScriptEventError("The file dialog has no file name field (a native dialog?).");
  TypeInto(edit, QFile::decodeName(QByteArray::fromStdString(path)));
  // The completion list closes when the hand goes to the button.
  if (QCompleter* completer = edit->completer(); completer && completer->popup()->isVisible())
    completer->popup()->hide();
  QAbstractButton* accept = buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                             : QDialogButtonBox::Open);
  if (!accept || !accept->isEnabled()) {
    // The dialog does not take the name (an open dialog given a file that does not exist).
    Press(cancel);
    throw ScriptEventError("The file dialog does not take \"" + path + "\".");
  }
  Press(accept);
  // A file the dialog refuses (an open dialog given a missing file) leaves it open after
  // its own message: it is cancelled.
  if (dialog->isVisible()) Press(cancel);
}

void ScriptDialogResponder::AnswerNameDialog(QDialog* dialog) {
  if (names_.empty()) {
    Press(dialog->findChild<QPushButton*>("btnAbort"));
    return;
  }
  const std::string name = names_.front();
  names_.pop_front();
  TypeInto(dialog->findChild<QLineEdit*>("edText"), ToQString(name));
  Press(dialog->findChild<QPushButton*>("btnOK"));
}

void ScriptDialogResponder::AnswerRotationDialog(QDialog* dialog) {
  std::optional<RotationChoice> choice;
  if (!rotations_.empty()) {
    choice = rotations_.front();
    rotations_.pop_front();
  }
  if (!choice) {
    Press(dialog->findChild<QPushButton*>("btnCancel"));
    return;
  }
  Press(dialog->findChild<QRadioButton*>(choice->left ? "rbLeft" : "rbRight"));
  static const char* const kAngles[] = {"rb30", "rb45", "rb90", "rb180", "rb270", "rbFree"};
  const int angle = choice->angle_index >= 0 && choice->angle_index <= RotationChoice::kFree ? choice->angle_index : 0;
  if (angle == RotationChoice::kFree) {
    auto* spin = dialog->findChild<QSpinBox*>("edFree");
    RequireUsable(spin, "edFree");
    TypeInto(spin->findChild<QLineEdit*>(), QString::number(std::lround(choice->free_angle)));
  }
  Press(dialog->findChild<QRadioButton*>(kAngles[angle]));
  Press(dialog->findChild<QPushButton*>("btnOK"));
}

}  // namespace ravovev::gui
