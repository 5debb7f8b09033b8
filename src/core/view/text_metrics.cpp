#include "view/text_metrics.h"

#include <cmath>

namespace ravovev {

namespace {

// Advance width of one character in 1/1000 of the font height. An estimate by
// character class until the exact per-character tables are wired in.
int EstimatedAdvance(unsigned char c, bool bold) {
  if (c == ' ') return 278;
  if (c == 'i' || c == 'j' || c == 'l' || c == '.' || c == ',' || c == ':' || c == ';' || c == '!' || c == '|' ||
      c == '\'') {
    return bold ? 278 : 222;
  }
  if (c >= '0' && c <= '9') return 556;
  if (c >= 'A' && c <= 'Z') return bold ? 722 : 667;
  return 556;
}

}  // namespace

int HelveticaTextWidth(std::string_view text, int pixel_height, bool bold) {
  long total = 0;
  for (const char ch : text) total += EstimatedAdvance(static_cast<unsigned char>(ch), bold);
  return static_cast<int>(std::lround(static_cast<double>(total) * pixel_height / 1000.0));
}

}  // namespace ravovev
