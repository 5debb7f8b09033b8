#pragma once
// Helpers for the main window tests: a window on a fresh temporary folder, and answers
// to modal boxes given while they are open.
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "main_window.h"

class QWidget;

namespace ravovev::gui::test {

// A shown main window with its own temporary folder (settings, unnamed.nuro) and
// non-native dialogs; not started yet.
struct TestWindow {
  TestWindow();
  // On a folder prepared beforehand (settings, projects, what an earlier run left).
  explicit TestWindow(const std::string& folder);
  ~TestWindow();
  std::string temp_dir;
  std::unique_ptr<MainWindow> window;
  MainWindow& operator*() { return *window; }
  MainWindow* operator->() { return window.get(); }
};

// Answers the next modal widget that opens: polls QApplication::activeModalWidget()
// and hands it to `answer` once, after it has been open for `delay_ms`. Records the
// box's text when it is a message box.
class ModalResponder {
 public:
  explicit ModalResponder(std::function<void(QWidget*)> answer, int delay_ms = 0);
  ~ModalResponder();
  bool Answered() const { return answered_; }
  const QString& Text() const { return text_; }

 private:
  struct Poller;
  std::unique_ptr<Poller> poller_;
  bool answered_ = false;
  QString text_;
};

// An answer that clicks the message box button of that standard role.
std::function<void(QWidget*)> ClickButton(int standard_button);

// Waits until `done` holds, processing events, at most `timeout_ms`.
bool WaitFor(const std::function<bool()>& done, int timeout_ms = 3000);

}  // namespace ravovev::gui::test
