/*
 * Runs a script on the live window. The constructor routes the window's clock and document opening
 * to the session and builds the dialog responder and the driver. Begin installs the transcript and
 * feeds lines from a file, or from standard input as it arrives. Feed, Schedule and Pump queue the
 * lines and run one per turn of the event loop, each first checked against the window-only verbs
 * and otherwise passed to RunScriptLine with the driver. Finish leaves the event loop with the
 * exit status unless the window is kept open, and the destructor detaches the transcript, opener
 * and clock.
 */
#include "script_session.h"

#include <QAction>
#include <QApplication>
#include <QSocketNotifier>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <fstream>
#include <unistd.h>

#include "app/application.h"
#include "main_window.h"
#include "qt_ui_port.h"
#include "script_dialogs.h"
#include "script_driver.h"
#include "script_events.h"
#include "util/codepage.h"
#include "util/document_opener.h"
#include "zoom_panel_widget.h"

namespace ravovev::gui {

// Documents are listed, never handed to a viewer.
class RecordingOpener : public DocumentOpener {
 public:
  explicit RecordingOpener(std::vector<std::string>& opened) : opened_(opened) {}
  // Only the path is recorded, in call order, and the parameters are dropped.
  void Open(const std::string& path, const std::string& /*parameters*/) override { opened_.push_back(path); }

 private:
  std::vector<std::string>& opened_;
};

namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

ScriptSession::ScriptSession(MainWindow& window, ScriptOptions options, std::ostream& out, std::ostream& err)
    : window_(window), options_(std::move(options)), out_(out), err_(err) {
  QtUiPort& ui = window_.Ui();
  ui.SetClock(&clock_);
  ui.SetNativeDialogs(false);
  opener_ = std::make_unique<RecordingOpener>(opened_);
  ui.SetDocumentOpener(opener_.get());
  // A message the responder reports is echoed on the transcript and sets foreign_error_, which
  // makes ExitStatus 2.
  dialogs_ = std::make_unique<ScriptDialogResponder>([this](const std::string& text) {
    out_ << "message: " << text << '\n';
    foreign_error_ = true;
  });
  driver_ = std::make_unique<WindowScriptDriver>(window_, *dialogs_, clock_, out_, opened_);
}

ScriptSession::~ScriptSession() {
  QtUiPort& ui = window_.Ui();
  // The hooks are cleared because the window outlives the session and must no longer call into its
  // members.
  ui.SetTranscript({});
  ui.SetDocumentOpener(nullptr);
  ui.SetClock(nullptr);
}

int ScriptSession::ExitStatus() const {
  return usage_error_ || foreign_error_ || window_.Ui().Errors() > 0 ? 2 : 0;
}

bool ScriptSession::Begin() {
  window_.Ui().SetTranscript([this](const std::string& line) { out_ << line << '\n'; });
  if (options_.script == "-") {
    // Standard input is read only when the event loop reports data, so the window keeps running
    // between the lines a tool sends.
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    auto partial = std::make_shared<std::string>();
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier, partial] {
      char buffer[4096];
      const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
      // At end of input or on a read error, a last line without a newline is still fed before the
      // script ends.
      if (n <= 0) {
        notifier->setEnabled(false);
        if (!partial->empty()) Feed(std::move(*partial));
        partial->clear();
        End();
        return;
      }
      partial->append(buffer, static_cast<std::size_t>(n));
      std::size_t end;
      // Complete lines are fed and a trailing piece waits in `partial`, so "shot a.png\nwhe" feeds
      // one line and keeps "whe".
      while ((end = partial->find('\n')) != std::string::npos) {
        Feed(partial->substr(0, end));
        partial->erase(0, end + 1);
      }
    });
  } else {
    std::ifstream file(options_.script, std::ios::binary);
    if (!file) {
      err_ << "ravovev: Cannot open the script \"" << options_.script << "\".\n";
      usage_error_ = true;
      return false;
    }
    std::string line;
    while (std::getline(file, line)) Feed(line);
    End();
  }
  return true;
}

void ScriptSession::Feed(std::string line) {
  // Lines arriving after End, or after a usage error ended the script, are dropped.
  if (ended_) return;
  // A line end of CR LF is no part of the command.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  lines_.push_back(std::move(line));
  Schedule();
}

void ScriptSession::End() {
  ended_ = true;
  Schedule();
}

void ScriptSession::Schedule() {
  // Lines run from the event loop, one per turn, never inside whoever fed them.
  if (scheduled_) return;
  scheduled_ = true;
  // The zero-delay single shot runs Pump on a later pass of the event loop. scheduled_ keeps it to
  // one pending call however many lines arrive.
  QTimer::singleShot(0, this, &ScriptSession::Pump);
}

void ScriptSession::Pump() {
  scheduled_ = false;
  // running_ stops re-entry while a line's dialog spins a nested event loop; the Schedule after
  // RunLine picks up the queued work.
  if (running_ || finished_) return;
  if (lines_.empty()) {
    if (ended_) Finish();
    return;
  }
  const std::string line = lines_.front();
  lines_.pop_front();
  ++number_;
  running_ = true;
  RunLine(line);
  running_ = false;
  out_.flush();
  if (usage_error_) {
    // A line that is no valid command ends the script.
    lines_.clear();
    ended_ = true;
  }
  // One line per turn of the event loop: the window settles between the lines.
  Schedule();
}

void ScriptSession::Finish() {
  finished_ = true;
  out_.flush();
  err_.flush();
  if (!options_.keep_open) QApplication::exit(ExitStatus());
}

