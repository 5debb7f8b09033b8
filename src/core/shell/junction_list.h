#pragma once
// The junction list `ListView3`: one entry per junction in project order (entry i is
// project line i + 1), each with its name and icon index (1 incomplete, 0 complete,
// negative no picture), and the selected entry.
#include <string>
#include <vector>

#include "shell/project_lines.h"

namespace ravovev {

class JunctionList {
 public:
  int Count() const { return static_cast<int>(entries_.size()); }
  bool Empty() const { return entries_.empty(); }
  const std::vector<JunctionEntry>& Entries() const { return entries_; }
  const JunctionEntry& Entry(int index) const { return entries_.at(static_cast<std::size_t>(index)); }

  void Assign(std::vector<JunctionEntry> entries);
  void Clear();
  // Appends an entry and returns its index.
  int Append(const std::string& name, int icon);
  // Removes entry `index`; the selection is cleared when it pointed there or beyond the
  // end, and moves down by one when it pointed after it. Out of range does nothing.
  void Delete(int index);
  void SetName(int index, const std::string& name);
  void SetIcon(int index, int icon);

  // -1 when nothing is selected. Selecting an index outside the list clears the selection.
  int Selected() const { return selected_; }
  void Select(int index);

  // True when an entry carries exactly this name (case-sensitive).
  bool Contains(const std::string& name) const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

 private:
  std::vector<JunctionEntry> entries_;
  int selected_ = -1;
  bool enabled_ = false;
};

}  // namespace ravovev
