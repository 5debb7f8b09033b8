/*
 * Reads RTF bytes into an editable document and writes it back out. RtfParser makes one pass over
 * the token list. Leading header tokens are kept raw, except the first font table and colour
 * table, which are parsed into entries and replaced by placeholders. After the header, braces push
 * and pop a copy of the character and paragraph state. Text gathers into runs, \par closes a
 * paragraph, and destinations and unknown symbols become raw runs that survive saving. RtfDocument
 * edits paragraphs and appends other documents by renumbering their fonts and colours. ToRtf
 * writes every paragraph with its full formatting after \pard\plain.
 */
#include "outputs/rtf/rtf_document.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "util/codepage.h"
#include "util/text_file.h"

namespace ravovev {

namespace {

// This caps one format's extras list, counted when a word is appended: the 257th distinct word
// throws RtfError.
constexpr std::size_t kMaxExtras = 256;
// RTF font sizes are in half-points, so an \fs without parameter means 12 point.
constexpr int kDefaultFontSize = 24;

// Groups whose content is no visible text of the paragraph they stand in.
const std::set<std::string, std::less<>> kDestinations = {
    "fonttbl", "colortbl", "stylesheet", "info", "pict", "field", "object", "footnote", "header",
    "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "pntext", "pntxta",
    "pntxtb", "listtext", "shp", "shpinst", "shprslt", "nonshppict", "result", "bkmkstart",
    "bkmkend", "xe", "tc", "txe", "rxe", "annotation", "atnid", "atnauthor", "atrfstart", "atrfend",
    "fldinst", "fldrslt", "datafield", "template", "filetbl", "listtable", "listoverridetable",
    "revtbl", "rsidtbl", "generator", "themedata", "colorschememapping", "latentstyles",
    "datastore", "author", "operator", "title", "subject", "keywords", "comment", "doccomm",
    "creatim", "revtim", "printim", "buptim", "hlinkbase", "userprops", "docvar", "private",
    "pgdsctbl", "objdata", "objclass", "objname", "picprop", "blipuid", "ftnsep", "ftnsepc",
    "ftncn", "aftnsep", "aftnsepc", "aftncn", "mmathPr", "xmlnstbl"};

// Paragraph properties that \pard resets.
const std::set<std::string, std::less<>> kParagraphWords = {
    "ri", "rin", "lin", "sl", "slmult", "keep", "keepn", "widctlpar", "nowidctlpar", "intbl",
    "itap", "s", "outlinelevel", "hyphpar", "sbauto", "saauto", "aspalpha", "aspnum", "faauto",
    "adjustright", "adjustleft", "pagebb", "nooverflow", "noline", "contextualspace", "cufi",
    "culi", "lisa", "lisb", "ls", "ilvl", "pararsid", "ltrpar", "rtlpar", "box", "cbpat", "cfpat",
    "shading", "brdrcf"};
// Word names starting with these count as paragraph words, for example "tqr", "tx" or "brdrb".
const char* const kParagraphPrefixes[] = {"tx", "tb", "tq", "tl", "brdr", "brsp"};

// Words that stand for something at their place in the text rather than a state.
const std::set<std::string, std::less<>> kEventWords = {
    "cell", "row", "nestcell", "nestrow", "sect", "column", "softline", "softpage", "softcol",
    "chftn", "chdate", "chtime", "chpgn", "sectnum", "zwj", "zwnj", "zwbo", "zwnbo", "ltrmark",
    "rtlmark", "lbr", "chatn", "chftnsep", "chftnsepc"};

// Words that hold colour table indices.
const std::set<std::string, std::less<>> kColorWords = {"cf", "cb", "highlight", "chcbpat", "chcfpat",
                                                        "cbpat", "cfpat", "brdrcf", "ulc"};

// Words that may only appear among the text; everything else before the first of them
// belongs to the document header.
const std::set<std::string, std::less<>> kBodyWords = {
    "par", "pard", "plain", "b", "i", "ul", "ulnone", "fs", "f", "ql", "qc", "qr", "qj", "li", "fi",
    "sb", "sa", "tab", "line", "page", "u", "emdash", "endash", "bullet", "lquote", "rquote",
    "ldblquote", "rdblquote", "emspace", "enspace", "qmspace"};

bool IsParagraphWord(std::string_view name) {
  if (kParagraphWords.count(name)) return true;
  for (const char* prefix : kParagraphPrefixes)
    if (name.substr(0, std::string_view(prefix).size()) == prefix) return true;
  return false;
}

// Character words replace an earlier one of the same name, so \cf1 then \cf2 keeps only \cf2.
// Paragraph words accumulate, so repeated tab stops all stay.
void AddExtra(std::vector<RtfControl>& extras, RtfControl control, bool replace_same_name) {
  if (replace_same_name) {
    for (RtfControl& existing : extras)
      if (existing.name == control.name) {
        existing = std::move(control);
        return;
      }
  }
  if (extras.size() >= kMaxExtras) throw RtfError("RTF document has too many formatting words in one place");
  extras.push_back(std::move(control));
}

// The code page 1252 byte of a Unicode character; false when it has none.
bool CodePointToCp1252(int code_point, char& byte) {
  if (code_point < 0) code_point += 65536;
  if (code_point < 0x80) {
    byte = static_cast<char>(code_point);
    return true;
  }
  // Code points above 127 are turned into UTF-8 of two or three bytes and passed through the
  // shared converter; 0xE9, for example, becomes 0xC3 0xA9 first.
  std::string utf8;
  auto cp = static_cast<unsigned>(code_point);
  if (cp < 0x800) {
    utf8 += static_cast<char>(0xC0 | (cp >> 6));
    utf8 += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    utf8 += static_cast<char>(0xE0 | (cp >> 12));
    utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (cp & 0x3F));
  }
  std::string converted = Utf8ToCp1252(utf8);
  // The converter answers "?" when there is no 1252 byte; a real '?' never gets here because it is
  // below 0x80.
  if (converted.size() != 1 || converted == "?") return false;
  byte = converted[0];
  return true;
}

// Each named special character becomes one text byte. The three space words become a plain space.
char SpecialCharacter(std::string_view name) {
  if (name == "emdash") return '\x97';
  if (name == "endash") return '\x96';
  if (name == "bullet") return '\x95';
  if (name == "lquote") return '\x91';
  if (name == "rquote") return '\x92';
  if (name == "ldblquote") return '\x93';
  if (name == "rdblquote") return '\x94';
  return ' ';  // emspace, enspace, qmspace
}

// The range is inclusive at both ends, so a group from its '{' to its matching '}' is written
// whole.
std::string TokensToRtf(const std::vector<RtfToken>& tokens, std::size_t first, std::size_t last) {
  std::string out;
  for (std::size_t k = first; k <= last; ++k) out += SerializeRtfToken(tokens[k]);
  return out;
}

}  // namespace

