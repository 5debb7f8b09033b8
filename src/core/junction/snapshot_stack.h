#pragma once
// The undo list as the junction editor sees it: snapshot lines of the whole element
// table, oldest first. The main window owns the list (it also empties it on opening,
// switching and saving); the editor pushes and undoes through this interface.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ravovev {

class SnapshotStack {
 public:
  virtual ~SnapshotStack() = default;
  virtual void Push(std::string snapshot) = 0;
  virtual std::size_t Count() const = 0;
  // With two or more snapshots: drops the newest and returns the one now newest.
  virtual std::optional<std::string> Undo() = 0;
};

// A snapshot stack held in a plain list.
class SnapshotLines : public SnapshotStack {
 public:
  void Push(std::string snapshot) override { lines_.push_back(std::move(snapshot)); }
  std::size_t Count() const override { return lines_.size(); }
  std::optional<std::string> Undo() override {
    if (lines_.size() < 2) return std::nullopt;
    lines_.pop_back();
    return lines_.back();
  }
  void Clear() { lines_.clear(); }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace ravovev
