#pragma once
// Code page 1252 <-> UTF-8, used only where text leaves or enters the core
// (Qt widgets, the xlsx workbook, UTF-8 console output).
#include <string>
#include <string_view>

namespace ravovev {

std::string Cp1252ToUtf8(std::string_view cp1252);

// Characters without a code page 1252 form become '?'; invalid UTF-8 bytes are taken
// as code page 1252 bytes themselves, so already converted text survives a second pass.
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace ravovev
