#pragma once
// A scripted UiPort: questions, names and file dialogs are answered from queues (an
// unexpected dialog fails the test), messages and status texts are recorded, and a
// virtual clock fires due timers through `on_timer`.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/ui_port.h"
#include "shell/virtual_clock.h"

namespace ravovev::test {

class FakeUi : public UiPort {
 public:
  struct Question {
    std::string text;
    AnswerButtons buttons;
  };

  std::deque<Answer> answers;
  std::deque<std::optional<std::string>> names;
  std::deque<std::optional<std::string>> open_files;
  std::deque<std::optional<std::string>> save_files;

  std::vector<Question> questions;
  std::vector<std::string> messages;
  std::vector<std::string> name_prompts;  // initial texts of the naming dialog
  std::vector<FileDialogRequest> open_requests;
  std::vector<FileDialogRequest> save_requests;
  std::map<int, std::string> status;
  int repaints = 0;
  CursorKind cursor = CursorKind::Arrow;

  std::function<void(int)> on_timer;

  Answer Ask(const std::string& question, AnswerButtons buttons) override {
    questions.push_back({question, buttons});
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << question;
      return Answer::Cancel;
    }
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  void Inform(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) override {
    open_requests.push_back(request);
    return Take(open_files, "open dialog");
  }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) override {
    save_requests.push_back(request);
    return Take(save_files, "save dialog");
  }
  std::optional<std::string> AskName(const std::string& initial_text) override {
    name_prompts.push_back(initial_text);
    return Take(names, "naming dialog");
  }
  void OpenDocument(const std::string& path) override { opened_documents.push_back(path); }
  std::vector<std::string> opened_documents;

  // Progress of long commands: "begin N", "step K/N", "end"; a step numbered
  // `cancel_at_step` answers "cancel".
  std::vector<std::string> progress;
  int cancel_at_step = 0;
  void BeginProgress(int total) override { progress.push_back("begin " + std::to_string(total)); }
  bool StepProgress(int done, int total) override {
    progress.push_back("step " + std::to_string(done) + "/" + std::to_string(total));
    return done != cancel_at_step;
  }
  void EndProgress() override { progress.push_back("end"); }

  void SetStatus(int panel, const std::string& text) override { status[panel] = text; }
  void SetCursor(CursorKind kind) override { cursor = kind; }
  void Repaint() override { ++repaints; }

  // --- virtual clock
  void StartTimer(int id, int ms) override { clock_.StartTimer(id, ms); }
  void StopTimer(int id) override { clock_.StopTimer(id); }
  bool TimerRunning(int id) const { return clock_.Running(id); }
  long long Now() const { return clock_.Now(); }
  // Moves the clock forward, firing every expiry on the way in time order.
  void Advance(long long ms) { clock_.Advance(ms, on_timer); }

 private:
  std::optional<std::string> Take(std::deque<std::optional<std::string>>& queue, const char* what) {
    if (queue.empty()) {
      ADD_FAILURE() << "unexpected " << what;
      return std::nullopt;
    }
    auto value = queue.front();
    queue.pop_front();
    return value;
  }
  VirtualClock clock_;
};

}  // namespace ravovev::test
