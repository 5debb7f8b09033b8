/*
 * Reads, checks and writes the lines of a project file: the header holds the project data and the
 * language, and each junction line holds a name, a view state and element records. Fields of a
 * line are split at '#', state parts at '>', element record fields at ';' and the placement at
 * '|'. ReadProjectFileText loads the lines and converts them when needed. CheckProjectLines and
 * ReadJunctionList read strictly and raise ProjectLineError with a LineFault, which
 * DescribeLineFault turns into a translated message. WriteProjectFile writes the lines back with
 * CR LF.
 */
#include "shell/project_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <string_view>

#include "junction/placement.h"
#include "util/codepage.h"
#include "util/numbers.h"
#include "util/separated_text.h"
#include "util/text_file.h"

namespace ravovev {

// Fields 5 and 6 are always written as 0, and the language lands in field 7, where
// ParseHeaderLanguage reads it; name "A" with empty texts and language 1 gives "A####0#0#1".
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
  // Name "K1", completeness 1, points shown and height 3 with the single record "r" gives
  // "K1#1>1>3#r#".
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
  // Only the exact value 1 shows points; "2" or a missing part reads as hidden.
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
    // Field 1 is the name and field 2 the state; empty pieces, such as the one after the trailing
    // '#', are dropped. For example "K#1>0>0#a##b#" gives {"a", "b"}.
    if (field >= 3 && !piece.empty()) records.emplace_back(piece);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return records;
}

namespace {

std::string NotAnInteger(const std::string& text) { return "'" + text + "' is not a valid integer value"; }

// The completeness value of a junction line, read strictly.
int CompletenessOf(const std::string& line, std::size_t index) {
  // The text is parsed in 64 bits and then range-checked, so a number too large for int gets the
  // same fault instead of wrapping; the 0-based vector index becomes the 1-based line number.
  std::string icon_text = GetField(GetField(line, '#', 2), '>', 1);
  std::int64_t icon = 0;
  if (!TryParseInt(icon_text, icon) || icon < INT32_MIN || icon > INT32_MAX) {
    LineFault fault;
    fault.kind = icon_text.empty() ? LineFault::Kind::Empty : LineFault::Kind::NotInteger;
    fault.line = index + 1;
    fault.junction = GetField(line, '#', 1);
    fault.field = 2;
    fault.part = 1;
    fault.value = icon_text;
    throw ProjectLineError(NotAnInteger(icon_text), std::move(fault));
  }
  return static_cast<int>(icon);
}

// The field of text (split at sep) that starts at `from`; `from` moves past it, so
// walking all fields costs one pass.
std::string_view NextField(std::string_view text, char sep, std::size_t& from) {
  // After the last field, `from` is past the end and each further call yields an empty view. For
  // "a#b" the calls give "a", then "b" with from 4, then empty; CheckProjectLines' loop on at <=
  // size relies on this to stop.
  if (from > text.size()) return {};
  const std::size_t end = std::min(text.find(sep, from), text.size());
  std::string_view field = text.substr(from, end - from);
  from = end + 1;
  return field;
}

}  // namespace

std::vector<JunctionEntry> ReadJunctionList(const std::vector<std::string>& lines) {
  std::vector<JunctionEntry> entries;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    if (lines[k].empty()) continue;
    const int icon = CompletenessOf(lines[k], k);
    entries.push_back({GetField(lines[k], '#', 1), icon});
  }
  return entries;
}

void CheckProjectLines(const std::vector<std::string>& lines) {
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    if (line.empty()) continue;
    // Called only for its check: it throws on a bad completeness value and its result is not
    // needed here.
    CompletenessOf(line, k);
    LineFault fault;
    fault.line = k + 1;
    fault.junction = GetField(line, '#', 1);

    std::size_t at = 0;
    NextField(line, '#', at);  // the name
    const std::string state(NextField(line, '#', at));
    // Parts 2 and 3 go through the lenient StrToIntMibo as the loader does; its ConversionError is
    // rethrown with the place filled in, and kind keeps its NotInteger default.
    for (int part = 2; part <= 3; ++part) {
      const std::string value = GetField(state, '>', part);
      try {
        StrToIntMibo(value);
      } catch (const ConversionError& e) {
        fault.field = 2;
        fault.part = part;
        fault.value = value;
        throw ProjectLineError(e.what(), fault);
      }
    }
    int element = 0;
    while (at <= line.size()) {
      const std::string_view record = NextField(line, '#', at);
      if (record.empty()) continue;
      ++element;  // records are numbered as the loader numbers them: empty ones skipped
      std::size_t in = 0;
      // Four ';'-fields are skipped so that the fifth, the placement, is next; in a record with
      // fewer than five fields `in` has passed the end and the placement reads as empty.
      for (int f = 1; f < 5; ++f) NextField(record, ';', in);
      const std::string placement(in <= record.size() ? NextField(record, ';', in) : std::string_view());
      // The rotation is the second '|'-part of the placement; for "a;b;c;d;x|45" it is "45".
      const std::string angle = GetField(placement, '|', 2);
      if (!IsUsableAngleText(angle)) {
        fault.kind = LineFault::Kind::BadAngle;
        fault.element = element;
        fault.field = 5;
        fault.value = angle;
        throw ProjectLineError("'" + angle + "' is not a usable angle", fault);
      }
    }
  }
}

