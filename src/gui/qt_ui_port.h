#pragma once
// The core's UI port on Qt: message boxes captioned "RavoVEV", file dialogs, the naming
// dialog, one QTimer per timer id, the six status bar panels, the drawing surface's
// cursor, synchronous repaints and opening documents with the desktop's application.
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "shell/ui_port.h"
#include "shell/virtual_clock.h"
#include "util/document_opener.h"

class QLabel;
class QProgressDialog;
class QTimer;
class QWidget;

namespace ravovev::gui {

class QtUiPort : public QObject, public UiPort {
  Q_OBJECT
 public:
  // The caption every message box carries.
  static constexpr const char* kTitle = "RavoVEV";
  // While a core call or a modal box is running, an expiring timer is tried again
  // after this many milliseconds instead of re-entering the core.
  static constexpr int kRetryMs = 200;

  explicit QtUiPort(QWidget* owner);
  ~QtUiPort() override;

  // What an expired timer calls (the Planner's TimerExpired) and what runs after it
  // (the main window's Sync).
  void SetTimerHandler(std::function<void(int)> on_timer, std::function<void()> after) {
    on_timer_ = std::move(on_timer);
    after_timer_ = std::move(after);
  }
  void SetStatusPanels(const std::array<QLabel*, 6>& panels) { panels_ = panels; }
  // The widget whose cursor SetCursor changes (the drawing surface), or a function that
  // sets it (the drawing panel's own).
  void SetCursorWidget(QWidget* widget) { cursor_widget_ = widget; }
  void SetCursorSetter(std::function<void(CursorKind)> setter) { cursor_setter_ = std::move(setter); }
  // The synchronous repaint into the drawing panel's back buffer (the drawing panel's own
  // paint and blit); unset, Repaint does nothing.
  void SetRepaint(std::function<void()> repaint) { repaint_ = std::move(repaint); }
  // Non-native file dialogs (tests and scripted runs fill them through their widgets).
  void SetNativeDialogs(bool native) { native_dialogs_ = native; }
  // The naming dialog; unset, QInputDialog is used.
  void SetNameDialog(std::function<std::optional<std::string>(const std::string&)> dialog) {
    name_dialog_ = std::move(dialog);
  }
  // Replaces the desktop opener (tests record instead of starting programs).
  void SetDocumentOpener(DocumentOpener* opener) { opener_ = opener; }

  // Script mode: every message, question (with the answer it got) and status text also
  // becomes a transcript line (UTF-8), worded as the command-line program's run shows it.
  void SetTranscript(std::function<void(const std::string&)> line) { transcript_ = std::move(line); }
  // Script mode: the timers run on `clock` (which must outlive this port) instead of
  // QTimers; its expiries go to the timer handler.
  void SetClock(VirtualClock* clock);
  // A command's error: shown as a message and counted (a script's run then fails).
  void ReportError(const std::string& text);
  int Errors() const { return errors_; }

  // Marks a core call in progress; timers that expire meanwhile wait.
  class CoreCall {
   public:
    explicit CoreCall(QtUiPort& port) : port_(port) { ++port_.depth_; }
    ~CoreCall() { --port_.depth_; }
    CoreCall(const CoreCall&) = delete;
    CoreCall& operator=(const CoreCall&) = delete;

   private:
    QtUiPort& port_;
  };
  bool InCoreCall() const { return depth_ > 0; }
  bool TimerRunning(int id) const;

  // UiPort
  Answer Ask(const std::string& question, AnswerButtons buttons) override;
  void Inform(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) override;
  std::optional<std::string> AskName(const std::string& initial_text) override;
  void OpenDocument(const std::string& path) override;
  void StartTimer(int id, int ms) override;
  void StopTimer(int id) override;
  void SetStatus(int panel, const std::string& text) override;
  void SetCursor(CursorKind cursor) override;
  void Repaint() override;
  // A waiting panel with "k / n" and Cancel, and the busy cursor, for the outputs that
  // go through every junction.
  void BeginProgress(int total) override;
  bool StepProgress(int done, int total) override;
  void EndProgress() override;
  // The progress panel while one is shown (tests press its Cancel).
  QProgressDialog* Progress() const { return progress_; }

 private:
  struct Timer {
    QTimer* timer = nullptr;
    int interval = 0;  // the interval the core asked for
  };
  void Expired(int id);
  // Runs the expiry of timer `id` (the core call and the mirroring afterwards).
  void Fire(int id);
  void Echo(const std::string& utf8) const;
  std::optional<std::string> ChooseFile(const FileDialogRequest& request, bool save);

  QWidget* owner_;
  std::map<int, Timer> timers_;
  std::array<QLabel*, 6> panels_{};
  QPointer<QWidget> cursor_widget_;
  std::function<void()> repaint_;
  std::function<void(CursorKind)> cursor_setter_;
  QProgressDialog* progress_ = nullptr;
  bool progress_cursor_ = false;
  std::function<void(int)> on_timer_;
  std::function<void()> after_timer_;
  std::function<std::optional<std::string>(const std::string&)> name_dialog_;
  std::unique_ptr<DocumentOpener> desktop_opener_;
  DocumentOpener* opener_ = nullptr;
  bool native_dialogs_ = true;
  int depth_ = 0;
  std::function<void(const std::string&)> transcript_;
  VirtualClock* clock_ = nullptr;
  int errors_ = 0;
};

// Message text from the core: "\r\n", "\n\r" and a lone "\r" become line breaks.
QString MessageText(const std::string& cp1252);

}  // namespace ravovev::gui
