/*
 * Provides the core's UI port with Qt: message boxes, file and name dialogs, status panels,
 * cursor, progress panel, timers and opening documents. Questions, messages and status texts are
 * also written as lines to an optional transcript. Timers are QTimers owned by the port or, once a
 * VirtualClock is set, that clock, whose firings go straight to Fire. Port-owned timers go through
 * Expired, which postpones a firing while a core call or modal dialog is active. Ask, Inform and
 * the file dialogs force an arrow cursor while they are open and restore the previous override
 * cursor afterwards.
 */
#include "qt_ui_port.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "app/script_transcript.h"
#include "qt_text.h"
#include "util/codepage.h"
#include "view/zoom_panel.h"

namespace ravovev::gui {

namespace {

// Opens documents through QDesktopServices (the desktop's associated application).
class DesktopServicesOpener : public DocumentOpener {
 public:
  void Open(const std::string& path, const std::string& /*parameters*/) override {
    // The parameters are not used; the path is decoded with the local 8-bit file name encoding and
    // opened as a file URL.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path))));
  }
};

// "NURO|*.nuro" (pairs of description and pattern) → "NURO (*.nuro)", one per line.
QString QtFilter(const std::string& filter) {
  // Parts are taken in pairs while both halves exist, and ';' between patterns becomes a space:
  // "Text|*.txt;*.log" gives "Text (*.txt *.log)".
  QStringList parts = ToQString(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) out << QString("%1 (%2)").arg(parts[i], parts[i + 1].replace(';', ' '));
  // An odd last part is kept as a filter of its own; the filters are joined with ";;".
  if (parts.size() % 2 == 1 && !parts.back().isEmpty()) out << parts.back();
  return out.join(";;");
}

// Any other result falls back by button set: OK gives OK, YesNo gives No, YesNoCancel gives
// Cancel. An OK box's own Ok result takes this path as well.
Answer AnswerOf(int result, AnswerButtons buttons) {
  switch (result) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    default:
      return buttons == AnswerButtons::OK ? Answer::OK : buttons == AnswerButtons::YesNo ? Answer::No : Answer::Cancel;
  }
}

}  // namespace

QString MessageText(const std::string& cp1252) {
  QString text = ToQString(cp1252);
  // The order matters: "\r\n" first, then "\n\r", then any lone '\r', so each pair makes one break
  // and not two; "a\r\nb" gives "a\nb".
  text.replace("\r\n", "\n").replace("\n\r", "\n").replace('\r', '\n');
  return text;
}

QtUiPort::QtUiPort(QWidget* owner)
    : owner_(owner), desktop_opener_(std::make_unique<DesktopServicesOpener>()), opener_(desktop_opener_.get()) {}

QtUiPort::~QtUiPort() = default;

