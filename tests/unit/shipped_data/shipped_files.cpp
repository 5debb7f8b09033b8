/*
 * Reads the shipped catalogue files using only the generic field helpers. Lines loads a file below
 * the source tree. Definitions cuts a catalogue into element definitions, and Blocks groups a
 * symbol library by header line so Block::Points can pull connection points out of its rows.
 * CataloguePoints splits a '|' and '/' list, and RtfParagraphs reduces an RTF text to its
 * paragraphs. Format breaks are reported as non-fatal expectations, so each function still returns
 * what it read and the calling test goes on.
 */
#include "shipped_files.h"

#include <gtest/gtest.h>

#include "util/numbers.h"
#include "util/separated_text.h"
#include "util/text_file.h"

namespace ravovev::shipped {

// Plain concatenation: no separator is inserted between the source directory and relative.
std::string Source(const std::string& relative) { return std::string(RAVOVEV_SOURCE_DIR) + relative; }

std::vector<std::string> Lines(const std::string& relative) {
  std::vector<std::string> lines;
  // A failed read only records a test failure; whatever lines then holds is still returned.
  EXPECT_TRUE(ReadTextLines(Source(relative), lines)) << relative;
  return lines;
}

std::vector<std::string> Definition::Rows(const std::string& keyword) const {
  std::vector<std::string> rows;
  // Fields count from 1, so a line "typ;..." is a row for keyword "typ"; body order is kept.
  for (const auto& line : body)
    if (GetField(line, ';', 1) == keyword) rows.push_back(line);
  return rows;
}

std::string Definition::Value(const std::string& keyword) const {
  std::string value;
  // Each match overwrites value, so with two matching lines the later one wins, and no match
  // leaves "".
  for (const auto& line : Rows(keyword)) value = GetField(line, ';', 2);
  return value;
}

// A definition opens at a line whose field 1 ends in ".txt" while none is open, and closes at any
// line containing ".txtend". The closing line is kept in body, and lines between definitions must
// be empty.
std::vector<Definition> Definitions(const std::vector<std::string>& catalogue) {
  std::vector<Definition> result;
  Definition current;
  bool open = false;
  for (int i = 0; i < static_cast<int>(catalogue.size()); ++i) {
    const std::string& line = catalogue[i];
    // Checked before the opening test, so a closing line is recorded as the end even when its
    // field 1 would otherwise be looked at.
    if (line.find(".txtend") != std::string::npos) {
      EXPECT_TRUE(open) << "closing line without opening line: " << line;
      current.last = i;
      current.body.push_back(line);
      result.push_back(current);
      open = false;
      continue;
    }
    std::string head = GetField(line, ';', 1);
    // The size above 4 rejects a bare ".txt"; while a definition is open, another ".txt" head is
    // only a body line.
    if (!open && head.size() > 4 && head.compare(head.size() - 4, 4, ".txt") == 0) {
      current = Definition{};
      current.first = i;
      open = true;
    }
    if (!open) {
      EXPECT_TRUE(line.empty()) << "line outside every definition: " << line;
      continue;
    }
    current.body.push_back(line);
    // The tender-text test compares names[0] with the "ausde" text and names[1] with the "ausen"
    // text.
    if (head == "name") current.names.push_back(GetField(line, ';', 2));
  }
  // A definition still open at the end is reported and left out of result.
  EXPECT_FALSE(open) << "last definition not closed";
  return result;
}

std::string KindOfLayer(const std::string& layer) {
  static const std::pair<const char*, const char*> kWords[] = {
      {"muffe", "M"}, {"spitz", "S"},       {"flansch", "F"},     {"tav", "C"},
      {"guss", "G"},  {"pvc", "P"},         {"pehd", "H"},        {"stoppehd", "STOPPEHD"},
      {"beide", "B"}, {"stoppvc", "STOPPVC"}, {"stopguss", "STOPGUSS"}};
  std::string lower = LowerCase(layer);
  std::string kind = "E";
  // Every word is tried and the last match in the table wins, so "stoppvc" gives STOPPVC although
  // "pvc" also matches; no match keeps "E".
  for (const auto& [word, code] : kWords)
    if (lower.find(word) != std::string::npos) kind = code;
  return kind;
}

std::vector<Point> Block::Points() const {
  std::vector<Point> points;
  for (const auto& row : rows) {
    if (GetField(row, ';', 1) != "POINT") continue;
    std::string layer = GetField(row, ';', 2);
    // The first '-' field must be NURO in any case; e.g. layer "nuro-muffe-DN100" gives kind M and
    // dn "100".
    if (UpperCase(GetField(layer, '-', 1)) != "NURO") continue;
    Point p;
    p.kind = KindOfLayer(layer);
    // Field 3 loses its first two characters and is cut to 50; the min keeps substr in range when
    // field 3 is shorter, giving "".
    p.dn = GetField(layer, '-', 3).substr(std::min<size_t>(2, GetField(layer, '-', 3).size()), 50);
    p.x = StrToFloatMibo(GetField(row, ';', 3));
    p.y = StrToFloatMibo(GetField(row, ';', 4));
    points.push_back(p);
  }
  return points;
}

std::map<std::string, Block> Blocks(const std::vector<std::string>& library) {
  std::map<std::string, Block> blocks;
  Block* current = nullptr;
  for (const auto& line : library) {
    if (UpperCase(line).find(".DXF") != std::string::npos) {
      std::string name = UpperCase(line);
      EXPECT_EQ(blocks.count(name), 0u) << "block twice: " << line;
      // The pointer stays valid while later blocks are inserted, because std::map insertion does
      // not move existing elements.
      current = &blocks[name];
      current->header = line;
    } else if (line.empty() || line == " ") {
      // An empty or single-blank line ends the block, so rows that follow before the next header
      // are reported.
      current = nullptr;
    } else {
      EXPECT_NE(current, nullptr) << "entity row outside a block: " << line;
      if (current) current->rows.push_back(line);
    }
  }
  return blocks;
}

std::vector<CataloguePoint> CataloguePoints(const std::string& list) {
  std::vector<CataloguePoint> points;
  // Fields run from 1 to FieldCount, so "" gives no point and a trailing '|' gives an empty entry
  // that is skipped; e.g. "1/100/0/5|" gives number 1, dn "100", x 0, y 5.
  for (int i = 1; i <= FieldCount(list, '|'); ++i) {
    std::string entry = GetField(list, '|', i);
    if (entry.empty()) continue;
    CataloguePoint p;
    p.number = StrToIntMibo(GetField(entry, '/', 1));
    p.dn = GetField(entry, '/', 2);
    p.x = StrToFloatMibo(GetField(entry, '/', 3));
    p.y = StrToFloatMibo(GetField(entry, '/', 4));
    points.push_back(p);
  }
  return points;
}

int FirstLineContaining(const std::vector<std::string>& lines, const std::string& text) {
  // The loop stops before the last line, so a match found only there also returns -1.
  if (text.empty()) return -1;
  for (int i = 0; i + 1 < static_cast<int>(lines.size()); ++i)
    if (lines[i].find(text) != std::string::npos) return i;
  return -1;
}

// Walks the text once, counting brace depth. Escaped \\, \{, \} and \'hh each add one character,
// and other control words are consumed with their number and one trailing blank. \par ends a
// paragraph, and plain characters count only inside a group.
std::vector<std::string> RtfParagraphs(const std::string& rtf) {
  std::vector<std::string> paragraphs;
  std::string text;
  int depth = 0;
  int skip_depth = -1;  // depth of a destination group being skipped (the font table)
  for (size_t i = 0; i < rtf.size(); ++i) {
    char c = rtf[i];
    if (c == '{') {
      ++depth;
      // skip_depth remembers the font table's own depth, so groups nested inside it do not end the
      // skip.
      if (skip_depth < 0 && rtf.compare(i + 1, 8, "\\fonttbl") == 0) skip_depth = depth;
    } else if (c == '}') {
      if (depth == skip_depth) skip_depth = -1;
      --depth;
    } else if (c == '\r' || c == '\n') {
      continue;
    } else if (c == '\\') {
      char n = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
      if (n == '\\' || n == '{' || n == '}') {
        if (skip_depth < 0) text += n;
        ++i;
      } else if (n == '\'') {
        // e.g. \'fc adds the single byte 0xFC; i += 3 plus the loop's ++i moves past the
        // backslash, quote and both hex digits.
        if (skip_depth < 0) text += static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16));
        i += 3;
      } else {
        size_t j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
        std::string word = rtf.substr(i + 1, j - i - 1);
        while (j < rtf.size() && (std::isdigit(static_cast<unsigned char>(rtf[j])) || rtf[j] == '-')) ++j;
        if (j < rtf.size() && rtf[j] == ' ') ++j;  // the delimiter belongs to the word
        // One less because the loop increments; e.g. "\par Text" consumes "\par " so "Text" starts
        // the next paragraph without a blank.
        i = j - 1;
        if (word == "par" && skip_depth < 0) {
          paragraphs.push_back(text);
          text.clear();
        }
      }
    } else if (skip_depth < 0 && depth > 0) {
      text += c;
    }
  }
  // Text ending in \par adds no trailing empty paragraph.
  if (!text.empty()) paragraphs.push_back(text);
  return paragraphs;
}

}  // namespace ravovev::shipped
