/*
 * Parses help markup into a HelpText of blocks. The UTF-8 input is first converted to code page
 * 1252, then read line by line, and a prefix on each line chooses the block kind. Paragraphs,
 * bullets, notes and numbered items stay open and collect continuation lines. Their text is split
 * into runs only when they close, on a blank line or when a new block or setting starts. Asterisks
 * inside the text switch bold on and off.
 */
#include "help_markup.h"

#include <sstream>
#include <stdexcept>

#include "util/codepage.h"

namespace helpdocs {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() &&
         (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// "12." at the start of a line: the marker's length, or 0.
std::size_t NumberMarker(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9')
    ++i;
  if (i == 0 || i + 1 >= line.size() || line[i] != '.' || line[i + 1] != ' ')
    return 0;
  return i + 1;
}

} // namespace

// Each '*' toggles bold and is dropped, so an unmatched one leaves the rest bold and "**" adds
// nothing. "a *b* c" gives "a " plain, "b" bold, " c" plain.
std::vector<Run> ParseRuns(std::string_view text) {
  std::vector<Run> runs;
  bool bold = false;
  std::string current;
  for (char c : text) {
    if (c == '*') {
      if (!current.empty())
        runs.push_back({current, bold});
      current.clear();
      bold = !bold;
    } else {
      current += c;
    }
  }
  if (!current.empty())
    runs.push_back({current, bold});
  return runs;
}

HelpText ParseHelpText(std::string_view utf8) {
  HelpText doc;
  const std::string text = ravovev::Utf8ToCp1252(utf8);
  std::istringstream in(text);
  std::string raw;
  int line_number = 0;
  // Points into doc.blocks; every push_back goes through add or open_block, which call close
  // first, so no open pointer is held across a push.
  Block *open = nullptr; // the paragraph or item that further lines continue
  std::string open_text;

  auto close = [&] {
    if (open)
      open->runs = ParseRuns(open_text);
    open = nullptr;
    open_text.clear();
  };
  auto add = [&](BlockKind kind, std::string_view body) -> Block & {
    close();
    doc.blocks.push_back(
        Block{kind, ParseRuns(body), "", "", 100, line_number});
    return doc.blocks.back();
  };
  auto open_block = [&](BlockKind kind, std::string_view body,
                        std::string marker = "") {
    close();
    doc.blocks.push_back(
        Block{kind, {}, std::move(marker), "", 100, line_number});
    open = &doc.blocks.back();
    open_text = std::string(body);
  };

  while (std::getline(in, raw)) {
    ++line_number;
    std::string_view line = raw;
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty()) {
      close();
      continue;
    }
    // Comment lines count only at the very start of a line and do not close the open block, so a
    // paragraph continues across them.
    if (StartsWith(line, "%"))
      continue;
    if (StartsWith(line, "title:")) {
      close();
      doc.title = std::string(Trim(line.substr(6)));
    } else if (StartsWith(line, "lang:")) {
      close();
      doc.language = std::string(Trim(line.substr(5)));
    } else if (StartsWith(line, "== ")) {
      add(BlockKind::Subtitle, Trim(line.substr(3)));
    } else if (StartsWith(line, "= ")) {
      add(BlockKind::Title, Trim(line.substr(2)));
    } else if (StartsWith(line, "## ")) {
      add(BlockKind::Heading2, Trim(line.substr(3)));
    } else if (StartsWith(line, "# ")) {
      add(BlockKind::Heading1, Trim(line.substr(2)));
    } else if (trimmed == "[contents]") {
      add(BlockKind::Contents, "");
    } else if (trimmed == "[page]") {
      add(BlockKind::PageBreak, "");
    } else if (StartsWith(line, "[image ")) {
      // Inside the brackets come a file and an optional width, and the text after ']' is the
      // caption; std::stod throws on a width that is not a number.
      const std::size_t end = line.find(']');
      if (end == std::string_view::npos)
        throw std::runtime_error("line " + std::to_string(line_number) +
                                 ": image without ]");
      std::istringstream image_fields(std::string(line.substr(7, end - 7)));
      std::string file, width;
      image_fields >> file >> width;
      if (file.empty())
        throw std::runtime_error("line " + std::to_string(line_number) +
                                 ": image without a file");
      Block &b = add(BlockKind::Image, Trim(line.substr(end + 1)));
      b.image = file;
      if (!width.empty())
        b.width_percent = std::stod(width);
    } else if (StartsWith(line, "- ")) {
      open_block(BlockKind::Bullet, Trim(line.substr(2)));
    } else if (StartsWith(line, "! ")) {
      open_block(BlockKind::Note, Trim(line.substr(2)));
    } else if (const std::size_t n = NumberMarker(line); n > 0) {
      open_block(BlockKind::Numbered, Trim(line.substr(n + 1)),
                 std::string(line.substr(0, n)));
    } else if (open &&
               (open->kind == BlockKind::Paragraph || StartsWith(line, "  "))) {
      open_text += ' ';
      open_text += trimmed;
    } else {
      open_block(BlockKind::Paragraph, trimmed);
    }
  }
  // The last open block is parsed here, since the text may end without a blank line.
  close();
  return doc;
}

} // namespace helpdocs