// Escape answers OK, No or Cancel depending on the button set; the answer is echoed only after the
// box has closed.
Answer QtUiPort::Ask(const std::string& question, AnswerButtons buttons) {
  QMessageBox box(QMessageBox::Question, kTitle, MessageText(question), QMessageBox::NoButton, owner_);
  box.setObjectName("msgQuestion");
  switch (buttons) {
    case AnswerButtons::OK:
      box.setStandardButtons(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case AnswerButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
    case AnswerButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  box.setDefaultButton(QMessageBox::Yes);
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int result = box.exec();
  QApplication::restoreOverrideCursor();
  const Answer answer = AnswerOf(result, buttons);
  Echo(QuestionLine(question, answer));
  return answer;
}

void QtUiPort::Echo(const std::string& utf8) const {
  // Without a transcript function nothing is written.
  if (transcript_) transcript_(utf8);
}

void QtUiPort::ReportError(const std::string& text) {
  // Counts the error, then shows and echoes it like Inform.
  ++errors_;
  Inform(text);
}

void QtUiPort::SetClock(VirtualClock* clock) {
  clock_ = clock;
  // From now on the clock's firings call Fire directly, without Expired's retry while a core call
  // or modal box is active.
  if (clock_) clock_->on_timer = [this](int id) { Fire(id); };
}

void QtUiPort::Inform(const std::string& text) {
  Echo(MessageLine(text));
  QMessageBox box(QMessageBox::Information, kTitle, MessageText(text), QMessageBox::Ok, owner_);
  box.setObjectName("msgInform");
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  QApplication::restoreOverrideCursor();
}

void QtUiPort::ShowMessage(const std::string& text) {
  Echo(MessageLine(text));
  // The translation component's refusal of a language index: a single Cancel button.
  QMessageBox box(QMessageBox::Information, kTitle, MessageText(text), QMessageBox::Cancel, owner_);
  box.setObjectName("msgLanguage");
  box.exec();
}

std::optional<std::string> QtUiPort::ChooseFile(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(owner_);
  dialog.setObjectName(save ? "SaveDialog1" : "OpenDialog1");
  dialog.setWindowTitle(kTitle);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.filter.empty()) dialog.setNameFilter(QtFilter(request.filter));
  QString suffix = ToQString(request.default_extension);
  // setDefaultSuffix takes the suffix without its dot: ".pdf" becomes "pdf".
  if (suffix.startsWith('.')) suffix.remove(0, 1);
  if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
  if (!request.initial_folder.empty()) dialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(request.initial_folder)));
  if (!request.proposed_name.empty()) dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(request.proposed_name)));
  if (!native_dialogs_) dialog.setOption(QFileDialog::DontUseNativeDialog);
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  // An accepted dialog with no selected file counts as a cancel; the path returned is in the local
  // 8-bit file name encoding.
  const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  QApplication::restoreOverrideCursor();
  if (!accepted) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

std::optional<std::string> QtUiPort::ChooseOpenFile(const FileDialogRequest& request) { return ChooseFile(request, false); }

std::optional<std::string> QtUiPort::ChooseSaveFile(const FileDialogRequest& request) { return ChooseFile(request, true); }

std::optional<std::string> QtUiPort::AskName(const std::string& initial_text) {
  // A name dialog that has been set takes precedence over the input dialog; otherwise a cancel
  // gives nothing.
  if (name_dialog_) return name_dialog_(initial_text);
  bool ok = false;
  QString text = QInputDialog::getText(owner_, kTitle, QString(), QLineEdit::Normal, ToQString(initial_text), &ok);
  if (!ok) return std::nullopt;
  return FromQString(text);
}

void QtUiPort::OpenDocument(const std::string& path) { ravovev::OpenDocument(*opener_, path); }

void QtUiPort::StartTimer(int id, int ms) {
  if (clock_) {
    clock_->StartTimer(id, ms);
    return;
  }
  // One QTimer per id, made on its first start with the port as parent, and reused with the new
  // interval after that; the stored interval lets Expired restore it after a retry.
  Timer& t = timers_[id];
  if (!t.timer) {
    t.timer = new QTimer(this);
    t.timer->setObjectName(QString("timer%1").arg(id));
    // The zoom panel's repeat timer is precise, the others use Qt's default timer type.
    if (id == ZoomPanel::kRepeatTimer) t.timer->setTimerType(Qt::PreciseTimer);
    connect(t.timer, &QTimer::timeout, this, [this, id] { Expired(id); });
  }
  t.interval = ms;
  t.timer->start(ms);
}

void QtUiPort::StopTimer(int id) {
  if (clock_) {
    clock_->StopTimer(id);
    return;
  }
  auto it = timers_.find(id);
  // Stopping an id that was never started does nothing.
  if (it != timers_.end()) it->second.timer->stop();
}

bool QtUiPort::TimerRunning(int id) const {
  if (clock_) return clock_->Running(id);
  auto it = timers_.find(id);
  return it != timers_.end() && it->second.timer->isActive();
}

