/*
 * Checks that ConvertedFromUtf8 returns code page 1252 text only for well-formed UTF-8 whose every
 * character exists in that code page, dropping a leading byte order mark. Plain ASCII, malformed
 * sequences and mixed input give nothing and are then read unchanged. Cp1252ToUtf8 must be the
 * exact inverse.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "util/codepage.h"

namespace ravovev {
namespace {

TEST(Utf8Text, ConvertedOnlyWhenItIsUtf8ThatCodePage1252CanHold) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<std::string> cp1252;  // none: read as code page 1252 unchanged
  };
  const Case cases[] = {
      {"element name saved by an editor", "NURO\xC2\xAE MMB-St\xC3\xBC" "ck#1>1>30#",
       std::string("NURO\xAE MMB-St\xFC" "ck#1>1>30#")},
      {"euro sign and typographic quotes", "\xE2\x82\xAC \xE2\x80\x9E" "a\xE2\x80\x9C", std::string("\x80 \x84" "a\x93")},
      {"byte order mark alone marks UTF-8", "\xEF\xBB\xBFPunkt 1#0>1>30#", std::string("Punkt 1#0>1>30#")},
      {"code page 1252 text", "NURO\xAE MMB-St\xFC" "ck", std::nullopt},
      {"plain ASCII needs nothing", "Punkt 1#0>1>30#", std::nullopt},
      {"a character code page 1252 lacks", "Schieber \xE2\x98\x83", std::nullopt},
      {"overlong form", "\xC0\xAE", std::nullopt},
      {"surrogate half", "\xED\xA0\x80", std::nullopt},
      {"sequence cut at the end", "St\xC3", std::nullopt},
      {"UTF-8 mixed with a lone code page byte", "St\xC3\xBC" "ck \xAE", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ConvertedFromUtf8(c.bytes), c.cp1252);
  }
}

TEST(Utf8Text, EveryCodePageTextWrittenAsUtf8ComesBack) {
  std::string all;
  // Byte 0 is left out; each of the 255 other bytes must survive the round trip unchanged.
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  EXPECT_EQ(ConvertedFromUtf8(Cp1252ToUtf8(all)), all);
}

}  // namespace
}  // namespace ravovev
