/*
 * Reads a point's connection kind and DN from its layer name and decides which kind pairs may
 * snap; the point entries use the first two and the joint states use SnapCompatible.
 */
#include "junction/connection_kinds.h"

#include <utility>

#include "util/separated_text.h"

namespace ravovev {

bool IsConnectionLayer(std::string_view layer) { return UpperCase(GetField(layer, '-', 1)) == "NURO"; }

std::string ConnectionKindOfLayer(std::string_view layer) {
  static constexpr std::pair<const char*, const char*> kWords[] = {
      {"muffe", "M"}, {"spitz", "S"}, {"flansch", "F"},          {"tav", "C"},
      {"guss", "G"},  {"pvc", "P"},   {"pehd", "H"},             {"stoppehd", "STOPPEHD"},
      {"beide", "B"}, {"stoppvc", "STOPPVC"}, {"stopguss", "STOPGUSS"},
  };
  const std::string lower = LowerCase(layer);
  std::string kind = "E";
  for (const auto& [word, code] : kWords) {
    // There is no break: every word is tested and the last match wins, so "stoppvc" contains "pvc"
    // but ends as "STOPPVC".
    if (lower.find(word) != std::string::npos) kind = code;
  }
  return kind;
}

std::string PointDnOfLayer(std::string_view layer) {
  const std::string part = GetField(layer, '-', 3);
  // A part of two characters or fewer, such as "DN", yields an empty DN.
  if (part.size() <= 2) return {};
  return part.substr(2, 50);
}

bool SnapCompatible(std::string_view kind_a, std::string_view dn_a, std::string_view kind_b,
                    std::string_view dn_b) {
  // The DNs are compared first and ignore case, so "100a" matches "100A".
  if (UpperCase(dn_a) != UpperCase(dn_b)) return false;
  static constexpr std::pair<std::string_view, std::string_view> kPairs[] = {
      {"M", "S"},        {"F", "F"},       {"M", "P"}, {"M", "G"}, {"M", "STOPPEHD"},
      {"M", "STOPPVC"},  {"M", "STOPGUSS"}, {"B", "G"}, {"G", "G"},
  };
  for (const auto& [a, b] : kPairs) {
    if ((kind_a == a && kind_b == b) || (kind_a == b && kind_b == a)) return true;
  }
  return false;
}

}  // namespace ravovev
