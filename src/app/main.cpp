// The desktop program: ravovev [PROJECT | /lang=0|1] [--temp DIR] [--screenshot PNG]
//                      ravovev --script FILE|- [--temp DIR] [--lang 0|1] [--keep-open] [--recovery]
// Only the first parameter that is not an option reaches the model, as a double-clicked
// project file or a language switch. --temp keeps a run's settings apart (demos, tests);
// --screenshot writes a picture of the window once the start-up has settled and exits.
// --script runs an editing script of ravovev-cli's language on the window (script
// mode, see gui/script_session.h).
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "main_window.h"
#include "qt_text.h"
#include "script_session.h"
#include "util/directories.h"

namespace {

const char* const kUsage =
    "usage: ravovev [PROJECT | /lang=0|1] [--temp DIR] [--screenshot PNG]\n"
    "       ravovev --script FILE|- [--temp DIR] [--lang 0|1] [--keep-open] [--recovery]\n";

struct Arguments {
  std::string first_parameter;
  std::string temp_dir;
  QString screenshot;
  std::optional<std::string> script;
  std::optional<int> language;
  bool keep_open = false;
  bool recovery = false;  // a script run keeps the crash recovery copy as a person's run does
};

// A command line the program cannot run: the message and the usage, status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Arguments Parse(const QStringList& args) {
  Arguments a;
  bool have_first = false;
  auto value = [&](int& i) {
    if (i + 1 >= args.size()) throw UsageError(args[i].toStdString() + " needs a value.");
    return args[++i];
  };
  for (int i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == "--temp") {
      a.temp_dir = QFile::encodeName(value(i)).toStdString();
      if (a.temp_dir.empty()) throw UsageError("--temp needs a folder.");
    } else if (arg == "--screenshot") {
      a.screenshot = value(i);
    } else if (arg == "--script") {
      a.script = QFile::encodeName(value(i)).toStdString();
    } else if (arg == "--lang") {
      const QString language = value(i);
      if (language != "0" && language != "1") throw UsageError("--lang takes 0 or 1, not \"" + language.toStdString() + "\".");
      a.language = language.toInt();
    } else if (arg == "--keep-open") {
      a.keep_open = true;
    } else if (arg == "--recovery") {
      a.recovery = true;
    } else if (arg.startsWith("--")) {
      throw UsageError("unknown option '" + arg.toStdString() + "'");
    } else if (!have_first) {
      a.first_parameter = QFile::encodeName(arg).toStdString();
      have_first = true;
    }
  }
  if (a.script && (have_first || !a.screenshot.isEmpty()))
    throw UsageError("--script takes no project and no --screenshot.");
  if (!a.script && (a.language || a.keep_open || a.recovery))
    throw UsageError("--lang, --keep-open and --recovery belong to --script.");
  return a;
}

// A script run's standard error holds its own messages only: Qt's notes on the run-time
// folder and on what the off-screen platform cannot do say nothing about the script.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (text.contains(QStringLiteral("XDG_RUNTIME_DIR")) || text.startsWith(QStringLiteral("This plugin does not support")))
    return;
  std::cerr << text.toStdString() << '\n';
}

// Script runs keep their settings in the temporary directory given, made absolute and
// named by the variable "temp" as the command-line program does.
std::string ScriptTempDir(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string absolute = std::filesystem::absolute(dir, ec).string();
  setenv("temp", absolute.c_str(), 1);
  return absolute;
}

// How long after the start the screenshot is taken: the start timer (500 ms) has opened
// the project and the window has painted it.
constexpr int kScreenshotDelayMs = 2000;

}  // namespace

int main(int argc, char** argv) {
  // Qt speaks while the application is made already.
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--script") qInstallMessageHandler(QuietQtMessages);
  QApplication qt(argc, argv);
  QApplication::setApplicationName("RavoVEV");
  QApplication::setOrganizationName("RavoVEV");
  Arguments args;
  try {
    args = Parse(QApplication::arguments());
  } catch (const UsageError& e) {
    std::cerr << "ravovev: " << e.what() << '\n' << kUsage;
    return 2;
  }
  const bool script_mode = args.script.has_value();
  if (script_mode && !args.temp_dir.empty()) args.temp_dir = ScriptTempDir(args.temp_dir);

  ravovev::gui::MainWindowOptions options;
  try {
    options.program_dir = ravovev::GetAppDir();
    options.temp_dir = args.temp_dir.empty() ? ravovev::GetTempDir() : ravovev::WithTrailingSlash(args.temp_dir);
    if (!args.temp_dir.empty()) QDir().mkpath(QString::fromStdString(args.temp_dir));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ravovev: %s\n", e.what());
    return script_mode ? 2 : 1;
  }
  // A screenshot or script run leaves the user's window geometry, recent projects and
  // desktop alone; a script fills the file dialogs through their widgets.
  const bool quiet = !args.screenshot.isEmpty() || script_mode;
  options.remember_geometry = !quiet;
  options.register_file_type = !quiet;
  options.remember_recent = !quiet;
  options.native_dialogs = !script_mode;
  // A script's timers are the command-line program's (the virtual clock runs the due
  // ones after an insertion); the recovery copy and its offer at the start stay out
  // unless --recovery asks for them (a test that kills the window in mid-edit).
  options.crash_recovery = !script_mode || args.recovery;

  std::unique_ptr<ravovev::gui::MainWindow> window;
  try {
    window = std::make_unique<ravovev::gui::MainWindow>(options);
  } catch (const std::exception& e) {
    // A broken installation (catalogue or translation tables missing).
    if (script_mode) {
      std::cerr << "ravovev: " << e.what() << '\n';
      return 2;
    }
    QMessageBox::critical(nullptr, "RavoVEV", ravovev::gui::ToQString(e.what()));
    return 1;
  }
  if (script_mode) {
    ravovev::gui::ScriptOptions script{*args.script, args.language, args.keep_open};
    auto owned = std::make_unique<ravovev::gui::ScriptSession>(*window, script, std::cout, std::cerr);
    ravovev::gui::ScriptSession* session = owned.get();
    window->show();
    window->activateWindow();
    // The language option is the window's own start parameter "/lang=L".
    const std::string first = args.language ? "/lang=" + std::to_string(*args.language) : std::string();
    QTimer::singleShot(0, window.get(), [&window, session, first] {
      session->FitSurface();
      window->Start(first);
      if (!session->Begin()) QApplication::exit(2);
    });
    int rc = QApplication::exec();
    if (rc == 0) rc = session->ExitStatus();
    owned.reset();
    window.reset();
    return rc;
  }
  window->showMaximized();
  // The model starts once the window is on the screen: the start page is placed on the
  // drawing area's real size, and a project from the command line opens 500 ms later.
  QTimer::singleShot(0, window.get(), [&] { window->Start(args.first_parameter); });
  if (!args.screenshot.isEmpty()) {
    QTimer::singleShot(kScreenshotDelayMs, window.get(), [&] {
      const bool saved = window->grab().save(args.screenshot);
      std::printf("%s %s\n", saved ? "Screenshot written to" : "Could not write screenshot", qPrintable(args.screenshot));
      QApplication::exit(saved ? 0 : 1);
    });
  }
  const int rc = QApplication::exec();
  window.reset();
  return rc;
}
