#pragma once
// A UI port for the drawing panel's tests: repaints go synchronously into the panel's back
// buffer (as the window's port does), timers are real QTimers whose expiry goes to the
// Planner and then mirrors the panel, status texts and the cursor are kept, questions are
// answered Yes.
#include <QTimer>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "shell/application.h"
#include "shell/quiet_ui_port.h"
#include "zoom_panel_widget.h"

namespace ravovev::gui::test {

class DrawingTestPort : public QuietUiPort {
 public:
  Application* app = nullptr;
  ZoomPanelWidget* panel = nullptr;
  std::array<std::string, 6> status;
  CursorKind cursor = CursorKind::Arrow;
  int repaints = 0;

  Answer Ask(const std::string&, AnswerButtons buttons) override {
    return buttons == AnswerButtons::OK ? Answer::OK : Answer::Yes;
  }
  void SetStatus(int index, const std::string& text) override {
    if (index >= 0 && index < static_cast<int>(status.size())) status[static_cast<std::size_t>(index)] = text;
  }
  void SetCursor(CursorKind kind) override {
    cursor = kind;
    if (panel) panel->SetSurfaceCursor(kind);
  }
  void Repaint() override {
    ++repaints;
    if (panel) panel->Repaint();
  }
  void StartTimer(int id, int ms) override {
    std::unique_ptr<QTimer>& timer = timers_[id];
    if (!timer) {
      timer = std::make_unique<QTimer>();
      timer->setTimerType(Qt::PreciseTimer);
      QObject::connect(timer.get(), &QTimer::timeout, [this, id] {
        if (app) app->Main().TimerExpired(id);
        if (panel) panel->Sync();
      });
    }
    timer->start(ms);
  }
  void StopTimer(int id) override {
    auto it = timers_.find(id);
    if (it != timers_.end() && it->second) it->second->stop();
  }

 private:
  std::map<int, std::unique_ptr<QTimer>> timers_;
};

}  // namespace ravovev::gui::test
