/*
 * TestWindow builds a MainWindow whose settings and temporary files go into a scratch folder,
 * shows it at 1200 x 900 and waits until it is exposed. ModalResponder checks every 10 ms for the
 * active modal widget and hands it once to an answer, such as the one ClickButton makes, after it
 * has stayed open for the delay. It must exist before the call that opens the box, because that
 * call blocks; its timer then fires inside the box's own event loop. WaitFor keeps processing
 * events until a condition holds.
 */
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "test_support.h"

namespace ravovev::gui::test {

// The trailing slash is needed because temp_dir is joined directly to "user.ini" further down.
TestWindow::TestWindow() : TestWindow(ravovev::test::MakeScratchDir("window").string() + "/") {}

TestWindow::TestWindow(const std::string& folder) {
  temp_dir = folder;
  MainWindowOptions options;
  options.program_dir = RAVOVEV_PROGRAM_DIR;
  options.temp_dir = temp_dir;
  options.native_dialogs = false;
  options.remember_geometry = false;
  options.register_file_type = false;  // never into the tester's desktop
  options.user_settings_file = temp_dir + "user.ini";  // never the tester's recent projects
  window = std::make_unique<MainWindow>(options);
  window->resize(1200, 900);
  window->show();
  (void)QTest::qWaitForWindowExposed(window.get());
}

TestWindow::~TestWindow() {
  // A test may leave a changed junction behind: close without asking.
  window->hide();
  window.reset();
}

struct ModalResponder::Poller {
  QTimer timer;
  QElapsedTimer open_for;
};

ModalResponder::ModalResponder(std::function<void(QWidget*)> answer, int delay_ms)
    : poller_(std::make_unique<Poller>()) {
  poller_->timer.setInterval(10);
  // The timer lives in poller_, so destroying the responder destroys the timer and its connection,
  // and the lambda never runs on a dead `this`.
  QObject::connect(&poller_->timer, &QTimer::timeout, [this, answer, delay_ms] {
    QWidget* modal = QApplication::activeModalWidget();
    // With no modal open, or after the answer, the clock is reset, so the delay counts only from
    // the moment a modal is seen again.
    if (!modal || answered_) {
      poller_->open_for.invalidate();
      return;
    }
    if (!poller_->open_for.isValid()) poller_->open_for.start();
    // With delay_ms 500 and ticks every 10 ms, the answer comes on the first tick at least 500 ms
    // after the box was first seen.
    if (poller_->open_for.elapsed() < delay_ms) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) text_ = box->text();
    // answered_ is set and the timer stopped before answer runs, so a tick reached while answer
    // processes events does nothing and the box is answered once.
    answered_ = true;
    poller_->timer.stop();
    answer(modal);
  });
  poller_->timer.start();
}

ModalResponder::~ModalResponder() = default;

// The int is cast to QMessageBox::StandardButton. The ASSERTs only leave the lambda and record a
// failure, so a widget that is not a message box, or a missing button, leaves the modal open.
std::function<void(QWidget*)> ClickButton(int standard_button) {
  return [standard_button](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_TRUE(box) << "expected a message box, got " << modal->metaObject()->className();
    QAbstractButton* button = box->button(static_cast<QMessageBox::StandardButton>(standard_button));
    ASSERT_TRUE(button) << "the box has no such button";
    button->click();
  };
}

// If done already holds, this returns true without waiting. Otherwise it checks about every 10 ms
// while processing events, so the default 3000 ms gives roughly 300 checks before returning false.
bool WaitFor(const std::function<bool()>& done, int timeout_ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > timeout_ms) return false;
    QTest::qWait(10);
  }
  return true;
}

}  // namespace ravovev::gui::test
