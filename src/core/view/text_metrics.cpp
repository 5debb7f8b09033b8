/*
 * Sums the per-character widths of regular or bold Helvetica, taken as thousandths of the height,
 * scales them to the pixel height and rounds. A font that is not found measures 0.
 */
#include "view/text_metrics.h"

#include <cmath>

#include "util/standard_fonts.h"

namespace ravovev {

int HelveticaTextWidth(std::string_view text, int pixel_height, bool bold) {
  const StandardFontMetrics* font = FindStandardFont(bold ? "Helvetica-Bold" : "Helvetica");
  if (font == nullptr) return 0;
  long total = 0;
  for (const char ch : text) total += StandardCharWidth(*font, static_cast<unsigned char>(ch));
  return static_cast<int>(std::lround(static_cast<double>(total) * pixel_height / 1000.0));
}

}  // namespace ravovev