void QtUiPort::Expired(int id) {
  Timer& t = timers_[id];
  // A modal box (or a core call that waits in one) must not be re-entered: the core is
  // in the middle of a command. Try again shortly after.
  if (depth_ > 0 || QApplication::activeModalWidget() != nullptr) {
    // The retry waits at most kRetryMs; with an interval of 500 and a shorter retry delay, the
    // timer comes back after the retry delay and not after 500.
    t.timer->start(std::min(t.interval, kRetryMs));
    return;
  }
  // Puts back the stored interval after a shortened retry, so the next firing comes after the full
  // interval again.
  if (t.timer->interval() != t.interval) t.timer->setInterval(t.interval);
  Fire(id);
}

void QtUiPort::Fire(int id) {
  {
    // The handler runs inside a CoreCall scope; an exception becomes an error box and does not
    // reach Qt's event loop.
    CoreCall call(*this);
    try {
      if (on_timer_) on_timer_(id);
    } catch (const std::exception& e) {
      ReportError(e.what());
    }
  }
  // Runs after the CoreCall scope has closed, and also when the handler threw.
  if (after_timer_) after_timer_();
}

void QtUiPort::SetStatus(int panel, const std::string& text) {
  // Echoed even for a panel number out of range or without a label; only the display is skipped
  // then.
  Echo(StatusLine(panel, text));
  if (panel < 0 || panel >= static_cast<int>(panels_.size()) || !panels_[panel]) return;
  panels_[panel]->setText(ToQString(text));
}

void QtUiPort::SetCursor(CursorKind cursor) {
  // A cursor setter that has been set takes precedence; with neither it nor a cursor widget
  // nothing changes.
  if (cursor_setter_) {
    cursor_setter_(cursor);
    return;
  }
  if (!cursor_widget_) return;
  switch (cursor) {
    case CursorKind::Arrow:
      cursor_widget_->setCursor(Qt::ArrowCursor);
      break;
    case CursorKind::Crosshair:
      cursor_widget_->setCursor(Qt::CrossCursor);
      break;
    case CursorKind::SizeAll:
      cursor_widget_->setCursor(Qt::SizeAllCursor);
      break;
  }
}

void QtUiPort::Repaint() {
  if (repaint_) repaint_();
}

void QtUiPort::BeginProgress(int total) {
  // Closes any open panel first, so at most one exists.
  EndProgress();
  progress_ = new QProgressDialog(owner_);
  progress_->setObjectName("pnlWait");
  progress_->setWindowTitle(kTitle);
  progress_->setWindowModality(Qt::WindowModal);
  // At least 1 as maximum: a range of 0 to 0 would turn the QProgressDialog into a busy indicator.
  progress_->setRange(0, std::max(1, total));
  progress_->setValue(0);
  // Shown at once; without auto close and auto reset, reaching the maximum neither hides the panel
  // nor resets it.
  progress_->setMinimumDuration(0);
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  progress_->setLabelText(QString("0 / %1").arg(total));
  progress_->show();
  // The wait cursor is set only when no override cursor is in force; progress_cursor_ records that
  // EndProgress must restore it.
  if (!QApplication::overrideCursor()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    progress_cursor_ = true;
  }
  // Lets the panel appear before the caller continues working on this thread.
  QApplication::processEvents();
}

bool QtUiPort::StepProgress(int done, int total) {
  // With no panel the output simply goes on.
  if (!progress_) return true;
  progress_->setMaximum(std::max(1, total));
  // The bar shows the steps before the current one: step 2 of 3 shows a value of 1 while the label
  // reads "2 / 3".
  progress_->setValue(std::max(0, done - 1));
  progress_->setLabelText(QString("%1 / %2").arg(done).arg(total));
  // The panel's Cancel must be clickable while the output runs on this thread.
  QApplication::processEvents();
  return !progress_->wasCanceled();
}

void QtUiPort::EndProgress() {
  // Restores only the cursor BeginProgress set, so a cursor set elsewhere is left alone.
  if (progress_cursor_) {
    QApplication::restoreOverrideCursor();
    progress_cursor_ = false;
  }
  if (!progress_) return;
  progress_->hide();
  // The panel is deleted later by the event loop; clearing progress_ makes a second call do
  // nothing.
  progress_->deleteLater();
  progress_ = nullptr;
}

}  // namespace ravovev::gui
