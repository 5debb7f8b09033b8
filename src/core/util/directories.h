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

// The folder of the running program file (where resources/ and ravovev.ini are).
std::string GetAppDir();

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
