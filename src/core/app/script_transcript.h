#pragma once
// The lines a script run writes for what the program shows the user: its messages, its
// questions with the answer given, and its status panels. The command-line program and
// the window's script mode both write them, so their transcripts compare line by line.
// Texts come in code page 1252; the lines are UTF-8.
#include <string>

#include "outputs/output_ports.h"

namespace ravovev {

// "yes", "no", "cancel", "ok".
const char* AnswerName(Answer answer);

// "message: TEXT"
std::string MessageLine(const std::string& text);
// "question: QUESTION -> ANSWER"
std::string QuestionLine(const std::string& question, Answer answer);
// "status N: TEXT"
std::string StatusLine(int panel, const std::string& text);

}  // namespace ravovev
