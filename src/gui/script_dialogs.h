#pragma once
// The answers a script queues for the window's dialogs, given the way a person gives
// them: when a modal dialog opens, its buttons are pressed and its fields typed into.
// Message boxes take the next queued answer (Yes when none is queued; a box without
// Cancel takes a queued Cancel as No), the non-native file dialog the next queued path
// (cancelled when none is queued), the naming dialog the next queued name and the
// rotation dialog the next queued choice (both cancelled when none is queued), as the
// command-line program answers them.
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "app/script_verbs.h"

class QDialog;
class QFileDialog;
class QMessageBox;

namespace ravovev::gui {

class ScriptDialogResponder : public QObject, public ScriptDialogs {
  Q_OBJECT
 public:
  // `foreign_message` receives the text (UTF-8) of a message box that did not come
  // through the program's UI port (a control's own error message, a file dialog's
  // warning), or why a dialog could not take its answer (a file dialog refusing the
  // name); each is a failure of the script's line. Watches every dialog of the
  // application while it lives.
  explicit ScriptDialogResponder(std::function<void(const std::string&)> foreign_message);
  ~ScriptDialogResponder() override;

  void QueueAnswer(Answer answer) override { answers_.push_back(answer); }
  void QueueFile(std::string path) override { files_.push_back(std::move(path)); }
  void QueueName(std::string name) override { names_.push_back(std::move(name)); }
  void QueueRotation(std::optional<RotationChoice> choice) override { rotations_.push_back(choice); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Respond(QDialog* dialog);
  void AnswerMessageBox(QMessageBox* box);
  void AnswerFileDialog(QFileDialog* dialog);
  void AnswerNameDialog(QDialog* dialog);
  void AnswerRotationDialog(QDialog* dialog);

  std::function<void(const std::string&)> foreign_message_;
  std::deque<Answer> answers_;
  std::deque<std::string> files_;
  std::deque<std::string> names_;
  std::deque<std::optional<RotationChoice>> rotations_;
};

}  // namespace ravovev::gui
