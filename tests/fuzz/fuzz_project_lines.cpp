// The project line readers on their own: header, junction list, junction state and
// element records of every line, and the round trip of a formatted junction line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "shell/project_lines.h"
#include "util/numbers.h"

using namespace ravovev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines = fuzz::InputLines(fuzz::InputText(data, size));
  if (lines.empty()) return 0;

  ParseHeaderData(lines[0]);
  try {
    ParseHeaderLanguage(lines[0]);
  } catch (const ConversionError&) {
  }
  try {
    ReadJunctionList(lines);
  } catch (const ConversionError&) {
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    JunctionViewState state;
    try {
      state = ParseJunctionState(lines[i]);
    } catch (const ConversionError&) {
      continue;  // a state part that is no number
    }
    const std::vector<std::string> records = JunctionRecords(lines[i]);
    for (const std::string& record : records)
      if (record.empty()) std::abort();  // only non-empty records are returned

    // A line written from what was read gives the same records and state back,
    // as long as the name and records are storable.
    std::string name = lines[i].substr(0, lines[i].find('#'));
    bool storable = IsStorableName(name);
    for (const std::string& record : records) storable = storable && record.find('#') == std::string::npos;
    if (!storable) continue;
    const std::string again = FormatJunctionLine(name, state, records);
    if (JunctionRecords(again) != records) std::abort();
    const JunctionViewState state_again = ParseJunctionState(again);
    if (state_again.completeness != state.completeness || state_again.points_shown != state.points_shown ||
        state_again.number_height != state.number_height)
      std::abort();
  }
  return 0;
}