// For example, {cf, param 2} gives "\cf2" and {li, param -360} gives "\li-360". No delimiter is
// added, because the next control begins with a backslash.
std::string RtfControl::ToRtf() const { return "\\" + name + (has_param ? std::to_string(param) : ""); }

// Font and size are always written, while flags appear only when set. Every output place begins
// with \plain, which turns them off.
std::string RtfCharFormat::ToRtf() const {
  std::string out;
  out += "\\f" + std::to_string(font);
  out += "\\fs" + std::to_string(size);
  if (bold) out += "\\b";
  if (italic) out += "\\i";
  if (underline) out += "\\ul";
  for (const RtfControl& extra : extras) out += extra.ToRtf();
  return out;
}

// Left alignment and zero values write nothing, because \pard already means left and zero.
std::string RtfParagraphFormat::ToRtf() const {
  std::string out;
  switch (alignment) {
    case RtfAlignment::Left:
      break;
    case RtfAlignment::Center:
      out += "\\qc";
      break;
    case RtfAlignment::Right:
      out += "\\qr";
      break;
    case RtfAlignment::Justify:
      out += "\\qj";
      break;
  }
  if (left_indent != 0) out += "\\li" + std::to_string(left_indent);
  if (first_indent != 0) out += "\\fi" + std::to_string(first_indent);
  if (space_before != 0) out += "\\sb" + std::to_string(space_before);
  if (space_after != 0) out += "\\sa" + std::to_string(space_after);
  for (const RtfControl& extra : extras) out += extra.ToRtf();
  return out;
}

std::string RtfParagraph::Text() const {
  std::string text;
  for (const RtfRun& run : runs) text += run.text;
  return text;
}

// An empty paragraph uses its paragraph-mark format, so text put into it looks like the mark.
const RtfCharFormat& RtfParagraph::StartFormat() const { return runs.empty() ? mark : runs.front().format; }

// Turns the tokens of one document into its header, tables and paragraphs.
class RtfParser {
 public:
  RtfParser(std::string_view source, RtfDocument& doc) : source_(source), doc_(doc) {}

