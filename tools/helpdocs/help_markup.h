#pragma once
// The plain-text markup the help documents are written in, one block per line
// group:
//
//   title: Document title          information title and the running header
//   lang: de | en                  footer wording ("Seite 3 von 9" / "Page 3 of
//   9") = Large title                  the title page's heading
//   == Subtitle                    a smaller line under it
//   # Heading                      a chapter heading (listed in the contents)
//   ## Heading                     a section heading
//   - item                         a bullet item; lines starting with two
//   blanks continue it
//   1. item                        a numbered item (the number as written)
//   ! text                         a note, set in italics with a bar of colour
//   [image FILE WIDTH%] caption    a picture from the image folder, WIDTH per
//   cent of the text width [contents]                     the table of contents
//   on a page of its own [page]                         a page break % comment
//   ignored
//
// Any other line belongs to a paragraph; paragraphs end at a blank line. Inside
// text, *words* are set in bold. Text files are UTF-8; the blocks hold code
// page 1252 text.
#include <string>
#include <string_view>
#include <vector>

namespace helpdocs {

struct Run {
  std::string text;
  bool bold = false;
};

enum class BlockKind {
  Title,
  Subtitle,
  Heading1,
  Heading2,
  Paragraph,
  Bullet,
  Numbered,
  Note,
  Image,
  Contents,
  PageBreak
};

struct Block {
  BlockKind kind = BlockKind::Paragraph;
  std::vector<Run> runs; // the text of text blocks
  std::string marker;    // "1." of a numbered item
  std::string image;     // file name of an image
  double width_percent = 100;
  int source_line = 0;
};

struct HelpText {
  std::string title;
  std::string language = "de";
  std::vector<Block> blocks;
};

// Splits text at *...* into plain and bold runs.
std::vector<Run> ParseRuns(std::string_view text);

// Parses a whole document. Raises std::runtime_error naming the line of a
// malformed image line.
HelpText ParseHelpText(std::string_view utf8);

} // namespace helpdocs
