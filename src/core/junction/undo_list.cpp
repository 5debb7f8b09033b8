/*
 * Implements undo and redo over the snapshot lines and a stack of redo steps.
 */
#include "junction/undo_list.h"

namespace ravovev {

std::optional<std::string> UndoList::Undo() {
  if (!CanUndo()) return std::nullopt;
  lines_.pop_back();
  // Without the current table a redo could not rebuild the state, so a plain undo forgets every
  // redo step.
  redo_.clear();
  return lines_.back();
}

std::optional<std::string> UndoList::Undo(std::string current_table) {
  if (!CanUndo()) return std::nullopt;
  // The newest snapshot is moved into the redo step before its now empty slot is popped.
  redo_.push_back({std::move(current_table), std::move(lines_.back())});
  lines_.pop_back();
  return lines_.back();
}

std::optional<std::string> UndoList::Redo() {
  if (redo_.empty()) return std::nullopt;
  RedoStep step = std::move(redo_.back());
  redo_.pop_back();
  lines_.push_back(std::move(step.dropped));
  return std::move(step.table);
}

}  // namespace ravovev