  // The document is cleared first, because the constructor filled it with default header, tables
  // and font.
  void Run() {
    tokens_ = TokenizeRtf(source_);
    if (tokens_.size() < 2 || tokens_[1].kind != RtfTokenKind::Word || tokens_[1].text != "rtf")
      throw RtfError("Not an RTF document: it does not begin with '{\\rtf'");
    doc_.header_.clear();
    doc_.fonts_.clear();
    doc_.colors_.clear();
    doc_.paragraphs_.clear();
    doc_.default_font_ = 0;
    // The \rtfN word is kept as the first raw header piece; EnsureTablePlaceholders inserts after
    // it.
    AddHeaderRaw(1);
    states_.push_back(State{});
    // Font 0 holds until a \deff in the header names another default.
    states_.back().chars.font = 0;
    const std::size_t last = tokens_.size() - 1;  // the closing brace of the document
    std::size_t i = 2;
    while (i < last) i = Step(i);
    // Placeholders are added after parsing, so a document without tables still has places to write
    // fonts and colours taken over by AppendDocument.
    FinishDocument();
    doc_.EnsureTablePlaceholders();
  }

 private:
  struct State {
    RtfCharFormat chars;
    RtfParagraphFormat paragraph;
    int unicode_skip = 1;
  };

  // The slice runs to the token's end, so a blank after the word is kept byte for byte.
  void AddHeaderRaw(std::size_t k) {
    doc_.header_.push_back({RtfDocument::HeaderPiece::Kind::Raw,
                            std::string(source_.substr(tokens_[k].begin, tokens_[k].end - tokens_[k].begin))});
  }

  // The word naming a group's destination ("" for a plain group); starred counts as one.
  std::string DestinationOf(std::size_t open) const {
    // "{\*\foo" gives "*foo" for any word, and "{\*" alone gives "*"; without a star only the
    // known destination words count.
    std::size_t k = open + 1;
    if (k < tokens_.size() && tokens_[k].kind == RtfTokenKind::Symbol && tokens_[k].text == "*") {
      std::size_t w = k + 1;
      return w < tokens_.size() && tokens_[w].kind == RtfTokenKind::Word ? "*" + tokens_[w].text : "*";
    }
    if (k < tokens_.size() && tokens_[k].kind == RtfTokenKind::Word && kDestinations.count(tokens_[k].text))
      return tokens_[k].text;
    return "";
  }

  // This returns the index of the next token to handle, which lets a whole destination group be
  // passed over at once.
  std::size_t Step(std::size_t i) {
    const RtfToken& t = tokens_[i];
    // Once a token leaves the header, in_header_ stays false for the rest of the document.
    if (in_header_ && StaysInHeader(i)) return HeaderStep(i);
    in_header_ = false;
    switch (t.kind) {
      case RtfTokenKind::GroupStart: {
        // Pending fallback characters never reach past a brace.
        skip_ = 0;
        std::string destination = DestinationOf(i);
        if (!destination.empty()) {
          // The whole group, braces included, becomes one raw run with nothing shown, so it is
          // written back unchanged at the same place. t.match is the index of its closing brace.
          AddRaw(TokensToRtf(tokens_, i, t.match), "");
          return t.match + 1;
        }
        // The group starts from its parent's state, so formatting changed inside it ends at its
        // closing brace.
        states_.push_back(states_.back());
        return i + 1;
      }
      case RtfTokenKind::GroupEnd:
        skip_ = 0;
        // The outermost state is never popped, so surplus closing braces cannot empty the stack.
        if (states_.size() > 1) states_.pop_back();
        return i + 1;
      case RtfTokenKind::Text: {
        std::string_view bytes = t.text;
        // Fallback characters are counted in bytes: with skip_ 1 the text "?abc" adds "abc" and
        // skip_ drops to 0.
        std::size_t skipped = std::min<std::size_t>(skip_, bytes.size());
        skip_ -= static_cast<int>(skipped);
        AddText(bytes.substr(skipped));
        return i + 1;
      }
      case RtfTokenKind::Hex:
        // A \'hh byte counts as one fallback character.
        if (skip_ > 0) {
          --skip_;
        } else {
          AddText(std::string(1, static_cast<char>(t.byte)));
        }
        return i + 1;
      case RtfTokenKind::Binary:
        if (skip_ > 0) {
          --skip_;
        } else {
          AddRaw(SerializeRtfToken(t), "");
        }
        return i + 1;
      case RtfTokenKind::Symbol:
        if (skip_ > 0) {
          --skip_;
          return i + 1;
        }
        Symbol(t);
        return i + 1;
      case RtfTokenKind::Word:
        if (skip_ > 0 && t.text != "par") {
          --skip_;
          return i + 1;
        }
        Word(t);
        return i + 1;
    }
    return i + 1;
  }

