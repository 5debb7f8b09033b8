#pragma once
// Test helpers for the renderers: a symbol library built from a few blocks given in
// the library's text form, and a view of one pixel per millimetre.
#include <map>
#include <string>
#include <vector>

#include "util/separated_text.h"
#include "view/symbol_renderer.h"
#include "view/view_record.h"

namespace ravovev::test {

class FakeSymbolBlocks : public SymbolBlocks {
 public:
  // Lines in library form: a line holding ".DXF" (any case) starts a block.
  explicit FakeSymbolBlocks(const std::vector<std::string>& lines) {
    std::string current;
    for (const auto& line : lines) {
      if (UpperCase(line).find(".DXF") != std::string::npos) current = UpperCase(line);
      if (!current.empty()) blocks_[current].push_back(line);
    }
  }
  std::optional<std::span<const std::string>> FindBlockLines(std::string_view name) const override {
    const auto it = blocks_.find(UpperCase(name));
    if (name.empty() || it == blocks_.end()) return std::nullopt;
    return std::span<const std::string>(it->second);
  }

 private:
  std::map<std::string, std::vector<std::string>> blocks_;
};

// One pixel per millimetre, world -1000..1000 in both axes: the screen point of the
// world point (x, y) is (trunc(x + 1000.5), trunc(1000.5 - y)) for the points used here.
inline ViewRecord UnitView() {
  ViewRecord v;
  v.scaleX = v.scaleY = 1;
  v.xmin = v.ymin = -1000;
  v.xmax = v.ymax = 1000;
  return v;
}

inline ScreenPoint Px(int x, int y) { return {x + 1000, 1000 - y}; }

}  // namespace ravovev::test
