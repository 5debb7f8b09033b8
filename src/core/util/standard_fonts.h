#pragma once
// The twelve standard Type 1 fonts every PDF viewer has built in, the program's font
// names for them, and their character widths under WinAnsiEncoding (code page 1252).
// Used by the PDF writer and by everything that measures text the way a PDF shows it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ravovev {

inline constexpr std::size_t kStandardBaseFontCount = 12;
inline constexpr int kFirstMeasuredCode = 32;
inline constexpr int kLastMeasuredCode = 255;

struct StandardFontMetrics {
  std::string_view base_font;               // "Helvetica-Bold", ...
  std::array<std::uint16_t, 224> widths;    // codes 32..255, thousandths of the font size
};

// The generated table, one entry per base font (standard_font_widths.cpp).
const std::array<StandardFontMetrics, kStandardBaseFontCount>& StandardFontTable();

// The base font of a program font name: "Arial" -> "Helvetica", "FixedWidth-Bold" ->
// "Courier-Bold", "Times-Italic" -> "Times-Italic". Empty for an unknown name.
std::string_view StandardBaseFont(std::string_view font_name);

// The program font name of a family ("Arial", "FixedWidth", "Times") with the given
// style: "Arial" + bold -> "Arial-Bold", bold + italic -> "Arial-BoldItalic". The
// family "Times" alone is "Times-Roman".
std::string_view StandardFontName(std::string_view family, bool bold, bool italic);

// Metrics of a base font ("Helvetica"); nullptr when it is not one of the twelve.
const StandardFontMetrics* FindStandardFont(std::string_view base_font);

// Width of one character code in thousandths of the font size; 0 for codes below 32.
int StandardCharWidth(const StandardFontMetrics& font, unsigned char code);

}  // namespace ravovev
