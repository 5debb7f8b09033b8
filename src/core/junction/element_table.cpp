/*
 * Implements the element table's row mapping, numbering and edits, and the undo snapshot text.
 * Every mutating member raises the revision before it checks its index, so an out-of-range call
 * still counts as a possible change for readers comparing Revision(). Delete and MoveToFront
 * renumber afterwards, which keeps each number equal to its 1-based row position. MakeUndoSnapshot
 * writes the number and seven fields of each row, and ParseUndoSnapshot reads them back into a
 * list of rows that Assign can take.
 */
#include "junction/element_table.h"

#include <algorithm>
#include <string_view>

#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev {

// Each named field returns its member; Realsize, and any enum value outside the named cases, falls
// through the switch to realsize.
std::string& ElementRow::Field(ElementField field) {
  switch (field) {
    case ElementField::Benennung: return name;
    case ElementField::DxfName: return dxf_name;
    case ElementField::DN: return dn;
    case ElementField::Koord: return position;
    case ElementField::Placement: return placement;
    case ElementField::Points: return points;
    case ElementField::Typ: return variant;
    case ElementField::CataloguePoints: return catalogue_points;
    case ElementField::Realsize: break;
  }
  return realsize;
}

// The const overload reuses the mutable mapping through const_cast; it only takes a reference and
// writes nothing. Being a row member, it never touches the table's revision.
const std::string& ElementRow::Field(ElementField field) const {
  return const_cast<ElementRow*>(this)->Field(field);
}

const char* ElementFieldCaption(ElementField field) {
  static constexpr const char* kCaptions[kElementFieldCount] = {
      "Benennung", "DxfName", "DN", "Koord.", "S./D.", "K.punkte", "Typ", "-", "Realsize"};
  // The caption array is indexed by the enum's integer value, so its nine entries must stay in
  // enum order.
  return kCaptions[static_cast<int>(field)];
}

// Numbers that do not parse after trimming are skipped. For example, numbers "1", "x" and " 3 "
// give a largest of 3 and return 4; an empty table returns 1.
int ElementTable::NextNumber() const {
  std::int64_t largest = 0;
  for (const auto& row : rows_) {
    std::int64_t n = 0;
    if (TryParseInt(TrimSpaces(row.number), n)) largest = std::max(largest, n);
  }
  return static_cast<int>(largest + 1);
}

std::size_t ElementTable::Append(ElementRow row) {
  ++revision_;
  // The number is taken before the push, so the new row does not count itself.
  row.number = std::to_string(NextNumber());
  if (row.position.empty()) row.position = "0,0";
  rows_.push_back(std::move(row));
  return rows_.size() - 1;
}

void ElementTable::Delete(std::size_t index) {
  ++revision_;
  if (index >= rows_.size()) return;
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
  Renumber();
}

void ElementTable::MoveToFront(std::size_t index) {
  ++revision_;
  if (index >= rows_.size()) return;
  // Rotating the range [begin, index, index + 1) brings row `index` to the front and shifts the
  // rows before it back by one. For example, index 2 of A,B,C,D gives C,A,B,D.
  std::rotate(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(index),
              rows_.begin() + static_cast<std::ptrdiff_t>(index) + 1);
  Renumber();
}

void ElementTable::Renumber() {
  ++revision_;
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].number = std::to_string(i + 1);
}

void ElementTable::SetPosition(std::size_t index, long long x, long long y) {
  ++revision_;
  if (index < rows_.size()) rows_[index].position = FormatPosition(x, y);
}

void ElementTable::SetPlacement(std::size_t index, const std::string& placement) {
  ++revision_;
  if (index < rows_.size()) rows_[index].placement = placement;
}

std::string FormatPosition(long long x, long long y) { return std::to_string(x) + "," + std::to_string(y); }

std::string MakeUndoSnapshot(const ElementTable& table) {
  std::string line;
  for (const auto& row : table) {
    line += row.number;
    // Each of the seven fields is followed by '#'; catalogue_points and realsize are never
    // written.
    line += kSnapshotFieldSeparator;
    for (const std::string* field : {&row.name, &row.dxf_name, &row.dn, &row.position, &row.placement,
                                     &row.points, &row.variant}) {
      line += *field;
      line += kSnapshotFieldSeparator;
    }
    line += kSnapshotRowSeparator;
  }
  return line;
}

std::vector<ElementRow> ParseUndoSnapshot(const std::string& line) {
  std::vector<ElementRow> rows;
  std::string_view rest(line);
  while (!rest.empty()) {
    const std::size_t cut = rest.find(kSnapshotRowSeparator);
    const std::string_view piece = rest.substr(0, cut);
    // When no row separator is left, the remainder is the last piece and `rest` becomes empty,
    // which ends the loop. Empty pieces come from a leading separator or two adjacent separators.
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    if (piece.empty()) continue;
    // Split the piece once; field 1 is the number, 2..9 are Benennung..'-'.
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
      const std::size_t hash = piece.find(kSnapshotFieldSeparator, start);
      // A trailing '#' yields a final empty field. A written row such as "1#A#B#C#D#E#F#G#"
      // therefore splits into nine fields, the ninth empty.
      fields.emplace_back(piece.substr(start, hash == std::string_view::npos ? std::string_view::npos : hash - start));
      if (hash == std::string_view::npos) break;
      start = hash + 1;
    }
    // Short pieces are padded with empty fields so that fields[8] exists, and extra fields are
    // ignored. Fields 1..8 go to Benennung..'-' in enum order, so '-' receives the empty ninth
    // field.
    fields.resize(std::max<std::size_t>(fields.size(), 9));
    ElementRow row;
    row.number = fields[0];
    for (int f = 0; f < 8; ++f) row.Field(static_cast<ElementField>(f)) = fields[static_cast<std::size_t>(f) + 1];
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace ravovev
