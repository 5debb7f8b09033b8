/*
 * Chooses where a project-wide output goes. The name is the project file name with a new
 * extension, kept beside the project when a probe file can be created there and any existing file
 * is writable, and otherwise placed in the temporary directory.
 */
#include "outputs/output_path.h"

#include <unistd.h>

#include <cstdlib>

#include "util/directories.h"
#include "util/text_file.h"

namespace ravovev {

std::string ReplaceExtension(const std::string& path, const std::string& extension) {
  std::string result = path;
  const std::size_t slash = result.find_last_of('/');
  const std::size_t dot = result.find_last_of('.');
  // Only a dot after the last slash counts as an extension: "a.b/c" becomes "a.b/c.pdf", and
  // "a/c.x" becomes "a/c.pdf".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) result.erase(dot);
  return result + extension;
}

bool CanReplaceFile(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string probe = folder + ".ravovev-probe-XXXXXX";
  // Creating and deleting a real file tests that the folder takes new files.
  const int fd = mkstemp(probe.data());
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  // A file the user made read-only is not replaced behind their back.
  return !FileExists(path) || ::access(path.c_str(), W_OK) == 0;
}

std::string OutputPathBesideProject(const std::string& project_file, const std::string& extension,
                                    const std::string& temp_dir) {
  const std::string path = ReplaceExtension(project_file, extension);
  if (CanReplaceFile(path)) return path;
  return temp_dir + FileNameOf(path);
}

}  // namespace ravovev