  // Before the first text or formatting: document words and header destinations.
  bool StaysInHeader(std::size_t i) const {
    const RtfToken& t = tokens_[i];
    switch (t.kind) {
      case RtfTokenKind::GroupStart:
        return !DestinationOf(i).empty();
      case RtfTokenKind::Word:
        return !kBodyWords.count(t.text) && !kEventWords.count(t.text) && !IsParagraphWord(t.text);
      case RtfTokenKind::Text:
        return t.text.find_first_not_of(' ') == std::string::npos;
      default:
        return false;
    }
  }

  std::size_t HeaderStep(std::size_t i) {
    const RtfToken& t = tokens_[i];
    if (t.kind == RtfTokenKind::GroupStart) {
      std::string destination = DestinationOf(i);
      // Only the first font table and colour table are parsed; later ones are kept as raw pieces.
      if (destination == "fonttbl" && !seen_fonts_) {
        seen_fonts_ = true;
        ParseFontTable(i);
        // The placeholder marks where the table stood, so ToRtf writes the parsed entries back at
        // that place.
        doc_.header_.push_back({RtfDocument::HeaderPiece::Kind::FontTable, ""});
      } else if (destination == "colortbl" && !seen_colors_) {
        seen_colors_ = true;
        ParseColorTable(i);
        doc_.header_.push_back({RtfDocument::HeaderPiece::Kind::ColorTable, ""});
      } else {
        // Other header groups are copied from the source from their '{' to their matching '}'.
        doc_.header_.push_back({RtfDocument::HeaderPiece::Kind::Raw,
                                std::string(source_.substr(t.begin, tokens_[t.match].end - t.begin))});
      }
      return t.match + 1;
    }
    if (t.kind == RtfTokenKind::Word) {
      // A negative \deff is ignored; a valid one also becomes the current font of the outer state.
      if (t.text == "deff" && t.has_param && t.param >= 0) {
        doc_.default_font_ = t.param;
        states_.back().chars.font = t.param;
      }
      if (t.text == "uc" && t.has_param) states_.back().unicode_skip = std::max(0, t.param);
    }
    AddHeaderRaw(i);
    return i + 1;
  }

  // open + 2 skips the brace and the \fonttbl word. Both grouped entries "{\f0 ...;}" and bare
  // "\f0 ...;" runs are read.
  void ParseFontTable(std::size_t open) {
    const std::size_t close = tokens_[open].match;
    std::size_t k = open + 2;
    while (k < close) {
      if (tokens_[k].kind == RtfTokenKind::GroupStart) {
        ParseFontEntry(k + 1, tokens_[k].match);
        k = tokens_[k].match + 1;
      } else if (tokens_[k].kind == RtfTokenKind::Word && tokens_[k].text == "f") {
        // Entries written without their own group end at the next ';'.
        std::size_t end = k + 1;
        // A bare entry ends at the first text token holding ';', or at the table's closing brace
        // when there is none.
        while (end < close && !(tokens_[end].kind == RtfTokenKind::Text &&
                                tokens_[end].text.find(';') != std::string::npos))
          ++end;
        ParseFontEntry(k, std::min(end + 1, close));
        k = end + 1;
      } else {
        ++k;
      }
    }
  }

  // One font entry: tokens first .. before last.
  void ParseFontEntry(std::size_t first, std::size_t last) {
    std::size_t number_token = first;
    while (number_token < last &&
           !(tokens_[number_token].kind == RtfTokenKind::Word && tokens_[number_token].text == "f"))
      ++number_token;
    // Entries without a numbered \f word are dropped.
    if (number_token >= last || !tokens_[number_token].has_param) return;
    RtfDocument::FontEntry entry;
    entry.number = tokens_[number_token].param;
    entry.rest = BalancedEntryRest(number_token + 1, last);
    // Only depth-0 text forms the name, so nested groups such as a starred panose group stay out
    // of it. "{\f1\froman Times New Roman;}" gives the name "Times New Roman".
    int depth = 0;
    for (std::size_t k = number_token + 1; k < last; ++k) {
      const RtfToken& t = tokens_[k];
      if (t.kind == RtfTokenKind::GroupStart) ++depth;
      if (t.kind == RtfTokenKind::GroupEnd) --depth;
      if (depth != 0) continue;
      if (t.kind == RtfTokenKind::Text) entry.name += t.text;
      if (t.kind == RtfTokenKind::Hex) entry.name += static_cast<char>(t.byte);
    }
    entry.name = entry.name.substr(0, entry.name.find(';'));
    while (!entry.name.empty() && entry.name.front() == ' ') entry.name.erase(0, 1);
    while (!entry.name.empty() && entry.name.back() == ' ') entry.name.pop_back();
    for (const auto& existing : doc_.fonts_)
      if (existing.number == entry.number) return;  // the first entry of a number counts
    doc_.fonts_.push_back(std::move(entry));
  }

