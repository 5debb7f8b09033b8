/*
 * Derives the program, settings and temporary directories from the running executable's location
 * and the environment, and provides the small '/'-based path helpers they build on. GetAppDir
 * resolves /proc/self/exe and hands its folder to ProgramDirOf, whose result is what
 * ProgramSettingsPath expects as app_dir; the directories returned pass through WithTrailingSlash.
 */
#include "util/directories.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "ravovev_version.h"
#include "util/settings_table.h"
#include "util/text_file.h"

namespace ravovev {

std::string WithTrailingSlash(std::string path) {
  // An empty path becomes "/".
  if (path.empty() || path.back() != '/') path.push_back('/');
  return path;
}

std::string FolderOf(const std::string& path) {
  auto p = path.rfind('/');
  // The kept prefix includes the '/': "a/b.txt" gives "a/", while "b.txt" gives the empty string.
  return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

std::string FileNameOf(const std::string& path) {
  auto p = path.rfind('/');
  return p == std::string::npos ? path : path.substr(p + 1);
}

std::string ProgramDirOf(const std::string& program_folder) {
  namespace fs = std::filesystem;
  fs::path folder = fs::path(program_folder).lexically_normal();
  // "/usr/bin/" normalises to a path with an empty filename; its parent "/usr/bin" has the
  // filename "bin", which leads to checking "/usr/share/ravovev/resources".
  if (!folder.has_filename()) folder = folder.parent_path();  // drop the final '/'
  if (folder.filename() == "bin") {
    const fs::path data = folder.parent_path() / "share" / "ravovev";
    if (DirectoryExists((data / "resources").string())) return WithTrailingSlash(data.string());
  }
  // Any other folder is returned as given, not in its normalised form.
  return WithTrailingSlash(program_folder);
}

bool IsInstalledDataDir(const std::string& app_dir) {
  const std::string tail = "/share/ravovev/";
  return app_dir.size() >= tail.size() && app_dir.compare(app_dir.size() - tail.size(), tail.size(), tail) == 0;
}

std::string ProgramSettingsPath(const std::string& app_dir, const std::string& system_config_dir) {
  const std::string name(kProgramSettingsName);
  if (IsInstalledDataDir(app_dir) && FileExists(system_config_dir + name)) return system_config_dir + name;
  return app_dir + name;
}

std::string GetAppDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without a readable /proc/self/exe the current working directory is used, as "./".
  if (ec) return "./";
  return ProgramDirOf(WithTrailingSlash(exe.parent_path().string()));
}

std::string GetTempDir() {
  namespace fs = std::filesystem;
  if (const char* t = std::getenv("temp")) {
    std::string value(t);
    if (value.size() > 127) value.resize(127);
    if (DirectoryExists(value)) {
      std::error_code ec;
      // A relative value is resolved against the working directory; when resolving fails the value
      // is returned as read.
      auto full = fs::weakly_canonical(fs::absolute(value, ec), ec);
      return WithTrailingSlash(ec ? value : full.string());
    }
  }
  std::string base;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = std::string(home) + "/.cache";
  else base = "/tmp/ravovev-" + std::to_string(::getuid());
  std::string dir = WithTrailingSlash(base) + "ravovev";
  std::error_code ec;
  // Errors of create_directories are ignored; only whether the folder exists afterwards decides
  // between returning it and raising DirectoryError.
  fs::create_directories(dir, ec);
  if (!DirectoryExists(dir)) throw DirectoryError("Cannot create " + dir);
  return WithTrailingSlash(dir);
}

std::string GetAppVersion() { return RAVOVEV_VERSION_TEXT; }

}  // namespace ravovev
