#include "outputs/output_path.h"

#include <cstdio>

#include "util/directories.h"
#include "util/text_file.h"

namespace ravovev {

std::string ReplaceExtension(const std::string& path, const std::string& extension) {
  std::string result = path;
  const std::size_t slash = result.find_last_of('/');
  const std::size_t dot = result.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) result.erase(dot);
  return result + extension;
}

std::string OutputPathBesideProject(const std::string& project_file, const std::string& extension,
                                    const std::string& temp_dir) {
  const std::string path = ReplaceExtension(project_file, extension);
  if (FileExists(path)) std::remove(path.c_str());
  if (std::FILE* probe = std::fopen(path.c_str(), "wb")) {
    std::fclose(probe);
    std::remove(path.c_str());
    return path;
  }
  return temp_dir + FileNameOf(path);
}

}  // namespace ravovev