  // The tokens first .. before last of a font entry after its \fN word, written so that
  // their braces balance: an entry read from an extra group around it, or one written
  // without a group of its own and ending inside a group, would otherwise take a lone
  // '}' or '{' along and break the table's braces when the document is saved. The
  // usual entry is kept byte for byte (line breaks, blanks after words).
  std::string BalancedEntryRest(std::size_t first, std::size_t last) const {
    if (first >= last) return {};
    int depth = 0;
    bool balanced = true;
    for (std::size_t k = first; k < last && balanced; ++k) {
      if (tokens_[k].kind == RtfTokenKind::GroupStart) ++depth;
      if (tokens_[k].kind == RtfTokenKind::GroupEnd && --depth < 0) balanced = false;
    }
    if (balanced && depth == 0) {
      // core_end of the \fN token is where the word proper ends, so the slice keeps its delimiting
      // blank.
      const std::size_t begin = tokens_[first - 1].core_end;
      return std::string(source_.substr(begin, tokens_[last - 1].end - begin));
    }
    // Rebuilt from the tokens: closing braces of groups opened before the entry's
    // number are left out, groups still open at its end are closed.
    std::string rest = tokens_[first - 1].end > tokens_[first - 1].core_end ? " " : "";
    depth = 0;
    for (std::size_t k = first; k < last; ++k) {
      const RtfToken& t = tokens_[k];
      if (t.kind == RtfTokenKind::GroupEnd) {
        if (depth == 0) continue;
        --depth;
      } else if (t.kind == RtfTokenKind::GroupStart) {
        ++depth;
      }
      rest += SerializeRtfToken(t);
    }
    // For example, a bare entry ending as "\fnil {\*\panose 02" inside one still-open group gets
    // one "}" appended.
    rest.append(static_cast<std::size_t>(depth), '}');
    return rest;
  }

  // Each ';' in the text closes one entry made of the words' source text without their trailing
  // blank: "\red255\green0\blue0;" gives "\red255\green0\blue0". A leading ";" gives an empty
  // entry 0.
  void ParseColorTable(std::size_t open) {
    const std::size_t close = tokens_[open].match;
    std::string entry;
    for (std::size_t k = open + 2; k < close; ++k) {
      const RtfToken& t = tokens_[k];
      if (t.kind == RtfTokenKind::Text) {
        for (char c : t.text)
          if (c == ';') {
            doc_.colors_.push_back(entry);
            entry.clear();
          }
      } else if (t.kind == RtfTokenKind::Word) {
        entry += std::string(source_.substr(t.begin, t.core_end - t.begin));
      }
    }
  }

  void Symbol(const RtfToken& t) {
    char c = t.text[0];
    switch (c) {
      case '\\':
      case '{':
      case '}':
        // Escaped braces and backslash become literal text bytes. \~ and \- become single text
        // bytes as well.
        AddText(t.text);
        break;
      case '~':
        AddText("\xA0");
        break;
      case '-':
        AddText("\xAD");
        break;
      case '_':
        // \_ stays raw so it is written back as it was, and counts as "-" in the plain text.
        AddRaw("\\_", "-");
        break;
      case '*':
        break;  // a star outside a group start marks nothing
      default:
        AddRaw("\\" + t.text, "");
        break;
    }
  }

