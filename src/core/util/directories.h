#pragma once
// Where the program and its per-user working files live. Paths use '/' and the
// directory results end in '/'.
#include <stdexcept>
#include <string>

namespace ravovev {

class DirectoryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The program directory (where resources/ and ravovev.ini are): the folder of the running
// program file, or for an installed program (PREFIX/bin/ravovev) its data directory
// PREFIX/share/ravovev/ when that holds resources/. See ProgramDirOf.
std::string GetAppDir();

// The program directory for a program file in program_folder (ends in '/'): a folder
// named "bin" whose sibling share/ravovev/ holds resources/ gives that data directory;
// any other folder (a build tree) is the program directory itself.
std::string ProgramDirOf(const std::string& program_folder);

// True for an installed data directory (".../share/ravovev/").
bool IsInstalledDataDir(const std::string& app_dir);

// Path of ravovev.ini: for an installed program the administrator's copy in
// system_config_dir when it exists, otherwise the one in the program directory.
std::string ProgramSettingsPath(const std::string& app_dir, const std::string& system_config_dir = "/etc/ravovev/");

// The temporary directory: the environment variable "temp" when it names an existing
// folder, otherwise a per-user folder ($XDG_CACHE_HOME/ravovev/ or ~/.cache/ravovev/)
// created on demand. Raises DirectoryError "Cannot create <folder>" when that fails.
std::string GetTempDir();

// The program's dotted four-number version, e.g. "2.0.0.1013".
std::string GetAppVersion();

// Appends '/' unless the path already ends in one.
std::string WithTrailingSlash(std::string path);

// The folder part of a file path, ending in '/'; empty when the path has no folder.
std::string FolderOf(const std::string& path);

// The file name part of a path (after the last '/').
std::string FileNameOf(const std::string& path);

}  // namespace ravovev
