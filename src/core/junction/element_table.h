#pragma once
// The element table: the model of the junction being edited, one row per placed
// element. Every value is text, numbers are decimal text; the element number always
// equals the row's 1-based position.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ravovev {

// The nine text fields of a row, in column order (index 0..8).
enum class ElementField {
  Benennung = 0,  // element name: the product-tree node text, key to the definition
  DxfName,        // symbol name: block base name + view letter + ".dxf"
  DN,             // DN text of the type row, "100(DA125)", "150/150(DA180)"
  Koord,          // position "x,y" in whole world millimetres
  Placement,      // "S./D.": yscale|angle|xscale
  Points,         // "K.punkte": connection point list, empty until drawn
  Typ,            // variant text, empty when the element had no variant choice
  CataloguePoints,  // "-": the catalogue's own connection point list
  Realsize,       // always empty
};
inline constexpr int kElementFieldCount = 9;

struct ElementRow {
  std::string number;  // caption "Nr.": decimal element number
  std::string name;              // Benennung
  std::string dxf_name;          // DxfName
  std::string dn;                // DN
  std::string position;          // Koord.
  std::string placement;         // S./D.
  std::string points;            // K.punkte
  std::string variant;           // Typ
  std::string catalogue_points;  // -
  std::string realsize;          // Realsize

  std::string& Field(ElementField field);
  const std::string& Field(ElementField field) const;
  friend bool operator==(const ElementRow&, const ElementRow&) = default;
};

// Column captions (German) in field order: "Benennung", "DxfName", "DN", "Koord.",
// "S./D.", "K.punkte", "Typ", "-", "Realsize".
const char* ElementFieldCaption(ElementField field);

class ElementTable {
 public:
  std::size_t Size() const { return rows_.size(); }
  bool Empty() const { return rows_.empty(); }
  ElementRow& operator[](std::size_t index) {
    ++revision_;
    return rows_[index];
  }
  const ElementRow& operator[](std::size_t index) const { return rows_[index]; }
  const std::vector<ElementRow>& Rows() const { return rows_; }
  auto begin() {
    ++revision_;
    return rows_.begin();
  }
  auto end() { return rows_.end(); }
  // Grows with every access that may change the rows (each mutating call and each
  // non-const access to a row), so a reader can tell whether its derived data may be
  // out of date; it never grows from const access.
  std::uint64_t Revision() const { return revision_; }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

  // The number the next inserted element gets: the largest number + 1, 1 when empty.
  int NextNumber() const;
  // Appends the row at the end with NextNumber(); returns its index. A row without a
  // position starts at "0,0".
  std::size_t Append(ElementRow row);
  // Removes row `index` and renumbers all rows 1..n. Out of range does nothing.
  void Delete(std::size_t index);
  // Moves row `index` to the front (the reference element) and renumbers 1..n.
  void MoveToFront(std::size_t index);
  // Writes every row's number as its 1-based position.
  void Renumber();
  void Clear() {
    ++revision_;
    rows_.clear();
  }
  // Replaces all rows as they are (undo restore, loading); numbers are kept.
  void Assign(std::vector<ElementRow> rows) {
    ++revision_;
    rows_ = std::move(rows);
  }

  void SetPosition(std::size_t index, long long x, long long y);
  void SetPlacement(std::size_t index, const std::string& placement);

 private:
  std::vector<ElementRow> rows_;
  std::uint64_t revision_ = 0;
};

// "x,y" of whole millimetres.
std::string FormatPosition(long long x, long long y);

// One text line holding the whole table: per row number "#", then Benennung, DxfName,
// DN, Koord., S./D., K.punkte and Typ each followed by "#", then the byte 0xF7.
std::string MakeUndoSnapshot(const ElementTable& table);
// The rows of a snapshot line. Pieces between 0xF7 bytes that are empty are skipped;
// "#" field 1 is the number and fields 2..9 fill Benennung..'-', so '-' and
// Realsize come back empty.
std::vector<ElementRow> ParseUndoSnapshot(const std::string& line);

// The separator bytes of the snapshot line.
inline constexpr char kSnapshotFieldSeparator = '#';
inline constexpr char kSnapshotRowSeparator = '\xF7';

}  // namespace ravovev