void ScriptSession::RunLine(const std::string& line) {
  // Window-only verbs are tried first, so they shadow a shared verb of the same name. A usage
  // error prints "ravovev: NAME:LINE: message" and ends the script. An event error's UTF-8 text is
  // converted with Utf8ToCp1252 and then reported like a command's error.
  const std::string name = options_.script == "-" ? "<stdin>" : options_.script;
  try {
    if (WindowVerb(line)) return;
    RunScriptLine(line, window_.App(), *driver_);
  } catch (const ScriptUsageError& e) {
    err_ << "ravovev: " << name << ":" << number_ << ": " << e.what() << '\n';
    usage_error_ = true;
  } catch (const ScriptEventError& e) {
    // A line the window cannot perform (a control hidden or disabled) is shown as the
    // window shows a command's error.
    window_.Ui().ReportError(Utf8ToCp1252(e.what()));
  } catch (const std::exception& e) {
    window_.Ui().ReportError(e.what());
  }
}

QWidget* ScriptSession::Located(const std::string& name) const {
  // The search order is: a visible tool bar button of the window's action of that name, then the
  // main window itself, then each visible top-level widget and its first descendant of that name.
  // A hidden descendant makes the search try the next top-level widget.
  const QString wanted = QString::fromStdString(name);
  if (QAction* action = window_.Action(wanted)) {
    for (QToolBar* bar : window_.findChildren<QToolBar*>())
      if (QWidget* button = bar->widgetForAction(action); button && button->isVisible()) return button;
  }
  if (window_.objectName() == wanted) return &window_;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    if (top->objectName() == wanted) return top;
    if (auto* found = top->findChild<QWidget*>(wanted); found && found->isVisible()) return found;
  }
  return nullptr;
}

bool ScriptSession::WindowVerb(const std::string& raw) {
  const std::string line = Trimmed(raw);
  // The verb ends at the first space or tab; with neither, the whole line is the verb and `rest`
  // is empty.
  const std::size_t space = line.find_first_of(" \t");
  const std::string verb = line.substr(0, space);
  const std::string rest = space == std::string::npos ? std::string() : Trimmed(line.substr(space));
  if (verb == "shot") {
    if (rest.empty()) throw ScriptUsageError("usage: shot PATH");
    if (!window_.grab().save(QString::fromUtf8(rest.c_str()), "PNG"))
      throw ScriptEventError("Cannot write the picture \"" + rest + "\".");
    out_ << "shot: " << rest << '\n';
    return true;
  }
  if (verb == "where") {
    if (rest.empty()) throw ScriptUsageError("usage: where NAME");
    QWidget* widget = Located(rest);
    if (!widget) throw ScriptEventError("The window shows no control " + rest + ".");
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    out_ << rest << ' ' << at.x() << ' ' << at.y() << ' ' << widget->width() << ' ' << widget->height() << '\n';
    return true;
  }
  if (verb == "where-world") {
    const std::size_t gap = rest.find_first_of(" \t");
    if (gap == std::string::npos) throw ScriptUsageError("usage: where-world X Y");
    const std::string x = Trimmed(rest.substr(0, gap));
    const std::string y = Trimmed(rest.substr(gap));
    // X and Y must be whole numbers, and the world point's third coordinate is 0.
    const WorldPoint world{static_cast<double>(IntegerArgument(x, "X")), static_cast<double>(IntegerArgument(y, "Y")), 0};
    const std::optional<ScreenPoint> pixel = window_.App().Main().Panel().TryWorldToScreen(world);
    auto* zoom = window_.findChild<ZoomPanelWidget*>("ZoomBox");
    // A point the panel cannot map, or a window without the zoom box, is an event error rather
    // than a usage error, so the script goes on.
    if (!pixel || !zoom) throw ScriptEventError("The point " + x + "," + y + " lies outside the drawing surface.");
    const QPoint at = zoom->Surface()->mapToGlobal(QPoint(pixel->x, pixel->y));
    out_ << "world " << x << ' ' << y << ' ' << at.x() << ' ' << at.y() << '\n';
    return true;
  }
  return false;
}

void ScriptSession::FitSurface() {
  auto* zoom = window_.findChild<ZoomPanelWidget*>("ZoomBox");
  if (!zoom) return;
  QWidget* surface = zoom->Surface();
  const QSize target(kSurfaceWidth, kSurfaceHeight);
  auto* centre = window_.findChild<QSplitter*>("splCentre");
  auto* right = window_.findChild<QSplitter*>("splRight");
  // At most eight rounds alternate. Even rounds resize the window by the missing size, so a 980 x
  // 690 surface grows the window by 20 x 10. Odd rounds move the remaining difference to the
  // drawing, taking it from the first pane of splCentre and the last pane of splRight.
  for (int round = 0; round < 8 && surface->size() != target; ++round) {
    const QSize d = target - surface->size();
    if (round % 2 == 0) {
      window_.resize(window_.size() + d);
    } else if (centre && right) {
      // What the window's growth gave the other panes goes to the drawing.
      QList<int> across = centre->sizes();
      QList<int> down = right->sizes();
      if (across.size() == 2 && down.size() == 3) {
        across[1] += d.width();
        across[0] -= d.width();
        down[0] += d.height();
        down[2] -= d.height();
        centre->setSizes(across);
        right->setSizes(down);
      }
    }
    // Pending events are processed so the next round measures the size the resize produced.
    QApplication::processEvents();
  }
  // A size still off after eight rounds is only reported on `err`, and the run goes on.
  if (surface->size() != target)
    err_ << "ravovev: the drawing surface is " << surface->width() << " x " << surface->height() << " pixels, not "
         << kSurfaceWidth << " x " << kSurfaceHeight << "\n";
}

}  // namespace ravovev::gui
