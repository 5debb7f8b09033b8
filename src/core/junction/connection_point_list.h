#pragma once
// The connection point list of an element ("K.punkte"): one entry per connection point,
// each followed by "|"; an entry is eight ","-separated fields
// ordinal,kind,x,y,point DN,pipe end,pull lock,gasket.
#include <string>
#include <string_view>
#include <vector>

#include "util/separated_text.h"

namespace ravovev {

// The entry for a connection point at world (x, y) found on `layer`: the coordinates
// rounded to whole millimetres (ties to even), kind and DN from the layer, the last
// three fields empty.
std::string MakeConnectionPointEntry(int ordinal, std::string_view layer, double x, double y);

// Fields 6, 7 and 8 of every "|"-separated piece of `fresh` (the empty piece after the
// last "|" included) taken from the piece with the same number in `previous`; empty
// where `previous` has no such field. Empty pieces stay empty.
std::string CarryOverPointFields(const std::string& fresh, const std::string& previous);

// The list as stored in a row: the empty pieces dropped, every kept piece followed by "|".
std::string NormalizePointList(const std::string& text);

// The non-empty pieces of a list, split into their fields (missing fields empty).
std::vector<std::vector<std::string>> SplitPointList(std::string_view text);


}  // namespace ravovev
