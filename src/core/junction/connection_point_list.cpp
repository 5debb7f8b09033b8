/*
 * Builds, carries over, normalises and splits an element's connection point list. A fresh entry
 * has empty fields 6 to 8, which CarryOverPointFields refills from the stored list.
 */
#include "junction/connection_point_list.h"

#include <algorithm>

#include "junction/connection_kinds.h"
#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev {

std::string MakeConnectionPointEntry(int ordinal, std::string_view layer, double x, double y) {
  // Ordinal 2 at (10.4, 20.6) on "NURO-MUFFE-DN100" gives "2,M,10,21,100,,,"; the trailing commas
  // make eight fields.
  return std::to_string(ordinal) + "," + ConnectionKindOfLayer(layer) + "," + FormatFixed0(x) + "," +
         FormatFixed0(y) + "," + PointDnOfLayer(layer) + ",,,";
}

std::string CarryOverPointFields(const std::string& fresh, const std::string& previous) {
  const std::vector<std::string_view> old_pieces = SplitPieces(previous, '|');
  const std::vector<std::string_view> pieces = SplitPieces(fresh, '|');
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    std::string piece(pieces[i]);
    const std::string_view old = i < old_pieces.size() ? old_pieces[i] : std::string_view();
    // Fields are carried by piece position, not by point: piece i takes fields 6 to 8 of old piece
    // i, or empty ones when that piece lacks them.
    for (int f = 6; f <= 8; ++f) SetField(piece, ',', f, GetField(old, ',', f));
    if (i > 0) out += '|';
    out += piece;
  }
  return out;
}

std::string NormalizePointList(const std::string& text) {
  std::string out;
  for (std::string_view piece : SplitPieces(text, '|')) {
    if (piece.empty()) continue;
    out += piece;
    out += '|';
  }
  return out;
}

std::vector<std::vector<std::string>> SplitPointList(std::string_view text) {
  std::vector<std::vector<std::string>> entries;
  for (std::string_view piece : SplitPieces(text, '|')) {
    if (piece.empty()) continue;
    std::vector<std::string> fields;
    for (std::string_view f : SplitPieces(piece, ',')) fields.emplace_back(f);
    // Pads to eight fields and never truncates, so f[7] and Field(entry, 8) are always in range.
    fields.resize(std::max<std::size_t>(fields.size(), 8));
    entries.push_back(std::move(fields));
  }
  return entries;
}

}  // namespace ravovev
