/*
 * Linear scans of drop-down item texts that report a match's index through the out-parameter and
 * return whether any item matched.
 */
#include "util/combo_find.h"

#include "util/separated_text.h"

namespace ravovev {

bool ComboFindExact(const std::vector<std::string>& items, const std::string& text, int& index) {
  bool found = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == text) {
      index = static_cast<int>(i);
      // The loop does not stop here, so a later matching item overwrites index and the last match
      // wins.
      found = true;
    }
  }
  return found;
}

bool ComboFindInName(const std::vector<std::string>& items, const std::string& text, int& index) {
  bool found = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (GetField(items[i], '(', 1).find(text) != std::string::npos) {
      index = static_cast<int>(i);
      found = true;
    }
  }
  return found;
}

}  // namespace ravovev
