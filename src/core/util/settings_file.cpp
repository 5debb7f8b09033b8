/*
 * Reads and writes INI-style settings files: "[section]" headers, "key=value" lines, ';' and '#'
 * comments, with section and key names compared without regard to case. RawValue is the shared
 * lookup behind both readers; WriteIniString rereads the whole file, edits the line list and
 * writes it back with CRLF line ends through WriteTextLinesAtomically.
 */
#include "util/settings_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "util/separated_text.h"
#include "util/text_file.h"

namespace ravovev {
namespace {

// Values longer than this are cut to this many characters when read.
constexpr std::size_t kMaxValueLength = 2047;

std::string TrimWhite(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return std::string(s.substr(b, e - b));
}

bool SameName(std::string_view a, std::string_view b) { return UpperCase(a) == UpperCase(b); }

// The section name of a "[name]" line, or false when the line is no section header.
bool SectionHeader(const std::string& line, std::string& name) {
  std::string t = TrimWhite(line);
  if (t.size() < 2 || t.front() != '[') return false;
  auto close = t.find(']');
  if (close == std::string::npos) return false;
  // Text after the first ']' is ignored, and "[]" yields an empty name.
  name = TrimWhite(t.substr(1, close - 1));
  return true;
}

// The key of a "key=value" line, or false for comments and lines without '='.
bool KeyOf(const std::string& line, std::string& key, std::string& value) {
  std::string t = TrimWhite(line);
  if (t.empty() || t[0] == ';' || t[0] == '#') return false;
  auto eq = t.find('=');
  if (eq == std::string::npos) return false;
  key = TrimWhite(t.substr(0, eq));
  value = TrimWhite(t.substr(eq + 1));
  return true;
}

std::string RawValue(const std::string& path, std::string_view section, std::string_view key) {
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines)) return {};
  bool in_section = false;
  for (const auto& line : lines) {
    std::string name, k, v;
    if (SectionHeader(line, name)) {
      // Every header resets the flag, so a section repeated later in the file is searched as well;
      // the first matching key in any of them wins.
      in_section = SameName(name, section);
    } else if (in_section && KeyOf(line, k, v) && SameName(k, key)) {
      // A value wrapped in a matching pair of double or single quotes loses them: key="a b" reads
      // a b.
      if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        v = v.substr(1, v.size() - 2);
      if (v.size() > kMaxValueLength) v.resize(kMaxValueLength);
      return v;
    }
  }
  return {};
}

}  // namespace

std::string ReadIniString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view default_value) {
  std::string v = RawValue(path, section, key);
  // An empty value and a missing key are the same here: "key=" returns the default.
  return v.empty() ? std::string(default_value) : v;
}

int ReadIniInteger(const std::string& path, std::string_view section, std::string_view key, int default_value) {
  std::string v = RawValue(path, section, key);
  if (v.empty()) return default_value;
  bool negative = false;
  std::size_t i = 0;
  if (v[0] == '-' || v[0] == '+') { negative = v[0] == '-'; i = 1; }
  int base = 10;
  // Both "0x" and a leading '$' select hexadecimal; a sign may precede either.
  if (v.compare(i, 2, "0x") == 0 || v.compare(i, 2, "0X") == 0) { base = 16; i += 2; }
  else if (i < v.size() && v[i] == '$') { base = 16; i += 1; }
  if (i >= v.size()) return default_value;
  long long value = 0;
  for (; i < v.size(); ++i) {
    char c = v[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return default_value;
    value = value * base + d;
    // Stopping above 32 bits keeps value far from long long overflow, however many digits follow.
    if (value > 0xFFFFFFFFLL) return default_value;
  }
  // A hex pattern above 0x7FFFFFFF wraps to a negative int: "0xFFFFFFFF" gives 4294967295 -
  // 4294967296 = -1; decimal text may reach 2147483647, or 2147483648 with a '-'.
  if (base == 16 && value > 0x7FFFFFFFLL) value -= 0x100000000LL;  // hex spells the bit pattern
  else if (value > 0x7FFFFFFFLL + (negative ? 1 : 0)) return default_value;
  return static_cast<int>(negative ? -value : value);
}

void WriteIniString(const std::string& path, std::string_view section, std::string_view key,
                    std::string_view value) {
  std::vector<std::string> lines;
  ReadTextLines(path, lines);  // a missing file starts empty

  int section_line = -1, key_line = -1, section_end = -1;
  bool in_section = false;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    std::string name, k, v;
    if (SectionHeader(lines[i], name)) {
      if (in_section) { section_end = i; in_section = false; }
      // Only the first section with a matching name is tracked, and section_end becomes the next
      // header after it.
      if (section_line < 0 && SameName(name, section)) { section_line = i; in_section = true; }
    } else if (in_section && key_line < 0 && KeyOf(lines[i], k, v) && SameName(k, key)) {
      key_line = i;
    }
  }
  std::string entry = std::string(key) + "=" + std::string(value);
  if (key_line >= 0) {
    // Keep the key's spelling as the file has it.
    std::string k, v;
    KeyOf(lines[key_line], k, v);
    // The rewritten line loses the original line's indentation and any spacing around '='.
    lines[key_line] = k + "=" + std::string(value);
  } else if (section_line >= 0) {
    int insert_at = section_end >= 0 ? section_end : static_cast<int>(lines.size());
    // Insert after the section's last non-empty line.
    while (insert_at - 1 > section_line && TrimWhite(lines[insert_at - 1]).empty()) --insert_at;
    lines.insert(lines.begin() + insert_at, entry);
  } else {
    // A blank line separates the new section from earlier content, unless the file is empty or
    // already ends in a blank line.
    if (!lines.empty() && !TrimWhite(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(entry);
  }
  // A failed write raises SettingsWriteError naming the path.
  if (!WriteTextLinesAtomically(path, lines, "\r\n")) throw SettingsWriteError("Unable to write to " + path);
}

}  // namespace ravovev
