#pragma once
// The parts of a type row of the element catalogue:
//   keyword;PN;DN label;actuator;0;block base name;group;view letters;point list
// and the two small formats embedded in it, the DN label and the point list.
#include <string>
#include <string_view>
#include <vector>

namespace ravovev {

// Field numbers of a type row (1-based, as GetField counts).
enum TypeRowField : int {
  kTypeRowKeyword = 1,
  kTypeRowPn = 2,
  kTypeRowDn = 3,
  kTypeRowActuator = 4,
  kTypeRowStoredDn = 5,  // "0" on every row that a stored element can find again
  kTypeRowBlock = 6,
  kTypeRowGroup = 7,
  kTypeRowViews = 8,
  kTypeRowPoints = 9,
};

// "typ" for German (language 0), "entyp" for English (any other language).
const char* TypeRowKeyword(int language);

// True when field 1 of line is exactly the type-row keyword of the language
// (switched-off rows "*typ" / "*entyp" never are).
bool IsTypeRowOf(std::string_view line, int language);

// One '/'-separated part of a DN label: the diameter (the text before '(', without
// surrounding blanks) and the remark inside the parentheses, if any.
struct DnLabelPart {
  std::string diameter;
  std::string remark;
  friend bool operator==(const DnLabelPart&, const DnLabelPart&) = default;
};

// '100/100(DA125)' -> {100, ""}, {100, "DA125"}; '80 (DA90)' -> {80, "DA90"}.
std::vector<DnLabelPart> SplitDnLabel(std::string_view label);

// True when one of the first four '|'-separated view letters is "f" (front view).
bool HasFrontView(std::string_view view_letters);

// One entry of a catalogue point list: point number, DN and position in millimetres
// relative to the element's origin (front view, before rotation and mirroring).
struct CataloguePoint {
  int number = 0;
  std::string dn;
  double x = 0;
  double y = 0;
  friend bool operator==(const CataloguePoint&, const CataloguePoint&) = default;
};

// '1/80/150/0|2/80/-150/0' -> two points. Empty pieces are skipped; missing fields
// read as empty text (number 0, position 0). Numbers are read leniently
// (StrToIntMibo / StrToFloatMibo), whose ConversionError passes through.
std::vector<CataloguePoint> ParseCataloguePoints(std::string_view point_list);

}  // namespace ravovev
