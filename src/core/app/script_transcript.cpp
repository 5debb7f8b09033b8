/*
 * Formats the transcript lines for messages, questions with the answer given, and status panels,
 * converting each text from code page 1252 to UTF-8.
 */
#include "app/script_transcript.h"

#include "util/codepage.h"

namespace ravovev {

const char* AnswerName(Answer answer) {
  switch (answer) {
    case Answer::Yes: return "yes";
    case Answer::No: return "no";
    case Answer::Cancel: return "cancel";
    case Answer::OK: return "ok";
  }
  // A value outside the four answers gives an empty name.
  return "";
}

std::string MessageLine(const std::string& text) { return "message: " + Cp1252ToUtf8(text); }

std::string QuestionLine(const std::string& question, Answer answer) {
  return "question: " + Cp1252ToUtf8(question) + " -> " + AnswerName(answer);
}

std::string StatusLine(int panel, const std::string& text) {
  return "status " + std::to_string(panel) + ": " + Cp1252ToUtf8(text);
}

}  // namespace ravovev
