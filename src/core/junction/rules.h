#pragma once
// The plumbing rules checked after an element has been fixed: an unjoined PE-HD pull
// lock (or PE-HD pipe end) of outside diameter DA125 or DA180 needs an SM piece, and the
// socket/spigot gate valve whose socket takes a PE-HD pipe gets its pull lock inserted.
#include <string>

#include "grid/string_grid.h"

namespace ravovev {

// The message key for an element of DN text `dn` that has no joint: "@SMDA125" when
// the DN's first blank-separated word contains "DA125", "@SMDA180" for "DA180",
// otherwise empty.
std::string SmPieceMessageKey(const std::string& dn);

// True when the point list holds a joint of element `number` (on either side).
bool HasJoint(const StringGrid& stgPunkten, int number);

// The gate valve DNs whose socket takes a PE-HD pull lock: "100/100(DA125)" and
// "150/150(DA180)" exactly.
bool TakesPullLock(const std::string& dn);

// The pull lock's DN for such a valve: the second "/"-separated part ("100(DA125)").
std::string PullLockDn(const std::string& valve_dn);

}  // namespace ravovev