std::string DescribeLineFault(const std::string& path, const ProjectLineError& error,
                              const std::function<std::string(const std::string&)>& translate) {
  const LineFault& fault = error.Fault();
  std::string where;
  // Element faults use the element/field template, and the column label is filled only for field
  // 5; state field faults use the part template.
  if (fault.element > 0) {
    where = ReplaceAll(translate("@FaultElementField"), "%ELEMENT%", std::to_string(fault.element));
    where = ReplaceAll(where, "%FIELD%", std::to_string(fault.field));
    where = ReplaceAll(where, "%COLUMN%", fault.field == 5 ? "S./D." : "");
  } else {
    where = ReplaceAll(translate("@FaultStateField"), "%PART%", std::to_string(fault.part));
  }
  std::string reason;
  switch (fault.kind) {
    case LineFault::Kind::Empty: reason = translate("@FaultEmpty"); break;
    case LineFault::Kind::BadAngle: reason = ReplaceAll(translate("@FaultAngle"), "%VALUE%", fault.value); break;
    // For a non-integer the reader's own message is the reason, so it stays untranslated.
    case LineFault::Kind::NotInteger: reason = error.what(); break;
  }
  std::string text = ReplaceAll(translate("@FaultInLine"), "%LINE%", std::to_string(fault.line));
  text = ReplaceAll(text, "%NAME%", fault.junction);
  text = ReplaceAll(text, "%WHERE%", where);
  text = ReplaceAll(text, "%REASON%", reason);
  return "Cannot open file \"" + path + "\". " + text;
}

ProjectFileText ReadProjectFileText(const std::string& path) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) {
    // When reading fails without errno set, ENOENT gives the reason text; a directory gets its own
    // reason.
    std::string reason = DirectoryExists(path) ? "Is a directory" : std::strerror(errno ? errno : ENOENT);
    throw ProjectFileError("Cannot open file \"" + path + "\". " + reason);
  }
  ProjectFileText text;
  // Without a conversion the bytes are kept as they are and read as code page 1252.
  if (std::optional<std::string> converted = ConvertedFromUtf8(bytes)) {
    bytes = std::move(*converted);
    text.converted_from_utf8 = true;
  }
  text.lines = SplitLines(bytes);
  bool has_junction = false;
  // Any non-empty line after the header counts; a header alone, or only blank lines, is refused.
  for (std::size_t k = 1; k < text.lines.size() && !has_junction; ++k) has_junction = !text.lines[k].empty();
  if (!has_junction) throw ProjectFileError("Cannot open file \"" + path + "\". No junction in the file.");
  return text;
}

std::vector<std::string> ReadProjectFile(const std::string& path) { return ReadProjectFileText(path).lines; }

void WriteProjectFile(const std::string& path, const std::vector<std::string>& lines) {
  // errno is cleared so that a value left from an earlier call is not reported; a failure that
  // sets none reads "Write failed".
  errno = 0;
  if (!WriteTextLinesAtomically(path, lines, "\r\n")) {
    std::string reason = errno ? std::strerror(errno) : "Write failed";
    throw ProjectFileError("Cannot create file \"" + path + "\". " + reason);
  }
}

// '#' separates the fields of a line, and ';' also separates the fields of an element record.
bool IsStorableName(const std::string& text) { return text.find('#') == std::string::npos; }

bool IsStorableElementField(const std::string& text) { return text.find_first_of("#;") == std::string::npos; }

}  // namespace ravovev
