#pragma once
// A rich-text (RTF) document seen as a list of paragraphs, each with the formatting in
// force at it: paragraph properties, the character formatting of its runs and of its
// paragraph mark. Paragraph text can be read and replaced as plain code page 1252 text
// while the formatting stays; paragraphs can be inserted and whole documents appended.
//
// What the layer does not understand is kept: the document's header (information,
// style sheet, generator and any other destination) is written back byte for byte,
// destinations inside the text ({\*\...}, fields, pictures, bookmarks) travel with their
// paragraph, and unknown formatting words stay in force where they were. Saving writes
// one paragraph per line, each line a self-contained RTF fragment with balanced braces.
#include <string>
#include <string_view>
#include <vector>

#include "outputs/rtf/rtf_tokens.h"

namespace ravovev {

// One control word with its optional parameter, e.g. \cf2 or \keepn.
struct RtfControl {
  std::string name;
  bool has_param = false;
  int param = 0;

  std::string ToRtf() const;
  bool operator==(const RtfControl&) const = default;
};

enum class RtfAlignment { Left, Center, Right, Justify };

struct RtfCharFormat {
  int font = 0;    // number in the document's font table (never negative)
  int size = 24;   // half points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::vector<RtfControl> extras;  // other character formatting, kept as written

  std::string ToRtf() const;
  bool operator==(const RtfCharFormat&) const = default;
};

struct RtfParagraphFormat {
  RtfAlignment alignment = RtfAlignment::Left;
  int left_indent = 0;   // twips
  int first_indent = 0;  // twips, relative to left_indent
  int space_before = 0;  // twips
  int space_after = 0;   // twips
  std::vector<RtfControl> extras;  // other paragraph formatting, kept as written

  std::string ToRtf() const;
  bool operator==(const RtfParagraphFormat&) const = default;
};

// A stretch of one character format: plain text, or (raw not empty) an RTF fragment
// kept as it was, such as a bookmark or a field, whose visible text is `text`.
struct RtfRun {
  RtfCharFormat format;
  std::string text;
  std::string raw;

  bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
  RtfParagraphFormat format;
  RtfCharFormat mark;  // formatting of the paragraph mark (what an empty paragraph shows)
  std::vector<RtfRun> runs;
  bool page_break_before = false;
  bool terminated = true;  // false only for a last paragraph without \par

  // Plain text: tab as '\t', line break as '\v', special characters as code page 1252.
  std::string Text() const;
  // Character formatting at the paragraph's start (its first run, else its mark).
  const RtfCharFormat& StartFormat() const;
  bool operator==(const RtfParagraph&) const = default;
};

class RtfDocument {
 public:
  // An empty document with a font table of Arial as font 0.
  RtfDocument();

  // Raises RtfError when the text is no well-formed RTF.
  static RtfDocument Parse(std::string_view rtf);
  // Raises RtfError "Cannot read <path>" or a parse error.
  static RtfDocument LoadFile(const std::string& path);

  std::string ToRtf() const;
  // Written through a temporary file; raises RtfError "Cannot write <path>".
  void Save(const std::string& path) const;

  const std::vector<RtfParagraph>& Paragraphs() const { return paragraphs_; }
  int ParagraphCount() const { return static_cast<int>(paragraphs_.size()); }
  // Raise std::out_of_range for an index outside the document.
  const RtfParagraph& Paragraph(int index) const;
  std::string ParagraphText(int index) const;

  // Replaces the paragraph's text; it keeps its paragraph formatting, mark and page
  // break and takes the character formatting of its start.
  void ReplaceParagraphText(int index, std::string_view text);
  // Inserts a paragraph before paragraph index (index == ParagraphCount() appends),
  // formatted like the paragraph that was at that place (at the end: like the last).
  void InsertParagraph(int index, std::string_view text);
  void AppendParagraph(std::string_view text) { InsertParagraph(ParagraphCount(), text); }
  // Appends all paragraphs of other with their formatting; its fonts and colours are
  // added to this document's tables and renumbered as needed.
  void AppendDocument(const RtfDocument& other);

  // Name of a font of the font table ("Arial"); empty when the number is not there.
  std::string FontName(int number) const;
  int DefaultFont() const { return default_font_; }

 private:
  struct HeaderPiece {
    enum class Kind { Raw, FontTable, ColorTable } kind = Kind::Raw;
    std::string raw;
  };
  struct FontEntry {
    int number = 0;
    std::string rest;  // the entry after its \fN word, e.g. "\fswiss\fcharset0 Arial;"
    std::string name;
  };

  friend class RtfParser;

  int FontNumberFor(const FontEntry& entry);
  int ColorIndexFor(const std::string& entry);
  void EnsureTablePlaceholders();
  RtfCharFormat DefaultCharFormat() const;

  std::vector<HeaderPiece> header_;
  std::vector<FontEntry> fonts_;
  std::vector<std::string> colors_;
  int default_font_ = 0;
  std::vector<RtfParagraph> paragraphs_;
};

}  // namespace ravovev
