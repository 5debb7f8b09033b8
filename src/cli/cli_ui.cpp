/*
 * Carries out the command-line UI port. Messages, questions and status texts pass through Line,
 * which writes only while echo is on. Every dialog takes the front of its own queue, so answers
 * are used in the order the script queued them.
 */
#include "cli_ui.h"

#include "app/script_transcript.h"
#include "util/codepage.h"

namespace ravovev::cli {

void CliUi::Line(const std::string& utf8) {
  if (echo_) out_ << utf8 << '\n';
}

Answer CliUi::Ask(const std::string& question, AnswerButtons buttons) {
  // An OK-only box answers OK without using a queued answer. Any other box takes the next queued
  // answer, and with an empty queue it answers Yes.
  Answer answer = Answer::Yes;
  if (buttons == AnswerButtons::OK) {
    answer = Answer::OK;
  } else if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
    // A box without "Cancel" cannot answer it: closing such a box counts as "No".
    if (answer == Answer::Cancel && buttons == AnswerButtons::YesNo) answer = Answer::No;
  }
  Line(QuestionLine(question, answer));
  return answer;
}

void CliUi::Inform(const std::string& text) {
  // Without echo, messages still reach standard error, converted from the code page to UTF-8,
  // while questions and status texts are not shown.
  if (echo_)
    Line(MessageLine(text));
  else
    err_ << "ravovev-cli: " << Cp1252ToUtf8(text) << '\n';
}

std::optional<std::string> CliUi::TakeFile() {
  if (files_.empty()) return std::nullopt;
  std::string path = files_.front();
  files_.pop_front();
  return path;
}

std::optional<std::string> CliUi::ChooseOpenFile(const FileDialogRequest&) { return TakeFile(); }
std::optional<std::string> CliUi::ChooseSaveFile(const FileDialogRequest&) { return TakeFile(); }

std::optional<std::string> CliUi::AskName(const std::string&) {
  if (names_.empty()) return std::nullopt;
  std::string name = names_.front();
  names_.pop_front();
  return name;
}

bool CliUi::AskRotation(RotationChoice& choice) {
  if (rotations_.empty()) return false;
  const std::optional<RotationChoice> answer = rotations_.front();
  rotations_.pop_front();
  // A queued empty entry stands for a cancelled dialog and is used up like any answer.
  if (!answer) return false;
  choice = *answer;
  return true;
}

void CliUi::OpenDocument(const std::string& path) { opened_.push_back(path); }

void CliUi::SetStatus(int panel, const std::string& text) {
  // The latest text of each panel is kept for Status() even when no line is written.
  status_[panel] = text;
  Line(StatusLine(panel, text));
}

void CliUi::Repaint() {
  if (on_repaint) on_repaint();
}

}  // namespace ravovev::cli
