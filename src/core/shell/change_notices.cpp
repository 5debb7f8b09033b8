/*
 * Finds changes by fingerprint rather than by notification. Each watched aspect has a source that
 * feeds its current state into a Digest, and Take recomputes every digest. Take reports an aspect
 * whose digest differs from the one last taken, or one not taken since Watch, and counts a
 * revision for it. Callers poll with Take. ToString names the aspects of a set.
 */
#include "shell/change_notices.h"

#include <cstring>

namespace ravovev {

std::string ToString(const ChangeSet& set) {
  // The names are indexed by Aspect value, so their order must follow the enum.
  static const char* const kNames[kAspectCount] = {"Window", "Junctions", "Elements", "Selection",
                                                   "Display", "View", "Tree"};
  std::string text;
  for (int i = 0; i < kAspectCount; ++i) {
    if (!set.Has(static_cast<Aspect>(i))) continue;
    if (!text.empty()) text += '|';
    text += kNames[i];
  }
  // For example, a set holding Elements and View reads "Elements|View".
  return text.empty() ? "none" : text;
}

Digest& Digest::Add(std::string_view bytes) {
  for (unsigned char c : bytes) {
    hash_ ^= c;
    // Each byte is xored in and then multiplied by the 64-bit FNV prime, in the manner of FNV-1a.
    hash_ *= 1099511628211ull;
  }
  // The length ends the field, so "ab"+"c" and "a"+"bc" differ.
  return Add(static_cast<std::int64_t>(bytes.size()));
}

Digest& Digest::Add(std::int64_t value) {
  for (int i = 0; i < 8; ++i) {
    // Bytes are taken from lowest to highest, so the digest does not depend on the machine's byte
    // order.
    hash_ ^= static_cast<std::uint8_t>(value >> (8 * i));
    hash_ *= 1099511628211ull;
  }
  return *this;
}

Digest& Digest::Add(double value) {
  std::int64_t bits = 0;
  // The bit pattern is hashed, so 0.0 and -0.0 differ.
  std::memcpy(&bits, &value, sizeof bits);
  return Add(bits);
}

void ChangeNotices::Watch(Aspect aspect, Source source) {
  sources_[Index(aspect)] = std::move(source);
  // Clearing seen_ makes the next Take report this aspect as changed.
  seen_[Index(aspect)] = false;
}

ChangeSet ChangeNotices::Take() {
  ChangeSet changed;
  for (int i = 0; i < kAspectCount; ++i) {
    if (!sources_[i]) continue;
    Digest digest;
    sources_[i](digest);
    if (seen_[i] && digest.Value() == digests_[i]) continue;
    seen_[i] = true;
    digests_[i] = digest.Value();
    ++revisions_[i];
    changed.Add(static_cast<Aspect>(i));
  }
  return changed;
}

}  // namespace ravovev
