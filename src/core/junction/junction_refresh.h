#pragma once
// The refresh of a junction's derived data: from the element table and the parsed
// symbol blocks it works out every element's placement and world extent, its
// connection point list (`K.punkte`), the connection point table with its real
// positions and connection states. Every command that changes the element table runs
// it once; the renderers then only read its results, so a repaint never changes the
// model and reads no text.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/symbol_blocks.h"
#include "junction/connection_table.h"
#include "junction/element_table.h"
#include "junction/placement.h"

namespace ravovev {

// World extent of drawn geometry: what ExtendBounds would be widened by.
struct WorldBox {
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool set = false;
  void Extend(double x, double y, double r) {
    if (!set) {
      minX = x - r, maxX = x + r, minY = y - r, maxY = y + r;
      set = true;
      return;
    }
    if (x - r < minX) minX = x - r;
    if (x + r > maxX) maxX = x + r;
    if (y - r < minY) minY = y - r;
    if (y + r > maxY) maxY = y + r;
  }
};

// One element row as numbers: where its symbol goes and what it covers.
struct ElementPlacement {
  Placement placement;                    // S./D. as the symbol renderer reads it
  PlacementTransform transform;           // with Koord. read leniently as decimals
  const ParsedSymbol* symbol = nullptr;   // null: DxfName names no block
  bool whole_position = false;            // Koord. holds two whole numbers
  std::int64_t x = 0, y = 0;              // ... namely these
  std::string position_error;             // otherwise the conversion error's message
  WorldBox extent;                        // the symbol's lines, arcs and circles placed
};

// The refreshed tables of one junction, besides the connection point table itself.
struct RefreshedJunction {
  // One per element row, in table order; fewer when a row could not be read (`failure`).
  std::vector<ElementPlacement> elements;
  // What ended the last refresh early, null when it ran through: a row that could not be
  // read (then `elements` stops before it), or a position that is no pair of whole
  // numbers while the connection point table was rebuilt (which then keeps what it held).
  std::exception_ptr failure;
  bool rows_complete = true;  // false: the failure came from row elements.size()
};

// The placed connection points of `symbol` as a point list: one entry per point on a
// connection layer, ordinals from 1, coordinates rounded (ties to even), each entry
// followed by "|"; the last three fields empty.
std::string SymbolPointList(const ParsedSymbol& symbol, const PlacementTransform& transform);

// The placement, extent and connection point list of one element row; the row's point
// list takes the new points, keeping fields 6 to 8 of its old entries by ordinal.
ElementPlacement PlaceElementRow(ElementRow& row, const SymbolBlocks& blocks);

// Refreshes every row and rebuilds `conn` with real positions and states. A failure
// (ConversionError) is recorded in `refreshed` and raised again.
void RefreshJunction(ElementTable& table, const SymbolBlocks& blocks, ConnectionTable& conn,
                     RefreshedJunction& refreshed);

// The junction's element table, its connection point table and its refreshed tables
// together: commands refresh through it, renderers read through it.
class JunctionRefresher {
 public:
  JunctionRefresher(ElementTable& table, const SymbolBlocks& blocks, ConnectionTable& conn)
      : table_(table), blocks_(blocks), conn_(conn) {}
  // Brings the derived data up to date with the element table (see RefreshJunction).
  void Refresh() {
    RefreshJunction(table_, blocks_, conn_, refreshed_);
    refreshed_revision_ = table_.Revision();
  }
  // The element table may have changed since the last refresh.
  bool Stale() const { return table_.Revision() != refreshed_revision_; }

  const ElementTable& Table() const { return table_; }
  const ConnectionTable& Conn() const { return conn_; }
  const RefreshedJunction& Refreshed() const { return refreshed_; }
  const SymbolBlocks& Blocks() const { return blocks_; }

 private:
  ElementTable& table_;
  const SymbolBlocks& blocks_;
  ConnectionTable& conn_;
  RefreshedJunction refreshed_;
  std::uint64_t refreshed_revision_ = ~std::uint64_t{0};
};

}  // namespace ravovev
