#pragma once
// Connection kinds and point DNs, both read from the layer name of a symbol's point
// entity ("NURO-MUFFE-DN100"), and the rule of which kinds can be joined.
#include <string>
#include <string_view>

namespace ravovev {

// True when the layer's part before the first "-", upper-cased, is "NURO".
bool IsConnectionLayer(std::string_view layer);

// "M", "S", "F", "C", "G", "P", "H", "STOPPEHD", "B", "STOPPVC", "STOPGUSS", or "E"
// when the lower-cased name holds none of the words; a later word overrides an earlier
// one ("stoppehd" holds "pehd" and ends as "STOPPEHD").
std::string ConnectionKindOfLayer(std::string_view layer);

// The third "-"-separated part of the layer from its third character on, at most 50
// characters: "NURO-MUFFE-DN100(DA125)" gives "100(DA125)".
std::string PointDnOfLayer(std::string_view layer);

// Snap compatibility: the upper-cased DNs are equal and the unordered pair of kinds is
// M–S, F–F, M–P, M–G, M–STOPPEHD, M–STOPPVC, M–STOPGUSS, B–G or G–G. Kinds compare
// as given (the connection point table holds them upper-cased).
bool SnapCompatible(std::string_view kind_a, std::string_view dn_a, std::string_view kind_b,
                    std::string_view dn_b);

}  // namespace ravovev
