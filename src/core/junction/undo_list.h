#pragma once
// The undo list `lbUndo` of the current junction: snapshot lines of the whole element
// table, oldest first. Two or more snapshots mean the junction was changed since it
// was loaded or saved; undo returns to the second-newest and forgets the newest.
// It is part of the edit session; the junction editor pushes and undoes through it.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "junction/snapshot_stack.h"

namespace ravovev {

class UndoList : public SnapshotStack {
 public:
  void Clear() { lines_.clear(); }
  void Push(std::string snapshot) override { lines_.push_back(std::move(snapshot)); }
  std::size_t Count() const override { return lines_.size(); }
  const std::vector<std::string>& Lines() const { return lines_; }

  // Undo button and menu item are enabled exactly then; also the "changed" state.
  bool CanUndo() const { return lines_.size() >= 2; }
  bool Changed() const { return CanUndo(); }

  // With two or more snapshots: drops the newest and returns the one now newest, which
  // the table is to be rebuilt from. Nothing otherwise.
  std::optional<std::string> Undo() override;

 private:
  std::vector<std::string> lines_;
};

}  // namespace ravovev
