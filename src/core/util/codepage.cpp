/*
 * Converts between code page 1252 bytes and UTF-8. Cp1252ToUtf8 maps each byte through CodePointOf
 * and encodes it. Utf8ToCp1252 decodes leniently and passes broken bytes through.
 * ConvertedFromUtf8 decodes strictly and gives up on any sequence that is invalid or has no 1252
 * byte, so it succeeds only on text that is UTF-8 and fits the code page. ByteOf is the shared
 * reverse mapping of all three.
 */
#include "util/codepage.h"

#include <cstdint>

namespace ravovev {
namespace {

// Unicode code points of the bytes 0x80..0x9F; 0 marks the five unassigned bytes,
// which map to the C1 control of the same number.
constexpr std::uint16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::uint32_t CodePointOf(unsigned char c) {
  // Outside 0x80..0x9F a 1252 byte equals its code point.
  if (c >= 0x80 && c <= 0x9F) return kHigh[c - 0x80] ? kHigh[c - 0x80] : c;
  return c;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // Code points here come only from CodePointOf and stay below 0x10000, so no four-byte form is
    // needed; 0xE9 becomes 0xC3 0xA9.
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

char ByteOf(std::uint32_t cp) {
  // Bytes 0xA0..0xFF map one to one; the loop also accepts the C1 code point of an unassigned
  // slot, mirroring CodePointOf, so every byte round-trips. '?' means no form.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == cp || (kHigh[i] == 0 && cp == 0x80u + i)) return static_cast<char>(0x80 + i);
  return '?';
}

// '?' itself has a form even though ByteOf returns '?' for it, hence the extra test.
bool HasCp1252Form(std::uint32_t cp) { return ByteOf(cp) != '?' || cp == '?'; }

// Decodes one UTF-8 sequence at bytes[i]; its length, or 0 when it is not valid UTF-8.
std::size_t DecodeUtf8(std::string_view bytes, std::size_t i, std::uint32_t& cp) {
  const auto c = static_cast<unsigned char>(bytes[i]);
  std::size_t length;
  std::uint32_t min;
  if (c < 0x80) { cp = c; return 1; }
  // Lead bytes 0x80..0xC1 and those above 0xF4 start no valid sequence; min then rejects overlong
  // forms, for example E0 80 80 decodes to 0, below 0x800, and surrogates and values past 0x10FFFF
  // are refused too.
  if (c >= 0xC2 && c <= 0xDF) { length = 2; cp = c & 0x1F; min = 0x80; }
  else if (c >= 0xE0 && c <= 0xEF) { length = 3; cp = c & 0x0F; min = 0x800; }
  else if (c >= 0xF0 && c <= 0xF4) { length = 4; cp = c & 0x07; min = 0x10000; }
  else return 0;
  // A sequence cut off by the end of the text is invalid.
  if (i + length > bytes.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto cc = static_cast<unsigned char>(bytes[i + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (cc & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::optional<std::string> ConvertedFromUtf8(std::string_view bytes) {
  bool multi_byte = false;
  // A leading UTF-8 byte order mark is dropped and on its own marks the text as UTF-8.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    bytes.remove_prefix(3);
    multi_byte = true;
  }
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    std::uint32_t cp = 0;
    const std::size_t length = DecodeUtf8(bytes, i, cp);
    // One failing sequence rejects the whole text; a lone byte of 0x80 or above, as 1252 text has,
    // fails DecodeUtf8, so such a file stays unconverted.
    if (length == 0 || !HasCp1252Form(cp)) return std::nullopt;
    multi_byte = multi_byte || length > 1;
    out.push_back(ByteOf(cp));
    i += length;
  }
  // Pure ASCII decodes without change and is refused here, so plain files are not reported as
  // converted.
  if (!multi_byte) return std::nullopt;
  return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() + cp1252.size() / 4);
  for (char ch : cp1252) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(ch)));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto c = static_cast<unsigned char>(utf8[i]);
    // extra is the number of continuation bytes the lead byte announces; stray continuation bytes
    // and ASCII are copied unchanged.
    int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (c < 0x80 || extra == 0 || (c >= 0x80 && c < 0xC0)) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    // 0x3F >> extra keeps the lead byte's payload bits: 5, 4 or 3 bits for 1, 2 or 3 extra bytes.
    std::uint32_t cp = c & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; valid && k <= extra; ++k) {
      if (i + k >= utf8.size()) { valid = false; break; }
      auto cc = static_cast<unsigned char>(utf8[i + k]);
      if ((cc & 0xC0) != 0x80) { valid = false; break; }
      cp = (cp << 6) | (cc & 0x3F);
    }
    // A sequence cut short or with a broken continuation byte copies only its lead byte, and
    // decoding restarts at the next byte.
    if (!valid) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    // Code points without a 1252 byte become '?'.
    out.push_back(ByteOf(cp));
    i += extra + 1;
  }
  return out;
}

}  // namespace ravovev
