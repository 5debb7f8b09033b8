// The project line readers on their own: header, junction list, junction state and
// element records of every line, the round trip of a formatted junction line, the
// check that runs before a project is opened, and the UTF-8 detection of the file text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "junction/placement.h"
#include "shell/project_lines.h"
#include "util/codepage.h"
#include "util/numbers.h"
#include "util/separated_text.h"

using namespace ravovev;

namespace {

// Lines the check lets through load without a conversion error and hold usable angles
// only; a refused line is named by its number and junction name.
void CheckBeforeOpening(const std::vector<std::string>& lines) {
  try {
    CheckProjectLines(lines);
  } catch (const ProjectLineError& e) {
    const LineFault& fault = e.Fault();
    if (fault.line < 2 || fault.line > lines.size()) std::abort();
    if (fault.junction != GetField(lines[fault.line - 1], '#', 1)) std::abort();
    return;
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    ParseJunctionState(lines[i]);  // must not raise
    for (const std::string& record : JunctionRecords(lines[i])) {
      const int angle = ParsePlacement(GetField(record, ';', 5)).angle;
      if (!IsUsableAngle(angle)) std::abort();
    }
  }
}

// Text taken for UTF-8 converts back to exactly the bytes it came from.
void Utf8Detection(const std::string& text) {
  const std::optional<std::string> converted = ConvertedFromUtf8(text);
  if (!converted) return;
  const std::string original = text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text;
  if (Cp1252ToUtf8(*converted) != original) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::InputText(data, size);
  Utf8Detection(text);
  const std::vector<std::string> lines = fuzz::InputLines(text);
  if (lines.empty()) return 0;
  CheckBeforeOpening(lines);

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
