#pragma once
// Change notices: what a window shows, in parts it can refresh on their own, each with
// a revision counter.
//
// How a window uses it: after forwarding any event to the core (a command, a mouse
// press or release, a key, a timer expiry) it calls Application::TakeChanges() and
// refreshes exactly the parts in the returned set; or it keeps the Revision(aspect) it
// last mirrored and compares. Nothing needs to be rebuilt when the set is empty.
//
// The core finds the changes by comparing a digest of each part's visible state with
// the digest it saw at the previous call. So no path that changes the state — command,
// mouse, key, the automatic pull lock's timer — can forget to report it, and a command
// that changes a part and puts it back (the project-wide outputs) reports nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ravovev {

enum class Aspect {
  Window,     // caption, start page, enabled states, undo and redo buttons, rotation bar
  Junctions,  // the junction list: names, icons, selected entry, enabled
  Elements,   // the element table and its selected row
  Selection,  // the selection panel's lists, insert button, preview, tree selection
  Display,    // the display toggles and the element number size
  View,       // the drawing's view, scale and coordinates labels, scroll bars
  Tree,       // the product tree's nodes (rebuilt on a language switch)
};
inline constexpr int kAspectCount = 7;

// A set of aspects.
class ChangeSet {
 public:
  ChangeSet() = default;
  ChangeSet(std::initializer_list<Aspect> aspects) {
    for (Aspect a : aspects) Add(a);
  }
  // Every aspect: what a window mirrors when it builds its controls.
  static ChangeSet All() {
    ChangeSet all;
    all.bits_ = (1u << kAspectCount) - 1;
    return all;
  }
  void Add(Aspect a) { bits_ |= Bit(a); }
  ChangeSet& operator|=(const ChangeSet& other) {
    bits_ |= other.bits_;
    return *this;
  }
  bool Has(Aspect a) const { return (bits_ & Bit(a)) != 0; }
  bool Empty() const { return bits_ == 0; }
  friend bool operator==(const ChangeSet&, const ChangeSet&) = default;

 private:
  static unsigned Bit(Aspect a) { return 1u << static_cast<int>(a); }
  unsigned bits_ = 0;
};

// "Window|Elements" (for test messages and logs).
std::string ToString(const ChangeSet& set);

// An incremental FNV-1a digest of the values that make up an aspect.
class Digest {
 public:
  Digest& Add(std::string_view bytes);
  Digest& Add(std::int64_t value);
  Digest& Add(double value);
  Digest& Add(bool value) { return Add(static_cast<std::int64_t>(value)); }
  Digest& Add(int value) { return Add(static_cast<std::int64_t>(value)); }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

class ChangeNotices {
 public:
  using Source = std::function<void(Digest&)>;

  // `source` adds the aspect's visible state to a digest.
  void Watch(Aspect aspect, Source source);
  // The aspects whose state differs from the previous call (the first call after a
  // Watch reports that aspect); their revisions go up by one.
  ChangeSet Take();
  // How often the aspect was reported changed so far.
  std::uint64_t Revision(Aspect aspect) const { return revisions_[Index(aspect)]; }

 private:
  static std::size_t Index(Aspect a) { return static_cast<std::size_t>(a); }
  std::array<Source, kAspectCount> sources_;
  std::array<std::uint64_t, kAspectCount> digests_{};
  std::array<bool, kAspectCount> seen_{};
  std::array<std::uint64_t, kAspectCount> revisions_{};
};

}  // namespace ravovev
