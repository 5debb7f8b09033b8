// The undo snapshot line and the connection point lists stored in element rows: parse
// the input, write the rows again and parse that, which must give the same rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "catalogue/type_row.h"
#include "fuzz_support.h"
#include "junction/connection_point_list.h"
#include "junction/element_table.h"
#include "util/numbers.h"

using namespace ravovev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::InputText(data, size);
  std::vector<ElementRow> rows = ParseUndoSnapshot(text);

  ElementTable table;
  table.Assign(rows);
  const std::string snapshot = MakeUndoSnapshot(table);
  const std::vector<ElementRow> again = ParseUndoSnapshot(snapshot);
  // The snapshot keeps number and the seven edited fields; rows whose texts hold a
  // separator byte cannot survive and are left out of the comparison.
  bool plain = true;
  for (const ElementRow& row : rows)
    for (const std::string* field : {&row.number, &row.name, &row.dxf_name, &row.dn, &row.position, &row.placement,
                                     &row.points, &row.variant})
      plain = plain && field->find(kSnapshotFieldSeparator) == std::string::npos &&
              field->find(kSnapshotRowSeparator) == std::string::npos;
  if (plain) {
    if (again.size() != rows.size()) std::abort();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      ElementRow expected = rows[i];
      expected.catalogue_points.clear();
      expected.realsize.clear();
      if (again[i] != expected) std::abort();
    }
  }

  for (const ElementRow& row : rows) {
    const std::string normal = NormalizePointList(row.points);
    if (NormalizePointList(normal) != normal) std::abort();  // normalising twice changes nothing
    if (SplitPointList(normal).size() != SplitPointList(row.points).size()) std::abort();
    CarryOverPointFields(row.points, row.catalogue_points);
    try {
      ParseCataloguePoints(row.points);
    } catch (const ConversionError&) {
    }
  }
  CarryOverPointFields(text, text);
  return 0;
}
