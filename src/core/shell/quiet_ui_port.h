#pragma once
// A UI port for runs without a person: it shows nothing, answers "No" to every question
// (OK to a box that only has OK), cancels every dialog except the open dialog, which
// takes `open_answer`, and keeps what it was told so a caller can look at it afterwards.
// Timers, status texts, cursors and repaints are ignored.
#include <optional>
#include <string>
#include <vector>

#include "shell/ui_port.h"

namespace ravovev {

class QuietUiPort : public UiPort {
 public:
  std::optional<std::string> open_answer;  // the open dialog's answer (nullopt: cancelled)
  std::vector<std::string> messages;       // every text shown with Inform
  std::vector<std::string> opened;         // every document asked to be opened

  Answer Ask(const std::string&, AnswerButtons buttons) override {
    return buttons == AnswerButtons::OK ? Answer::OK : Answer::No;
  }
  void Inform(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest&) override { return open_answer; }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> AskName(const std::string&) override { return std::nullopt; }
  void OpenDocument(const std::string& path) override { opened.push_back(path); }
  void SetStatus(int, const std::string&) override {}
  void SetCursor(CursorKind) override {}
  void Repaint() override {}
  void StartTimer(int, int) override {}
  void StopTimer(int) override {}
};

}  // namespace ravovev
