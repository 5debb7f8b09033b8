/*
 * Splits catalogue type rows and their embedded formats: it recognises the language's type-row
 * keyword, breaks DN labels into diameters and remarks, checks view letters for the front view and
 * reads '|'-separated point lists.
 */
#include "catalogue/type_row.h"

#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev {

namespace {

// Keeps empty pieces: "a||b" gives "a", "", "b", and a trailing separator gives an empty last
// piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace

const char* TypeRowKeyword(int language) { return language == 0 ? "typ" : "entyp"; }

bool IsTypeRowOf(std::string_view line, int language) {
  return GetField(line, ';', kTypeRowKeyword) == TypeRowKeyword(language);
}

std::vector<DnLabelPart> SplitDnLabel(std::string_view label) {
  std::vector<DnLabelPart> parts;
  if (label.empty()) return parts;
  for (std::string_view piece : Split(label, '/')) {
    DnLabelPart part;
    part.diameter = TrimSpaces(GetField(piece, '(', 1));
    std::size_t open = piece.find('(');
    if (open != std::string_view::npos) {
      std::string_view rest = piece.substr(open + 1);
      // Without a closing ')' the remark runs to the end of the piece.
      part.remark = std::string(rest.substr(0, rest.find(')')));
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

bool HasFrontView(std::string_view view_letters) {
  // Only fields 1 to 4 count; an "f" in a fifth field is ignored.
  for (int i = 1; i <= 4; ++i)
    if (GetField(view_letters, '|', i) == "f") return true;
  return false;
}

std::vector<CataloguePoint> ParseCataloguePoints(std::string_view point_list) {
  std::vector<CataloguePoint> points;
  if (point_list.empty()) return points;
  for (std::string_view piece : Split(point_list, '|')) {
    // Skips the empty piece left by "||" or a trailing '|'.
    if (piece.empty()) continue;
    CataloguePoint point;
    point.number = StrToIntMibo(GetField(piece, '/', 1));
    point.dn = GetField(piece, '/', 2);
    point.x = StrToFloatMibo(GetField(piece, '/', 3));
    point.y = StrToFloatMibo(GetField(piece, '/', 4));
    points.push_back(std::move(point));
  }
  return points;
}

}  // namespace ravovev
