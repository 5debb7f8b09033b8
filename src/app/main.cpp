// The desktop program: ravovev [PROJECT | /lang=0|1] [--temp DIR] [--screenshot PNG]
// Only the first parameter that is not an option reaches the model, as a double-clicked
// project file or a language switch. --temp keeps a run's settings apart (demos, tests);
// --screenshot writes a picture of the window once the start-up has settled and exits.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <string>

#include "main_window.h"
#include "qt_text.h"
#include "util/directories.h"

namespace {

struct Arguments {
  std::string first_parameter;
  std::string temp_dir;
  QString screenshot;
};

Arguments Parse(const QStringList& args) {
  Arguments a;
  bool have_first = false;
  for (int i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == "--temp" && i + 1 < args.size()) {
      a.temp_dir = QFile::encodeName(args[++i]).toStdString();
    } else if (arg == "--screenshot" && i + 1 < args.size()) {
      a.screenshot = args[++i];
    } else if (!have_first) {
      a.first_parameter = QFile::encodeName(arg).toStdString();
      have_first = true;
    }
  }
  return a;
}

// How long after the start the screenshot is taken: the start timer (500 ms) has opened
// the project and the window has painted it.
constexpr int kScreenshotDelayMs = 2000;

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName("RavoVEV");
  QApplication::setOrganizationName("RavoVEV");
  const Arguments args = Parse(QApplication::arguments());

  ravovev::gui::MainWindowOptions options;
  try {
    options.program_dir = ravovev::GetAppDir();
    options.temp_dir = args.temp_dir.empty() ? ravovev::GetTempDir() : ravovev::WithTrailingSlash(args.temp_dir);
    if (!args.temp_dir.empty()) QDir().mkpath(QString::fromStdString(args.temp_dir));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ravovev: %s\n", e.what());
    return 1;
  }
  // A screenshot run leaves the user's window geometry and desktop alone.
  options.remember_geometry = args.screenshot.isEmpty();
  options.register_file_type = args.screenshot.isEmpty();

  std::unique_ptr<ravovev::gui::MainWindow> window;
  try {
    window = std::make_unique<ravovev::gui::MainWindow>(options);
  } catch (const std::exception& e) {
    // A broken installation (catalogue or translation tables missing).
    QMessageBox::critical(nullptr, "RavoVEV", ravovev::gui::ToQString(e.what()));
    return 1;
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
