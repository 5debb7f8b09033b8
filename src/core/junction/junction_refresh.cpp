/*
 * Places every row of the element table on the drawing: each row's symbol is looked up,
 * transformed to the row's position and placement, measured for its extent, and its connection
 * points are written back into the row's point list. Text already in fields 6 to 8 of the old list
 * is carried over into the fresh one. Once all rows are placed, the connection table is built from
 * the updated rows, and the caller's table is replaced only if every step succeeds.
 */
#include "junction/junction_refresh.h"

#include "junction/connection_kinds.h"
#include "junction/connection_point_list.h"
#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev {

std::string SymbolPointList(const ParsedSymbol& symbol, const PlacementTransform& transform) {
  std::string points;
  int ordinal = 0;
  // Only connection-layer points are numbered, so the ordinals run 1, 2, 3 even when other points
  // are skipped; every entry ends in '|'.
  for (const SymbolPoint& p : symbol.points) {
    if (!IsConnectionLayer(p.layer)) continue;
    const PlanePoint w = transform.Apply(p.x, p.y);
    points += MakeConnectionPointEntry(++ordinal, p.layer, w.x, w.y);
    points += '|';
  }
  return points;
}

namespace {

// True when some entry of a point list has text in its fields 6 to 8 (pipe end, pull
// lock, gasket), which a refresh carries over into the new list.
bool HasCarriedFields(const std::string& points) {
  // Counts the separators within the current entry and is reset by '|'. Any other character after
  // the fifth comma lies in field 6 or later, e.g. "1,A,0,0,x,y" returns true at 'y'.
  int commas = 0;
  for (const char c : points) {
    if (c == '|') {
      commas = 0;
    } else if (c == ',') {
      ++commas;
    } else if (commas >= 5) {
      return true;
    }
  }
  return false;
}

WorldBox PlacedExtent(const ParsedSymbol& symbol, const PlacementTransform& t) {
  WorldBox box;
  for (const SymbolEntity& e : symbol.entities) {
    const PlanePoint a = t.Apply(e.x1, e.y1);
    // A line widens the box by both ends with no margin; any other entity widens it by its radius
    // around its first point.
    if (e.type == SymbolEntity::Type::Line) {
      const PlanePoint b = t.Apply(e.x2, e.y2);
      box.Extend(a.x, a.y, 0);
      box.Extend(b.x, b.y, 0);
    } else {
      box.Extend(a.x, a.y, e.r);
    }
  }
  return box;
}

}  // namespace

ElementPlacement PlaceElementRow(ElementRow& row, const SymbolBlocks& blocks) {
  ElementPlacement e;
  const PlanePoint origin{StrToFloatMibo(GetField(row.position, ',', 1)),
                          StrToFloatMibo(GetField(row.position, ',', 2))};
  e.symbol = blocks.FindSymbol(row.dxf_name);
  std::string fresh;
  if (e.symbol) {
    e.placement = ParsePlacement(row.placement);
    e.transform = PlacementTransform(e.placement, origin);
    e.extent = PlacedExtent(*e.symbol, e.transform);
    fresh = SymbolPointList(*e.symbol, e.transform);
  } else {
    e.transform.origin = origin;
  }
  // The new list's fields 6 to 8 are empty as made; without old text to carry over it is
  // already the stored form (every entry followed by "|").
  if (HasCarriedFields(row.points))
    row.points = NormalizePointList(CarryOverPointFields(CarryOverPointFields(fresh, row.points), row.points));
  else
    row.points = std::move(fresh);
  // A position that is not in whole numbers is recorded in position_error instead of ending the
  // refresh.
  try {
    ReadIntegerPosition(row.position, e.x, e.y);
    e.whole_position = true;
  } catch (const ConversionError& error) {
    e.position_error = error.what();
  }
  return e;
}

void RefreshJunction(ElementTable& table, const SymbolBlocks& blocks, ConnectionTable& conn,
                     RefreshedJunction& refreshed) {
  refreshed.elements.clear();
  refreshed.elements.reserve(table.Size());
  refreshed.failure = nullptr;
  refreshed.rows_complete = false;
  try {
    for (ElementRow& row : table) refreshed.elements.push_back(PlaceElementRow(row, blocks));
    refreshed.rows_complete = true;
    // The table is built in a local and moved into conn only at the end, so a throw leaves the
    // previous table in place, while rows placed before it keep their rewritten point lists.
    ConnectionTable fresh = BuildConnectionTable(table);
    ComputeRealPositions(fresh);
    SetConnectionStates(fresh);
    conn = std::move(fresh);
  } catch (...) {
    refreshed.failure = std::current_exception();
    throw;
  }
}

}  // namespace ravovev
