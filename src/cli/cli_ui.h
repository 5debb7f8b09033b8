#pragma once
// The command-line program's UI port: messages, questions and status texts become
// lines of the transcript; questions, file and naming dialogs are answered from queues
// a script fills; timers run on a virtual clock that only moves when told to.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "app/script_verbs.h"
#include "junction/editor_port.h"
#include "shell/ui_port.h"
#include "shell/virtual_clock.h"

namespace ravovev::cli {

class CliUi : public UiPort, public ScriptDialogs {
 public:
  // Transcript lines go to `out` (UTF-8) while `echo` is set; otherwise messages go to
  // `err` and questions and status texts are not shown.
  CliUi(std::ostream& out, std::ostream& err) : out_(out), err_(err) {
    clock_.on_timer = [this](int id) {
      if (on_timer) on_timer(id);
    };
  }

  void SetEcho(bool echo) { echo_ = echo; }
  // Called for each timer expiry and each repaint request.
  std::function<void(int id)> on_timer;
  std::function<void()> on_repaint;

  // --- queued answers (each is used by the next dialog of its kind)
  void QueueAnswer(Answer answer) override { answers_.push_back(answer); }
  void QueueFile(std::string path) override { files_.push_back(std::move(path)); }
  void QueueName(std::string name) override { names_.push_back(std::move(name)); }
  // The rotation dialog's answer: the choice for "OK", nothing for "Abbrechen".
  void QueueRotation(std::optional<RotationChoice> choice) override { rotations_.push_back(choice); }
  // The rotation dialog: takes the next queued answer; cancelled when none is queued.
  bool AskRotation(RotationChoice& choice);

  // --- UiPort
  Answer Ask(const std::string& question, AnswerButtons buttons) override;
  void Inform(const std::string& text) override;
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) override;
  std::optional<std::string> AskName(const std::string& initial_text) override;
  void OpenDocument(const std::string& path) override;
  void SetStatus(int panel, const std::string& text) override;
  void SetCursor(CursorKind) override {}
  void Repaint() override;
  void StartTimer(int id, int ms) override { clock_.StartTimer(id, ms); }
  void StopTimer(int id) override { clock_.StopTimer(id); }

  // --- virtual clock: expiries go to on_timer
  VirtualClock& Clock() { return clock_; }
  long long Now() const { return clock_.Now(); }
  bool TimerRunning(int id) const { return clock_.Running(id); }

  // Documents the program asked to open (the CLI never launches a viewer).
  const std::vector<std::string>& OpenedDocuments() const { return opened_; }
  const std::map<int, std::string>& Status() const { return status_; }

 private:
  std::optional<std::string> TakeFile();
  void Line(const std::string& utf8);

  std::ostream& out_;
  std::ostream& err_;
  bool echo_ = false;
  std::deque<Answer> answers_;
  std::deque<std::string> files_;
  std::deque<std::string> names_;
  std::deque<std::optional<RotationChoice>> rotations_;
  std::vector<std::string> opened_;
  std::map<int, std::string> status_;

  VirtualClock clock_;
};

}  // namespace ravovev::cli
