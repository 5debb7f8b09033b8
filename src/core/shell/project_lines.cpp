#include "shell/project_lines.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "util/numbers.h"
#include "util/separated_text.h"
#include "util/text_file.h"

namespace ravovev {

std::string FormatHeader(const ProjectData& data, int language) {
  return data.name + "#" + data.designation + "#" + data.date + "#" + data.author + "#0#0#" +
         std::to_string(language);
}

ProjectData ParseHeaderData(const std::string& header) {
  return {GetField(header, '#', 1), GetField(header, '#', 2), GetField(header, '#', 3), GetField(header, '#', 4)};
}

int ParseHeaderLanguage(const std::string& header) { return StrToIntMibo(GetField(header, '#', 7)); }

std::string FormatJunctionLine(const std::string& name, const JunctionViewState& state,
                               const std::vector<std::string>& records) {
  std::string line = name + "#" + std::to_string(state.completeness) + ">" + (state.points_shown ? "1" : "0") +
                     ">" + std::to_string(state.number_height) + "#";
  for (const auto& record : records) {
    line += record;
    line += '#';
  }
  return line;
}

JunctionViewState ParseJunctionState(const std::string& line) {
  std::string field = GetField(line, '#', 2);
  JunctionViewState state;
  state.completeness = StrToIntMibo(GetField(field, '>', 1));
  state.points_shown = StrToIntMibo(GetField(field, '>', 2)) == 1;
  state.number_height = StrToIntMibo(GetField(field, '>', 3));
  return state;
}

std::vector<std::string> JunctionRecords(const std::string& line) {
  // One walk over the line: reading field after field with GetField would rescan the
  // line from its start each time, quadratic in the elements of the junction.
  std::vector<std::string> records;
  std::string_view rest(line);
  for (int field = 1;; ++field) {
    const std::size_t end = rest.find('#');
    const std::string_view piece = rest.substr(0, end);
    if (field >= 3 && !piece.empty()) records.emplace_back(piece);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return records;
}

std::vector<JunctionEntry> ReadJunctionList(const std::vector<std::string>& lines) {
  std::vector<JunctionEntry> entries;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    if (lines[k].empty()) continue;
    std::string icon_text = GetField(GetField(lines[k], '#', 2), '>', 1);
    std::int64_t icon = 0;
    if (!TryParseInt(icon_text, icon) || icon < INT32_MIN || icon > INT32_MAX)
      throw ConversionError("'" + icon_text + "' is not a valid integer value");
    entries.push_back({GetField(lines[k], '#', 1), static_cast<int>(icon)});
  }
  return entries;
}

std::vector<std::string> ReadProjectFile(const std::string& path) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) {
    std::string reason = DirectoryExists(path) ? "Is a directory" : std::strerror(errno ? errno : ENOENT);
    throw ProjectFileError("Cannot open file \"" + path + "\". " + reason);
  }
  std::vector<std::string> lines = SplitLines(bytes);
  bool has_junction = false;
  for (std::size_t k = 1; k < lines.size() && !has_junction; ++k) has_junction = !lines[k].empty();
  if (!has_junction) throw ProjectFileError("Cannot open file \"" + path + "\". No junction in the file.");
  return lines;
}

void WriteProjectFile(const std::string& path, const std::vector<std::string>& lines) {
  errno = 0;
  if (!WriteTextLinesAtomically(path, lines, "\r\n")) {
    std::string reason = errno ? std::strerror(errno) : "Write failed";
    throw ProjectFileError("Cannot create file \"" + path + "\". " + reason);
  }
}

bool IsStorableName(const std::string& text) { return text.find('#') == std::string::npos; }

bool IsStorableElementField(const std::string& text) { return text.find_first_of("#;") == std::string::npos; }

}  // namespace ravovev
