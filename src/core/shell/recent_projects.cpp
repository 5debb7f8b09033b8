/*
 * Keeps recently used project paths, newest first and each once, up to kMaxEntries. The
 * constructor filters a stored list, Add moves or inserts a path at the front and trims the tail,
 * and the static helpers split a path at its last '/' for display.
 */
#include "shell/recent_projects.h"

#include <algorithm>

namespace ravovev {

RecentProjects::RecentProjects(const std::vector<std::string>& stored) {
  for (const std::string& path : stored) {
    if (paths_.size() == kMaxEntries) break;
    if (path.empty() || std::find(paths_.begin(), paths_.end(), path) != paths_.end()) continue;
    paths_.push_back(path);
  }
}

void RecentProjects::Add(const std::string& path) {
  if (path.empty()) return;
  // Removing first moves a listed path instead of doubling it: {a, b, c} plus b gives {b, a, c}.
  Remove(path);
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > kMaxEntries) paths_.resize(kMaxEntries);
}

bool RecentProjects::Remove(const std::string& path) {
  const auto it = std::find(paths_.begin(), paths_.end(), path);
  if (it == paths_.end()) return false;
  paths_.erase(it);
  return true;
}

std::string RecentProjects::FileName(const std::string& path) {
  // Only '/' separates: "dir/x.nuro" gives "x.nuro" here and "dir/" from Folder, and a path
  // without '/' is its own file name with an empty folder.
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RecentProjects::Folder(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace ravovev
