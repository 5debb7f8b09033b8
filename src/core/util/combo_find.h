#pragma once
// Searches in the item texts of a drop-down list.
#include <string>
#include <vector>

namespace ravovev {

// The last item equal to text (case-sensitive): its index into index, true. Without a
// match false, index unchanged.
bool ComboFindExact(const std::vector<std::string>& items, const std::string& text, int& index);

// Like ComboFindExact, but an item matches when text occurs in its name part, the text
// before its first '(' ('100/100 (DA125)' has the name part '100/100 ').
bool ComboFindInName(const std::vector<std::string>& items, const std::string& text, int& index);

}  // namespace ravovev