  void Word(const RtfToken& t) {
    State& s = states_.back();
    const std::string& w = t.text;
    // \b and \b1 turn the flag on, \b0 turns it off.
    const bool on = !t.has_param || t.param != 0;
    if (w == "par") {
      FinishParagraph(true);
    } else if (w == "pard") {
      // \pard resets alignment, indents, spacing and paragraph extras, but not character
      // formatting.
      s.paragraph = RtfParagraphFormat{};
    } else if (w == "plain") {
      s.chars = RtfCharFormat{};
      // \plain returns to the document's default font rather than font 0.
      s.chars.font = doc_.default_font_;
    } else if (w == "b") {
      s.chars.bold = on;
    } else if (w == "i") {
      s.chars.italic = on;
    } else if (w == "ul") {
      s.chars.underline = on;
      if (!on) DropUnderlineExtras(s.chars);
    } else if (w == "ulnone") {
      s.chars.underline = false;
      DropUnderlineExtras(s.chars);
    } else if (w == "fs") {
      s.chars.size = t.has_param ? t.param : kDefaultFontSize;
    } else if (w == "f") {
      s.chars.font = t.has_param && t.param >= 0 ? t.param : doc_.default_font_;
    } else if (w == "ql") {
      s.paragraph.alignment = RtfAlignment::Left;
    } else if (w == "qc") {
      s.paragraph.alignment = RtfAlignment::Center;
    } else if (w == "qr") {
      s.paragraph.alignment = RtfAlignment::Right;
    } else if (w == "qj") {
      s.paragraph.alignment = RtfAlignment::Justify;
    } else if (w == "li") {
      s.paragraph.left_indent = t.param;
    } else if (w == "fi") {
      s.paragraph.first_indent = t.param;
    } else if (w == "sb") {
      s.paragraph.space_before = t.param;
    } else if (w == "sa") {
      s.paragraph.space_after = t.param;
    } else if (w == "tab") {
      AddText("\t");
    } else if (w == "line") {
      AddText("\v");
    } else if (w == "page") {
      // A \page before any text of a paragraph becomes the paragraph's page break. Anywhere else
      // it stays in the text as a form-feed byte.
      if (current_.empty())
        page_break_ = true;
      else
        AddText("\f");
    } else if (w == "uc") {
      s.unicode_skip = t.has_param ? std::max(0, t.param) : 1;
    } else if (w == "u") {
      char byte = 0;
      if (!t.has_param) return;
      if (CodePointToCp1252(t.param, byte))
        AddText(std::string(1, byte));
      else
        AddRaw("\\uc1\\u" + std::to_string(t.param) + "?", "?");
      skip_ = s.unicode_skip;
    } else if (w == "emdash" || w == "endash" || w == "bullet" || w == "lquote" || w == "rquote" ||
               w == "ldblquote" || w == "rdblquote" || w == "emspace" || w == "enspace" || w == "qmspace") {
      AddText(std::string(1, SpecialCharacter(w)));
    } else if (kEventWords.count(w)) {
      // Event words are kept in place as raw runs. The trailing space keeps a following letter
      // from joining the word.
      AddRaw(RtfControl{w, t.has_param, t.param}.ToRtf() + " ", "");
    } else if (IsParagraphWord(w)) {
      AddExtra(s.paragraph.extras, RtfControl{w, t.has_param, t.param}, false);
    } else {
      // Any other word, known or not, is kept as a character extra, so it is written back with the
      // run.
      AddExtra(s.chars.extras, RtfControl{w, t.has_param, t.param}, true);
    }
  }

  static void DropUnderlineExtras(RtfCharFormat& chars) {
    std::erase_if(chars.extras, [](const RtfControl& c) { return c.name.rfind("ul", 0) == 0; });
  }

  // Text joins the last run when that run is not raw and has the same format; otherwise a new run
  // starts. Raw runs never take text.
  void AddText(std::string_view bytes) {
    if (bytes.empty()) return;
    const RtfCharFormat& format = states_.back().chars;
    if (!current_.empty() && current_.back().raw.empty() && current_.back().format == format) {
      current_.back().text += bytes;
      return;
    }
    current_.push_back(RtfRun{format, std::string(bytes), ""});
  }

  void AddRaw(std::string raw, std::string shown) {
    current_.push_back(RtfRun{states_.back().chars, std::move(shown), std::move(raw)});
  }

  void FinishParagraph(bool terminated) {
    RtfParagraph paragraph;
    // A paragraph takes the formats in force at its \par, which is also where RTF reads them from.
    paragraph.format = states_.back().paragraph;
    paragraph.mark = states_.back().chars;
    paragraph.runs = std::move(current_);
    paragraph.page_break_before = page_break_;
    paragraph.terminated = terminated;
    doc_.paragraphs_.push_back(std::move(paragraph));
    current_.clear();
    // The page-break flag applies to this paragraph only and is then cleared.
    page_break_ = false;
  }

  void FinishDocument() {
    // Text or a page break left after the last \par forms a final paragraph marked unterminated,
    // so ToRtf writes no \par for it.
    if (!current_.empty() || page_break_) FinishParagraph(false);
  }

  std::string_view source_;
  RtfDocument& doc_;
  std::vector<RtfToken> tokens_;
  std::vector<State> states_;
  std::vector<RtfRun> current_;
  bool page_break_ = false;
  bool in_header_ = true;
  bool seen_fonts_ = false;
  bool seen_colors_ = false;
  int skip_ = 0;
};

// The default document has one font, number 0, and no colours; its colour placeholder writes
// nothing until colours are added.
RtfDocument::RtfDocument() {
  header_.push_back({HeaderPiece::Kind::Raw, "\\rtf1\\ansi\\ansicpg1252\\deff0"});
  header_.push_back({HeaderPiece::Kind::FontTable, ""});
  header_.push_back({HeaderPiece::Kind::ColorTable, ""});
  fonts_.push_back({0, "\\fswiss\\fcharset0 Arial;", "Arial"});
}

