#pragma once
// Code page 1252 <-> UTF-8, used only where text leaves or enters the core
// (Qt widgets, the xlsx workbook, UTF-8 console output).
#include <optional>
#include <string>
#include <string_view>

namespace ravovev {

std::string Cp1252ToUtf8(std::string_view cp1252);

// Characters without a code page 1252 form become '?'; invalid UTF-8 bytes are taken
// as code page 1252 bytes themselves, so already converted text survives a second pass.
std::string Utf8ToCp1252(std::string_view utf8);

// Text another tool stored as UTF-8, in code page 1252; none when the bytes are not
// such text. They are taken for UTF-8 only when they are valid UTF-8 (no overlong form,
// no surrogate), hold at least one multi-byte sequence (or start with the UTF-8 byte
// order mark, which is dropped) and every character they hold has a code page 1252
// form, so the conversion loses nothing. Code page 1252 text with a byte from 0x80 up
// almost never passes: its accented letters and symbols stand alone, not in the lead and
// continuation pattern UTF-8 demands.
std::optional<std::string> ConvertedFromUtf8(std::string_view bytes);

}  // namespace ravovev
