// Draws every block of a symbol library made from the input on the recording canvas,
// under the placements the program produces (mirroring and turns) and a few it reads
// back from damaged projects. The first input line is used as the placement text and
// as the previous point list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "catalogue/symbol_library.h"
#include "fuzz_support.h"
#include "junction/connection_point_list.h"
#include "util/numbers.h"
#include "view/library_symbol_blocks.h"
#include "view/recording_canvas.h"
#include "view/symbol_renderer.h"

using namespace ravovev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines = fuzz::InputLines(fuzz::InputText(data, size));
  if (lines.empty()) return 0;
  const std::string first = lines.front();
  const SymbolLibrary library(std::move(lines));
  const LibrarySymbolBlocks blocks(library);

  RecordingCanvas canvas(1000, 700);
  ViewRecord view;
  view.scaleX = view.scaleY = 0.5;
  view.xmin = view.ymin = -1000;
  view.xmax = view.ymax = 1000;
  DrawingState state;
  state.target = &canvas;
  state.view = &view;
  Pen pen;

  const std::string placements[] = {"1|0|1", "-1|90|1", "1|270|-1", "-1|45|-1", first};
  std::size_t drawn = 0;
  for (const BlockIndexEntry& entry : library.BlockIndex()) {
    if (++drawn > 16) break;
    for (const std::string& placement : placements) {
      try {
        DrawSymbol(state, blocks, entry.name, {250, -125, 0}, placement, pen, drawn % 2 == 0, first);
      } catch (const ConversionError&) {
        continue;  // a coordinate or placement that is no number
      } catch (const ViewOverflow&) {
        continue;  // a coordinate beyond the pixel range of the view
      }
      // The point text is a well-formed list: every entry followed by '|'.
      const std::string& points = state.symbol_point_text;
      if (!points.empty() && points.back() != '|') std::abort();
      SplitPointList(points);
      NormalizePointList(points);
      CarryOverPointFields(points, first);
    }
    canvas.ClearRecords();
  }
  // A name that is not there draws nothing and leaves the point text empty. The input
  // may define a block of that very name (names compare in upper case), so the check
  // runs only when the library really lacks it.
  const char* const missing = "no such block.dxf";
  if (library.FindBlock(missing)) return 0;
  const std::size_t before = canvas.Records().size();
  DrawSymbol(state, blocks, missing, {0, 0, 0}, "1|0|1", pen, false, "");
  if (canvas.Records().size() != before || !state.symbol_point_text.empty()) std::abort();
  return 0;
}
