#pragma once
// Paths are bytes of the file system (UTF-8 on this platform); captions, status panels
// and printed texts are code page 1252. PathText converts at that boundary; the path
// itself stays bytes wherever a file is opened. Bytes that are no UTF-8 are taken as
// code page 1252 already.
#include <string>
#include <string_view>

#include "util/codepage.h"

namespace ravovev {

inline std::string PathText(std::string_view path) { return Utf8ToCp1252(path); }

}  // namespace ravovev
