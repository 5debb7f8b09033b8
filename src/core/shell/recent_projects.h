#pragma once
// The list of recently used projects that the "Datei" menu and the welcome page offer:
// at most eight project file paths, newest first, each once. The window keeps it in the
// user's settings; opening a project or saving it under a name puts it in front, and
// an entry whose file has gone is taken out when the user picks it.
#include <cstddef>
#include <string>
#include <vector>

namespace ravovev {

class RecentProjects {
 public:
  static constexpr std::size_t kMaxEntries = 8;

  RecentProjects() = default;
  // A stored list: empty entries and repeats are dropped, the rest kept in order up to
  // the limit.
  explicit RecentProjects(const std::vector<std::string>& stored);

  // Puts path in front (moving it there when it is listed already) and drops the
  // oldest entry beyond the limit. An empty path changes nothing.
  void Add(const std::string& path);
  // Takes path out; false when it was not listed.
  bool Remove(const std::string& path);
  const std::vector<std::string>& Paths() const { return paths_; }

  // What an entry shows: the file name, and the folder as its tooltip.
  static std::string FileName(const std::string& path);
  static std::string Folder(const std::string& path);

 private:
  std::vector<std::string> paths_;
};

}  // namespace ravovev
