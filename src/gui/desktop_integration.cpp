/*
 * Registers the project file type for the current user. RegisterFileType finds the running
 * executable, skips when switched off by the environment or installed system-wide, and hands over
 * to RegisterFileTypeAt, which builds the file set, writes it below the data folder and refreshes
 * the desktop databases only when a file actually changed. Both turn exceptions into Failed
 * instead of letting them escape.
 */
#include "desktop_integration.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "shell/file_association.h"
#include "util/codepage.h"
#include "util/directories.h"

namespace ravovev::gui {

namespace {

// Refreshing a database takes well under a second; a tool that hangs must not keep the
// window from starting.
constexpr int kToolTimeoutMs = 10000;

void RunToolIfPresent(const QString& tool, const QStringList& arguments) {
  // A missing tool is not an error: the files are already written and only the refresh is skipped.
  if (QStandardPaths::findExecutable(tool).isEmpty()) return;
  QProcess process;
  // Their notes (for example that the folder is not on the search path) are of no use
  // to the user of the window.
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(tool, arguments);
  // A tool still running after kToolTimeoutMs is killed; the exit code is never checked, so the
  // caller still reports Written.
  if (!process.waitForFinished(kToolTimeoutMs)) process.kill();
}

std::string RunningProgramPath() {
  std::error_code ec;
  // Without /proc the error code is set and the empty result makes RegisterFileType return
  // Skipped.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

}  // namespace

RegistrationOutcome RegisterFileTypeAt(const std::string& description_cp1252, const std::string& program_path,
                                       const std::string& program_dir, const std::string& data_home) {
  try {
    if (program_path.empty() || data_home.empty()) return RegistrationOutcome::Skipped;
    // Desktop and MIME files are UTF-8, hence the conversion; the icon folder is concatenated, so
    // program_dir must end in '/'.
    const auto files = UserRegistrationFiles(Cp1252ToUtf8(description_cp1252), program_path,
                                             program_dir + "resources/desktop/icons/");
    bool changed = false;
    // changed is an output parameter set by the writer; a write failure returns before any tool
    // runs.
    if (!WriteRegistrationFiles(data_home, files, changed)) return RegistrationOutcome::Failed;
    if (!changed) return RegistrationOutcome::Unchanged;
    const QString home = QString::fromStdString(data_home);
    // data_home is concatenated with the subfolder names, so it must end in a separator.
    RunToolIfPresent("update-mime-database", {home + "mime"});
    RunToolIfPresent("update-desktop-database", {home + "applications"});
    return RegistrationOutcome::Written;
  } catch (const std::exception&) {
    return RegistrationOutcome::Failed;
  }
}

RegistrationOutcome RegisterFileType(const std::string& description_cp1252) {
  const char* off = std::getenv("RAVOVEV_NO_FILE_REGISTRATION");
  // A variable that is set but empty counts as not set.
  if (off && *off) return RegistrationOutcome::Skipped;
  const std::string program = RunningProgramPath();
  if (program.empty() || InstalledSystemWide(program)) return RegistrationOutcome::Skipped;
  try {
    return RegisterFileTypeAt(description_cp1252, program, GetAppDir(), UserDataHome());
  } catch (const std::exception&) {
    return RegistrationOutcome::Failed;
  }
}

}  // namespace ravovev::gui
