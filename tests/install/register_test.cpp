// The per-user file association as the desktop sees it: written into a scratch
// $XDG_DATA_HOME, checked with the freedesktop tools themselves.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop_integration.h"
#include "test_support.h"

namespace ravovev::gui {
namespace {

namespace fs = std::filesystem;

bool HaveTool(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Standard output of a shell command (trailing line end removed) and its exit status.
std::string RunShell(const std::string& command, int* status = nullptr) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    int rc = ::pclose(pipe);
    if (status) *status = rc;
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// xdg-mime with the scratch data folder and no desktop environment, so it answers from
// the shared-mime-info database and the desktop entries' mimeinfo.cache.
std::string XdgMime(const fs::path& data_home, const std::string& arguments) {
  return RunShell("env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID "
             "XDG_DATA_HOME='" + data_home.string() + "' XDG_DATA_DIRS=/usr/share xdg-mime " + arguments +
             " 2>/dev/null");
}

TEST(DesktopRegistration, DesktopFindsTheTypeAndOpensItWithTheProgram) {
  for (const char* tool : {"desktop-file-validate", "xdg-mime", "update-mime-database", "update-desktop-database"})
    if (!HaveTool(tool)) GTEST_SKIP() << tool << " is missing (Debian: desktop-file-utils, xdg-utils, shared-mime-info)";
  // xdg-mime cannot read a data folder with a blank in its path; the program's folder
  // has one on purpose, so Exec must be quoted. The entry's TryExec needs a program there.
  fs::path data = test::MakeScratchDir("xdg_data");
  fs::create_directories(data / "my programs");
  fs::create_symlink("/bin/true", data / "my programs/ravovev");
  const std::string program = (data / "my programs/ravovev").string();
  EXPECT_EQ(RegisterFileTypeAt("RavoVEV Datei", program, RAVOVEV_PROGRAM_DIR, data.string() + "/"),
            RegistrationOutcome::Written);

  const fs::path entry = data / "applications/ravovev.desktop";
  int status = -1;
  std::string report = RunShell("desktop-file-validate '" + entry.string() + "' 2>&1", &status);
  EXPECT_EQ(status, 0) << report;
  EXPECT_EQ(report, "");

  EXPECT_NE(test::ReadBytes(entry).find("\nExec=\"" + program + "\" %f\n"), std::string::npos);

  fs::path project = data / "Knoten Nord.nuro";
  test::WriteBytes(project, "Ring#Ortsnetz#12.12.2026#Meier#0#0#0\r\n");
  EXPECT_EQ(XdgMime(data, "query filetype '" + project.string() + "'"), "application/x-ravovev-project");
  EXPECT_EQ(XdgMime(data, "query default application/x-ravovev-project"), "ravovev.desktop");
  // The description of the active language is what file managers show.
  std::string glob = test::ReadBytes(data / "mime/application/x-ravovev-project.xml");
  EXPECT_NE(glob.find("RavoVEV Datei"), std::string::npos) << glob;

  // Started again with nothing changed: nothing is written.
  EXPECT_EQ(RegisterFileTypeAt("RavoVEV Datei", program, RAVOVEV_PROGRAM_DIR, data.string() + "/"),
            RegistrationOutcome::Unchanged);
}

TEST(DesktopRegistration, SwitchedOffForScriptAndTestRuns) {
  fs::path data = test::MakeScratchDir("xdg_off");
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  setenv("RAVOVEV_NO_FILE_REGISTRATION", "1", 1);
  EXPECT_EQ(RegisterFileType("RavoVEV Datei"), RegistrationOutcome::Skipped);
  unsetenv("RAVOVEV_NO_FILE_REGISTRATION");
  EXPECT_TRUE(fs::is_empty(data));
  // Without the switch the test program itself would be registered.
  EXPECT_EQ(RegisterFileType("RavoVEV Datei"), RegistrationOutcome::Written);
  EXPECT_TRUE(fs::exists(data / "applications/ravovev.desktop"));
  unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace ravovev::gui

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
