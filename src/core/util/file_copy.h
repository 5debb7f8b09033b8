#pragma once
#include <string>

namespace ravovev {

// Copies source over destination: the system copy first, then a byte-for-byte copy.
// The copy is writable afterwards even when the source was read-only. False when the
// source is missing (an existing destination then stays untouched) or nothing could
// be written. Never raises.
bool CopyFileSafe(const std::string& source, const std::string& destination);

}  // namespace ravovev
