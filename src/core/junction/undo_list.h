#pragma once
// The undo list `lbUndo` of the current junction: snapshot lines of the whole element
// table, oldest first. Two or more snapshots mean the junction was changed since it
// was loaded or saved; undo returns to the second-newest and forgets the newest.
// It is part of the edit session; the junction editor pushes and undoes through it.
//
// Redo: every undo keeps what it took away — the snapshot it dropped and the table as
// it was just before — so that redo can put both back exactly. The undo list then
// holds the same snapshots as before the undo, so the "changed" count (and with it the
// question on closing) is the one the edits gave. Any new snapshot, and emptying the
// list, forgets what could be redone: a redo after a new change would undo that change.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "junction/snapshot_stack.h"

namespace ravovev {

// What redo restores: the element table to rebuild and the snapshot to push back.
struct RedoStep {
  std::string table;    // snapshot line of the table as it was before the undo
  std::string dropped;  // the undo list's newest snapshot that the undo removed
};

class UndoList : public SnapshotStack {
 public:
  void Clear() {
    lines_.clear();
    redo_.clear();
  }
  void Push(std::string snapshot) override {
    lines_.push_back(std::move(snapshot));
    redo_.clear();
  }
  std::size_t Count() const override { return lines_.size(); }
  const std::vector<std::string>& Lines() const { return lines_; }

  // Undo button and menu item are enabled exactly then; also the "changed" state.
  bool CanUndo() const { return lines_.size() >= 2; }
  bool Changed() const { return CanUndo(); }

  // With two or more snapshots: drops the newest and returns the one now newest, which
  // the table is to be rebuilt from. Nothing otherwise. Without the current table
  // nothing can be redone afterwards.
  std::optional<std::string> Undo() override;
  // The same, remembering `current_table` (the snapshot line of the table before the
  // undo) for redo.
  std::optional<std::string> Undo(std::string current_table);

  // Redo button and menu item.
  bool CanRedo() const { return !redo_.empty(); }
  std::size_t RedoCount() const { return redo_.size(); }
  // Puts the latest undone step back on the undo list and returns the table to rebuild;
  // nothing when there is nothing to redo.
  std::optional<std::string> Redo();
  // The table changed without a snapshot (making the reference element): what was
  // undone can no longer be redone on top of it.
  void ForgetRedo() { redo_.clear(); }

 private:
  std::vector<std::string> lines_;
  std::vector<RedoStep> redo_;  // newest undone step last
};

}  // namespace ravovev
