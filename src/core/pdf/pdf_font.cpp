#include "pdf/pdf_font.h"

namespace ravovev {
namespace {

// Tolerance for sums of widths compared with a box: a text exactly as wide as the box
// fits even when the floating-point sum ends a hair above it.
constexpr double kWidthTolerance = 1e-9;

double GlyphWidth(const PdfTextStyle& style, unsigned char code) {
  if (!style.metrics) return 0;
  double width = StandardCharWidth(*style.metrics, code) * style.size / 1000.0;
  if (style.scaling != 100) width = width * style.scaling / 100.0;
  return width;
}

// Advance of one character without what would trail it as the last character.
double BareAdvance(const PdfTextStyle& style, unsigned char code) {
  const double glyph = GlyphWidth(style, code);
  return glyph > 0 ? glyph + style.char_spacing : 0;
}

double TrailingCharSpacing(const PdfTextStyle& style, unsigned char code) {
  return GlyphWidth(style, code) > 0 ? style.char_spacing : 0;
}

}  // namespace

double PdfTextWidth(const PdfTextStyle& style, std::string_view text) {
  double total = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    total += BareAdvance(style, code);
    if (code == ' ' && i + 1 < text.size()) total += style.word_spacing;
  }
  if (!text.empty()) total -= TrailingCharSpacing(style, static_cast<unsigned char>(text.back()));
  return total;
}

std::size_t PdfFittingCharacters(const PdfTextStyle& style, std::string_view text, double width) {
  double running = 0;  // width of the characters before i including what follows them
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    const double with_this = running + BareAdvance(style, code) - TrailingCharSpacing(style, code);
    if (with_this > width + kWidthTolerance) return i;
    running += BareAdvance(style, code);
    if (code == ' ') running += style.word_spacing;
  }
  return text.size();
}

}  // namespace ravovev
