#pragma once
// Completeness of a junction, read from its analysed point list: every joint with a
// gasket, every flange (joined or open), every open tav end, every point carrying a
// gasket entry and the spigot of an open PE-HD pull lock count as finished; an open
// socket or spigot leaves the junction incomplete.
#include <string>

#include "grid/string_grid.h"

namespace ravovev {

// The value doubles as the image index of the junction's icon in the junction list.
inline constexpr int kIncompleteJunction = 1;

// 1 when the junction is incomplete (also when its element table is empty); otherwise
// 0 or a negative number. `stgPunkten` is the point list of the current analysis;
// `pull_lock_name` the translation of "@NuroStopPE-HD" in the active language.
int CheckCompleteness(const StringGrid& stgPunkten, bool element_table_empty, const std::string& pull_lock_name);

}  // namespace ravovev