RtfDocument RtfDocument::Parse(std::string_view rtf) {
  RtfDocument doc;
  RtfParser(rtf, doc).Run();
  return doc;
}

RtfDocument RtfDocument::LoadFile(const std::string& path) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) throw RtfError("Cannot read " + path);
  return Parse(bytes);
}

// The search starts after the first piece, the \rtf word. The font placeholder goes before the
// first raw group, or at the end when there is none, and the colour placeholder follows it.
void RtfDocument::EnsureTablePlaceholders() {
  auto has = [this](HeaderPiece::Kind kind) {
    return std::any_of(header_.begin(), header_.end(), [kind](const HeaderPiece& p) { return p.kind == kind; });
  };
  if (!has(HeaderPiece::Kind::FontTable)) {
    // Before the first destination, after the document words.
    auto at = std::find_if(header_.begin() + 1, header_.end(),
                           [](const HeaderPiece& p) { return !p.raw.empty() && p.raw.front() == '{'; });
    header_.insert(at, {HeaderPiece::Kind::FontTable, ""});
  }
  if (!has(HeaderPiece::Kind::ColorTable)) {
    auto fonts = std::find_if(header_.begin(), header_.end(),
                              [](const HeaderPiece& p) { return p.kind == HeaderPiece::Kind::FontTable; });
    header_.insert(fonts + 1, {HeaderPiece::Kind::ColorTable, ""});
  }
}

std::string RtfDocument::ToRtf() const {
  std::string out = "{";
  for (const HeaderPiece& piece : header_) {
    switch (piece.kind) {
      case HeaderPiece::Kind::Raw:
        out += piece.raw;
        // Raw groups get a line break after them; loose header words run on in one line.
        if (!piece.raw.empty() && piece.raw.front() == '{') out += "\r\n";
        break;
      case HeaderPiece::Kind::FontTable:
        if (fonts_.empty()) break;
        out += "{\\fonttbl";
        for (const FontEntry& font : fonts_) out += "{\\f" + std::to_string(font.number) + font.rest + "}";
        out += "}\r\n";
        break;
      case HeaderPiece::Kind::ColorTable:
        if (colors_.empty()) break;
        out += "{\\colortbl";
        for (const std::string& color : colors_) out += color + ";";
        out += "}\r\n";
        break;
    }
  }
  // The body always starts on a new line, also when the header ended with words.
  if (out.back() != '\n') out += "\r\n";
  for (const RtfParagraph& p : paragraphs_) {
    // Every paragraph and every run restates its formats after \pard or \plain, so none depends on
    // what was written before it.
    out += "\\pard\\plain" + p.format.ToRtf() + p.mark.ToRtf();
    if (p.page_break_before) out += "\\page";
    for (std::size_t r = 0; r < p.runs.size(); ++r) {
      const RtfRun& run = p.runs[r];
      // The space after the formats ends the last control word, so text starting with a letter or
      // digit is not read as part of it.
      out += "{\\plain" + run.format.ToRtf() + " ";
      if (!run.raw.empty()) {
        out += run.raw;
      } else if (r == 0) {
        // A \page before any text of a paragraph is read as its page break, so form
        // feeds the text itself starts with are written as bytes to come back as text.
        const std::size_t leading = std::min(run.text.find_first_not_of('\f'), run.text.size());
        // A form feed at the start of a paragraph's text is written as \'0c, because a \page there
        // would be read back as a page break.
        for (std::size_t k = 0; k < leading; ++k) out += "\\'0c";
        out += EscapeRtfText(std::string_view(run.text).substr(leading));
      } else {
        out += EscapeRtfText(run.text);
      }
      out += "}";
    }
    if (p.terminated) out += "\\par";
    out += "\r\n";
  }
  out += "}\r\n";
  return out;
}

void RtfDocument::Save(const std::string& path) const {
  // WriteFileAtomically is given the whole text in one call, and a false return throws RtfError.
  if (!WriteFileAtomically(path, ToRtf())) throw RtfError("Cannot write " + path);
}

const RtfParagraph& RtfDocument::Paragraph(int index) const {
  if (index < 0 || index >= ParagraphCount())
    throw std::out_of_range("Paragraph " + std::to_string(index) + " out of range");
  return paragraphs_[static_cast<std::size_t>(index)];
}

std::string RtfDocument::ParagraphText(int index) const { return Paragraph(index).Text(); }

