/*
 * Checks the standard-font tables. It tests which program font names map to which of the twelve
 * base fonts, how a family and bold or italic flags form a program name, and what width each
 * WinAnsi code has. It also checks that the committed width table matches what the generator
 * script writes from the font metric files.
 */
#include "util/standard_fonts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "test_support.h"

namespace ravovev {
namespace {

TEST(StandardFonts, ProgramNamesMapToTheTwelveBaseFonts) {
  struct Case {
    const char* name;
    const char* base;
  } cases[] = {
      {"FixedWidth", "Courier"},          {"FixedWidth-Bold", "Courier-Bold"},
      {"FixedWidth-Italic", "Courier-Oblique"}, {"FixedWidth-BoldItalic", "Courier-BoldOblique"},
      {"Arial", "Helvetica"},             {"Arial-Bold", "Helvetica-Bold"},
      {"Arial-Italic", "Helvetica-Oblique"}, {"Arial-BoldItalic", "Helvetica-BoldOblique"},
      {"Times-Roman", "Times-Roman"},     {"Times-Bold", "Times-Bold"},
      {"Times-Italic", "Times-Italic"},   {"Times-BoldItalic", "Times-BoldItalic"},
      {"Helvetica", ""},                  {"arial", ""},  {"Arial-Oblique", ""}, {"", ""},
  };
  // Names must match exactly, case included; a base font name such as Helvetica is not a program
  // name and maps to the empty string.
  for (const auto& c : cases) {
    EXPECT_EQ(StandardBaseFont(c.name), c.base) << c.name;
    if (*c.base) {
      EXPECT_NE(FindStandardFont(c.base), nullptr) << c.base;
    }
  }
  EXPECT_EQ(StandardFontName("Arial", true, false), "Arial-Bold");
  EXPECT_EQ(StandardFontName("Arial", true, true), "Arial-BoldItalic");
  EXPECT_EQ(StandardFontName("FixedWidth", false, true), "FixedWidth-Italic");
  // The plain Times family becomes Times-Roman, and an unknown family gives an empty name.
  EXPECT_EQ(StandardFontName("Times", false, false), "Times-Roman");
  EXPECT_EQ(StandardFontName("Arial", false, false), "Arial");
  EXPECT_EQ(StandardFontName("Comic", false, false), "");
}

TEST(StandardFonts, WidthsFollowWinAnsiGlyphNames) {
  struct Case {
    const char* base;
    int code;
    int width;
  } cases[] = {
      {"Helvetica", ' ', 278},      {"Helvetica", 'A', 667},   {"Helvetica", '@', 1015},
      {"Helvetica", '\'', 191},     // quotesingle, not the quoteright of the standard encoding
      {"Helvetica", '`', 333},      // grave
      {"Helvetica", 0x80, 556},     // Euro
      {"Helvetica", 0x81, 0},       // undefined in WinAnsiEncoding
      {"Helvetica", 0x7F, 0},       {"Helvetica", 0xA0, 278},  // no-break space as space
      {"Helvetica", 0xAD, 333},     // soft hyphen as hyphen
      {"Helvetica", 0xFC, 556},     // udieresis
      {"Helvetica", 0xDF, 611},     // germandbls
      {"Helvetica-Bold", 'W', 944}, {"Helvetica-Bold", 0xFC, 611},
      {"Times-Roman", 'W', 944},    {"Times-Roman", 'i', 278},  {"Times-Italic", 'm', 722},
      {"Courier", 'i', 600},        {"Courier-BoldOblique", 0xFF, 600},
      {"Helvetica", 0x1F, 0},
  };
  for (const auto& c : cases) {
    const StandardFontMetrics* font = FindStandardFont(c.base);
    ASSERT_NE(font, nullptr) << c.base;
    // Codes with no glyph in WinAnsiEncoding, such as 0x81, 0x7F and 0x1F, have width 0.
    EXPECT_EQ(StandardCharWidth(*font, static_cast<unsigned char>(c.code)), c.width) << c.base << " " << c.code;
  }
}

TEST(StandardFonts, GeneratedTableMatchesTheGenerator) {
  const std::string source = RAVOVEV_SOURCE_DIR;
  // The source directory macro is joined without a separator, so it must end in a slash.
  const std::filesystem::path afm_dir = source + "../shared/data/afm";
  // The test is skipped, not failed, when the metric files or python3 are absent.
  if (!std::filesystem::exists(afm_dir) || std::system("python3 --version > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "font metrics or python3 not available";
  const auto scratch = test::MakeScratchDir("widths");
  const std::string output = (scratch / "widths.cpp").string();
  const std::string command = "python3 '" + source + "tools/afm/generate_widths.py' --afm-dir '" +
                              afm_dir.string() + "' --output '" + output + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  // The freshly generated file must equal the committed one byte for byte.
  EXPECT_EQ(test::ReadBytes(output), test::ReadBytes(source + "src/core/util/standard_font_widths.cpp"));
}

}  // namespace
}  // namespace ravovev
