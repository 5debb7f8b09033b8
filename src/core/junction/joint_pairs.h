#pragma once
// The joint pair list of the connection analysis: which two connection kinds, read one
// after the other, form a joint, and which gasket that joint needs. Also the gasket texts
// in the language of the user interface and the sort number of an element name.
#include <string>
#include <string_view>
#include <vector>

namespace ravovev {

class MultiLang;

// The gasket translation keys.
inline constexpr const char* kTytonKey = "@Tyton";
inline constexpr const char* kGksKey = "@GKS";
inline constexpr const char* kGksEdelKey = "@GKSEdel";

// Looks up the text `first_kind` followed directly by `second_kind` in the joint pair
// list. Returns nullptr when the text is no joint, "" for a flange joint ("FF", no
// gasket), otherwise the gasket's translation key. The kinds are only concatenated, so
// the look-up sees exactly the joined text ("MST" + "OPPEHD" reads as "MSTOPPEHD").
const char* JointGasketKey(std::string_view first_kind, std::string_view second_kind);

// The text before the first blank: point DNs are compared by their first words.
std::string_view FirstWord(std::string_view text);

// True when two points with these kinds and point DNs are joined, given that their
// coordinate texts are equal: the kinds read in this order are in the joint pair list and
// the first words of the DNs are equal (case-sensitive).
bool JoinsByPairList(std::string_view first_kind, std::string_view first_dn, std::string_view second_kind,
                     std::string_view second_dn);

// The three gasket texts in one language.
struct GasketTexts {
  std::string tyton;
  std::string gks;
  std::string gks_edel;

  // The text of a key returned by JointGasketKey; "" for the flange joint's "".
  const std::string& ForKey(std::string_view key) const;
};

// The gasket texts as the given translation component (the analysis window's table,
// in the language of the main window) translates them.
GasketTexts TranslateGasketTexts(const MultiLang& lists_language);

// The gasket texts of a translation table (lines of key + one text per language) in
// `language` (0 German, 1 English).
GasketTexts GasketTextsOfTable(const std::vector<std::string>& words, int language);

// Sort number of an element name: the 0-based index of the last catalogue line that
// contains the name; 1000 when none does; 1010 when the name contains "PEi".
int SortNumber(std::string_view name, const std::vector<std::string>& catalogue_lines);

inline constexpr int kGasketSortNumber = 1000;
inline constexpr int kPeiSortNumber = 1010;

}  // namespace ravovev
