#pragma once
// Splits rich text (RTF) into its tokens: group braces, control words, control symbols,
// hexadecimal bytes, plain text and binary data. Line breaks in the source are dropped,
// as RTF readers do. Malformed input raises RtfError with a clear message.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ravovev {

class RtfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class RtfTokenKind { GroupStart, GroupEnd, Word, Symbol, Hex, Text, Binary };

struct RtfToken {
  RtfTokenKind kind = RtfTokenKind::Text;
  std::string text;        // Word: its letters; Symbol: the one character; Text, Binary: bytes
  bool has_param = false;  // Word only
  int param = 0;           // Word only
  unsigned char byte = 0;  // Hex only
  std::size_t begin = 0;   // source offset of the first character
  std::size_t core_end = 0;  // source offset after the token without its delimiting blank
  std::size_t end = 0;       // source offset after the token including a delimiting blank
  std::size_t match = 0;     // GroupStart: index of its GroupEnd token
};

// The tokens of the first top-level group of source (anything after it is ignored).
// Raises RtfError for a missing "{", unbalanced braces, a bad "\'" escape, an
// overlong control word or parameter, a "\bin" beyond the end and excessive nesting.
std::vector<RtfToken> TokenizeRtf(std::string_view source);

// The token as RTF text: words with a blank after them, text escaped.
std::string SerializeRtfToken(const RtfToken& token);

// Text of code page 1252 bytes written as RTF: '\', '{', '}' escaped, tab, line and
// page breaks as control words, other control bytes and bytes >= 0x80 as \'hh.
std::string EscapeRtfText(std::string_view text);

}  // namespace ravovev