void RtfDocument::ReplaceParagraphText(int index, std::string_view text) {
  // Paragraph is called only to throw out_of_range for a bad index; the mutable access follows.
  Paragraph(index);  // range check
  RtfParagraph& p = paragraphs_[static_cast<std::size_t>(index)];
  RtfCharFormat format = p.StartFormat();
  p.runs.clear();
  // All runs are replaced, raw ones included, by one run in the first run's format. Empty text
  // leaves the paragraph with no runs and only its mark.
  if (!text.empty()) p.runs.push_back(RtfRun{std::move(format), std::string(text), ""});
}

RtfCharFormat RtfDocument::DefaultCharFormat() const {
  RtfCharFormat format;
  format.font = default_font_;
  return format;
}

// index == ParagraphCount() appends at the end; anything outside 0..count throws.
void RtfDocument::InsertParagraph(int index, std::string_view text) {
  if (index < 0 || index > ParagraphCount())
    throw std::out_of_range("Paragraph " + std::to_string(index) + " out of range");
  RtfParagraph p;
  if (!paragraphs_.empty()) {
    // The new paragraph copies the paragraph now at index, or the last one when appending, for its
    // paragraph format and starting character format.
    const RtfParagraph& model = paragraphs_[static_cast<std::size_t>(std::min(index, ParagraphCount() - 1))];
    p.format = model.format;
    p.mark = model.StartFormat();
  } else {
    p.mark = DefaultCharFormat();
  }
  if (!text.empty()) p.runs.push_back(RtfRun{p.mark, std::string(text), ""});
  // When appending after a last paragraph that had no \par, that paragraph gets one so the two
  // stay separate.
  if (index == ParagraphCount() && !paragraphs_.empty()) paragraphs_.back().terminated = true;
  paragraphs_.insert(paragraphs_.begin() + index, std::move(p));
}

// Fonts are matched by their text after \fN, not by name. An unmatched font keeps its number if
// that number is free, otherwise it takes one above the highest: with 0 and 1 taken, an incoming 1
// becomes 2.
int RtfDocument::FontNumberFor(const FontEntry& entry) {
  for (const FontEntry& font : fonts_)
    if (font.rest == entry.rest) return font.number;
  auto taken = [this](int number) {
    return std::any_of(fonts_.begin(), fonts_.end(), [number](const FontEntry& f) { return f.number == number; });
  };
  int number = entry.number;
  if (taken(number)) {
    number = 0;
    for (const FontEntry& font : fonts_) number = std::max(number, font.number + 1);
  }
  fonts_.push_back({number, entry.rest, entry.name});
  return number;
}

// Colours match by exact entry text; a new one is appended and its index returned.
int RtfDocument::ColorIndexFor(const std::string& entry) {
  for (std::size_t k = 0; k < colors_.size(); ++k)
    if (colors_[k] == entry) return static_cast<int>(k);
  colors_.push_back(entry);
  return static_cast<int>(colors_.size()) - 1;
}

// Only fonts, colours and paragraphs are taken over, and the other document's raw header pieces
// are not. Fonts and colours are mapped first, so every copied paragraph can be renumbered.
void RtfDocument::AppendDocument(const RtfDocument& other) {
  std::map<int, int> font_map;
  for (const FontEntry& font : other.fonts_) font_map[font.number] = FontNumberFor(font);
  std::map<int, int> color_map;
  for (std::size_t k = 0; k < other.colors_.size(); ++k)
    color_map[static_cast<int>(k)] = ColorIndexFor(other.colors_[k]);

  auto remap_controls = [&](std::vector<RtfControl>& controls) {
    for (RtfControl& c : controls) {
      if (!c.has_param || !kColorWords.count(c.name)) continue;
      auto it = color_map.find(c.param);
      // Colour words whose index is missing from the other document's table fall back to index 0.
      c.param = it == color_map.end() ? 0 : it->second;
    }
  };
  auto remap_chars = [&](RtfCharFormat& format) {
    auto it = font_map.find(format.font);
    // An unknown font number falls back to this document's default font.
    format.font = it == font_map.end() ? default_font_ : it->second;
    remap_controls(format.extras);
  };

  // A last paragraph without \par gets one, so the first appended paragraph does not merge into
  // it.
  if (!other.paragraphs_.empty() && !paragraphs_.empty()) paragraphs_.back().terminated = true;
  for (RtfParagraph p : other.paragraphs_) {
    remap_chars(p.mark);
    for (RtfRun& run : p.runs) remap_chars(run.format);
    remap_controls(p.format.extras);
    paragraphs_.push_back(std::move(p));
  }
}

std::string RtfDocument::FontName(int number) const {
  for (const FontEntry& font : fonts_)
    if (font.number == number) return font.name;
  // An unknown font number gives an empty name.
  return "";
}

}  // namespace ravovev
