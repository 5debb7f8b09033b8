/*
 * Splits RTF source into a flat token list and turns tokens or plain text back into RTF. Tokenizer
 * walks the source once with a cursor: it skips leading whitespace, requires a first '{', and
 * stops at the '}' that closes that outermost group, so bytes after it are never read. Each token
 * records begin, core_end (end of the word and parameter) and end (which also covers a delimiting
 * space). Each GroupStart gets match set to the index of its GroupEnd. SerializeRtfToken writes
 * one token back, and EscapeRtfText turns plain code page 1252 text into RTF text.
 */
#include "outputs/rtf/rtf_tokens.h"

#include <cstdint>

namespace ravovev {

namespace {

// Input past these limits raises RtfError. Ten digits can still exceed 32 bits, so the parameter
// is range-checked as well.
constexpr std::size_t kMaxWordLength = 32;
constexpr std::size_t kMaxParamDigits = 10;
constexpr std::size_t kMaxNesting = 10000;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns -1 for a non-hex character so the caller can reject the escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view source) : s_(source) {}

  std::vector<RtfToken> Run() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\r' || s_[pos_] == '\n' || s_[pos_] == '\t'))
      ++pos_;
    if (pos_ >= s_.size() || s_[pos_] != '{') throw RtfError("Not an RTF document: it does not begin with '{'");
    while (pos_ < s_.size()) {
      char c = s_[pos_];
      if (c == '{') {
        // open_ holds the token indices of groups not yet closed; the innermost one is at the back
        // and receives its match at the next '}'.
        if (open_.size() >= kMaxNesting) throw RtfError("RTF groups are nested too deeply");
        open_.push_back(tokens_.size());
        Push(RtfTokenKind::GroupStart, pos_, pos_ + 1, pos_ + 1);
        ++pos_;
      } else if (c == '}') {
        if (open_.empty()) throw RtfError("Unbalanced braces in RTF document: '}' without '{'");
        tokens_[open_.back()].match = tokens_.size();
        open_.pop_back();
        Push(RtfTokenKind::GroupEnd, pos_, pos_ + 1, pos_ + 1);
        ++pos_;
        if (open_.empty()) return std::move(tokens_);  // end of the document group
      } else if (c == '\\') {
        Control();
      } else if (c == '\r' || c == '\n') {
        // Bare line breaks between tokens carry no meaning and are dropped.
        ++pos_;
      } else {
        PlainText();
      }
    }
    throw RtfError("Unbalanced braces in RTF document: missing '}' at the end");
  }

 private:
  RtfToken& Push(RtfTokenKind kind, std::size_t begin, std::size_t core_end, std::size_t end) {
    RtfToken token;
    token.kind = kind;
    token.begin = begin;
    token.core_end = core_end;
    token.end = end;
    tokens_.push_back(std::move(token));
    return tokens_.back();
  }

  // Collects bytes up to the next brace or backslash, leaving out CR and LF. It joins a Text token
  // that ends exactly where this one begins, so adjacent text stays one token.
  void PlainText() {
    std::size_t begin = pos_;
    std::string bytes;
    while (pos_ < s_.size()) {
      char c = s_[pos_];
      if (c == '{' || c == '}' || c == '\\') break;
      if (c != '\r' && c != '\n') bytes.push_back(c);
      ++pos_;
    }
    if (bytes.empty()) return;
    if (!tokens_.empty() && tokens_.back().kind == RtfTokenKind::Text && tokens_.back().end == begin) {
      tokens_.back().text += bytes;
      tokens_.back().core_end = tokens_.back().end = pos_;
      return;
    }
    Push(RtfTokenKind::Text, begin, pos_, pos_).text = std::move(bytes);
  }

  void Control() {
    std::size_t begin = pos_;
    ++pos_;  // the backslash
    if (pos_ >= s_.size()) throw RtfError("RTF document ends with a lone '\\'");
    char c = s_[pos_];
    if (IsLetter(c)) {
      Word(begin);
      return;
    }
    if (c == '\'') {
      // Both hex digits must lie inside the source. For example, \'e9 gives byte 14*16+9 = 233.
      if (pos_ + 2 >= s_.size() || HexValue(s_[pos_ + 1]) < 0 || HexValue(s_[pos_ + 2]) < 0)
        throw RtfError("Invalid hexadecimal escape in RTF document at offset " + std::to_string(begin));
      RtfToken& token = Push(RtfTokenKind::Hex, begin, pos_ + 3, pos_ + 3);
      token.byte = static_cast<unsigned char>(HexValue(s_[pos_ + 1]) * 16 + HexValue(s_[pos_ + 2]));
      pos_ += 3;
      return;
    }
    // The resulting "par" word has no parameter, so it is serialized as "\par ".
    if (c == '\r' || c == '\n') {  // a backslash before a line break is a paragraph end
      RtfToken& token = Push(RtfTokenKind::Word, begin, pos_ + 1, pos_ + 1);
      token.text = "par";
      ++pos_;
      return;
    }
    // Any other character, such as ~ or {, becomes a one-character Symbol.
    RtfToken& token = Push(RtfTokenKind::Symbol, begin, pos_ + 1, pos_ + 1);
    token.text = std::string(1, c);
    ++pos_;
  }

  // For example, "\fi-360 x" yields the name "fi" and the parameter -360. core_end stops after the
  // 0, while end also covers the space.
  void Word(std::size_t begin) {
    std::size_t start = pos_;
    while (pos_ < s_.size() && IsLetter(s_[pos_])) ++pos_;
    if (pos_ - start > kMaxWordLength)
      throw RtfError("Control word too long in RTF document at offset " + std::to_string(begin));
    std::string name(s_.substr(start, pos_ - start));
    bool has_param = false;
    std::int64_t param = 0;
    bool negative = false;
    // A '-' not followed by a digit is left as plain text after a parameterless word.
    if (pos_ + 1 < s_.size() && s_[pos_] == '-' && IsDigit(s_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    std::size_t digits = pos_;
    while (pos_ < s_.size() && IsDigit(s_[pos_])) {
      // At most ten digits are accumulated in 64 bits, so 9999999999 cannot overflow before the
      // range check.
      if (pos_ - digits >= kMaxParamDigits)
        throw RtfError("Control word parameter too long in RTF document at offset " + std::to_string(begin));
      param = param * 10 + (s_[pos_] - '0');
      ++pos_;
    }
    if (pos_ > digits) {
      has_param = true;
      if (negative) param = -param;
      if (param < INT32_MIN || param > INT32_MAX)
        throw RtfError("Control word parameter out of range in RTF document at offset " + std::to_string(begin));
    }
    std::size_t core_end = pos_;
    // Only one space is the delimiter; any further spaces remain as text.
    if (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    RtfToken& token = Push(RtfTokenKind::Word, begin, core_end, pos_);
    token.text = std::move(name);
    token.has_param = has_param;
    token.param = static_cast<int>(param);
    if (token.text == "bin" && has_param) Binary(token.param, begin);
  }

  // The \bin word token itself becomes Binary. Its text is the next length bytes taken verbatim,
  // braces and backslashes included, and a negative length or one running past the end raises.
  void Binary(int length, std::size_t begin) {
    if (length < 0 || static_cast<std::size_t>(length) > s_.size() - pos_)
      throw RtfError("Binary data beyond the end of the RTF document at offset " + std::to_string(begin));
    tokens_.back().kind = RtfTokenKind::Binary;
    tokens_.back().text = std::string(s_.substr(pos_, static_cast<std::size_t>(length)));
    pos_ += static_cast<std::size_t>(length);
    tokens_.back().core_end = tokens_.back().end = pos_;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  std::vector<RtfToken> tokens_;
  std::vector<std::size_t> open_;
};

}  // namespace

std::vector<RtfToken> TokenizeRtf(std::string_view source) { return Tokenizer(source).Run(); }

std::string SerializeRtfToken(const RtfToken& token) {
  switch (token.kind) {
    case RtfTokenKind::GroupStart:
      return "{";
    case RtfTokenKind::GroupEnd:
      return "}";
    case RtfTokenKind::Word:
      // The trailing space is always written so that following letters or digits cannot merge into
      // the word.
      return "\\" + token.text + (token.has_param ? std::to_string(token.param) : "") + " ";
    case RtfTokenKind::Symbol:
      return "\\" + token.text;
    case RtfTokenKind::Hex: {
      static const char kHex[] = "0123456789abcdef";
      return std::string("\\'") + kHex[token.byte >> 4] + kHex[token.byte & 15];
    }
    case RtfTokenKind::Text: {
      // Inside kept destinations the text stays as it was, only made safe to write.
      std::string out;
      // Only the three RTF specials are escaped; every other byte, including bytes 0x80 and above,
      // is written as it is.
      for (char c : token.text) {
        if (c == '\\' || c == '{' || c == '}') out.push_back('\\');
        out.push_back(c);
      }
      return out;
    }
    case RtfTokenKind::Binary:
      // The length is recomputed from the stored bytes.
      return "\\bin" + std::to_string(token.text.size()) + " " + token.text;
  }
  return {};
}

std::string EscapeRtfText(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // The unsigned value compares bytes 0x80 and above correctly and indexes kHex. For example,
    // 0xE9 becomes \'e9; tab, '\v' and '\f' map to \tab, \line and \page.
    auto c = static_cast<unsigned char>(ch);
    if (c == '\\' || c == '{' || c == '}') {
      out.push_back('\\');
      out.push_back(ch);
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (c == '\v') {
      out += "\\line ";
    } else if (c == '\f') {
      out += "\\page ";
    } else if (c < 0x20 || c >= 0x80) {
      out += "\\'";
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

}  // namespace ravovev
