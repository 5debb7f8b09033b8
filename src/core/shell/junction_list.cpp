/*
 * Implements the junction list's edits while keeping selected_ at -1 or at a valid index: Assign
 * and Clear reset it, Delete shifts it, and Select turns an out-of-range index into -1. The
 * setters ignore indices that are out of range.
 */
#include "shell/junction_list.h"

#include <algorithm>

namespace ravovev {

void JunctionList::Assign(std::vector<JunctionEntry> entries) {
  entries_ = std::move(entries);
  selected_ = -1;
}

void JunctionList::Clear() {
  entries_.clear();
  selected_ = -1;
}

int JunctionList::Append(const std::string& name, int icon) {
  entries_.push_back({name, icon});
  return Count() - 1;
}

void JunctionList::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  entries_.erase(entries_.begin() + index);
  // E.g. with four entries and entry 2 selected, Delete(0) moves the selection to 1, while
  // Delete(2) clears it to -1.
  if (selected_ == index || selected_ >= Count())
    selected_ = -1;
  else if (selected_ > index)
    --selected_;
}

void JunctionList::SetName(int index, const std::string& name) {
  if (index >= 0 && index < Count()) entries_[static_cast<std::size_t>(index)].name = name;
}

void JunctionList::SetIcon(int index, int icon) {
  if (index >= 0 && index < Count()) entries_[static_cast<std::size_t>(index)].icon = icon;
}

void JunctionList::Select(int index) { selected_ = index >= 0 && index < Count() ? index : -1; }

bool JunctionList::Contains(const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const JunctionEntry& e) { return e.name == name; });
}

}  // namespace ravovev
