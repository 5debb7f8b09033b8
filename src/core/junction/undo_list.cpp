#include "junction/undo_list.h"

namespace ravovev {

std::optional<std::string> UndoList::Undo() {
  if (!CanUndo()) return std::nullopt;
  lines_.pop_back();
  return lines_.back();
}

}  // namespace ravovev
