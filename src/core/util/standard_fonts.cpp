/*
 * Maps the program's font names to the twelve standard base fonts and finds their width tables.
 * Each lookup is a linear scan by exact, case-sensitive name, and a miss yields an empty view or
 * nullptr rather than an error.
 */
#include "util/standard_fonts.h"

#include <string>

namespace ravovev {
namespace {

struct FontNameMapping {
  std::string_view name;
  std::string_view base_font;
};

constexpr FontNameMapping kFontNames[] = {
    {"FixedWidth", "Courier"},
    {"FixedWidth-Bold", "Courier-Bold"},
    {"FixedWidth-Italic", "Courier-Oblique"},
    {"FixedWidth-BoldItalic", "Courier-BoldOblique"},
    {"Arial", "Helvetica"},
    {"Arial-Bold", "Helvetica-Bold"},
    {"Arial-Italic", "Helvetica-Oblique"},
    {"Arial-BoldItalic", "Helvetica-BoldOblique"},
    {"Times-Roman", "Times-Roman"},
    {"Times-Bold", "Times-Bold"},
    {"Times-Italic", "Times-Italic"},
    {"Times-BoldItalic", "Times-BoldItalic"},
};

}  // namespace

std::string_view StandardBaseFont(std::string_view font_name) {
  for (const auto& mapping : kFontNames)
    if (mapping.name == font_name) return mapping.base_font;
  return {};
}

// Returns a view of the matching table entry, not of the local string, so the result stays valid
// after return. An unknown family or style gives an empty view.
std::string_view StandardFontName(std::string_view family, bool bold, bool italic) {
  std::string name(family);
  if (bold && italic) {
    name += "-BoldItalic";
  } else if (bold) {
    name += "-Bold";
  } else if (italic) {
    name += "-Italic";
  } else if (family == "Times") {
    name += "-Roman";
  }
  for (const auto& mapping : kFontNames)
    if (mapping.name == name) return mapping.name;
  return {};
}

const StandardFontMetrics* FindStandardFont(std::string_view base_font) {
  for (const auto& font : StandardFontTable())
    if (font.base_font == base_font) return &font;
  return nullptr;
}

int StandardCharWidth(const StandardFontMetrics& font, unsigned char code) {
  // Codes 0..31 have no entry. Code 32 reads widths[0] and code 255 reads widths[223].
  if (code < kFirstMeasuredCode) return 0;
  return font.widths[code - kFirstMeasuredCode];
}

}  // namespace ravovev
