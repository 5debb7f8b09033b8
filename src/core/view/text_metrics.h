#pragma once
// Text measurement without a window system: the advance widths of Helvetica (the
// metric twin of Arial) scaled to a pixel height. Used by the recording canvas so that
// text placement ("center", "center2", ...) can be checked in tests and headless runs.
#include <string_view>

namespace ravovev {

// Width in pixels of cp1252 text set in Helvetica (bold when asked) with the given
// pixel height, rounded to the nearest pixel.
int HelveticaTextWidth(std::string_view text, int pixel_height, bool bold);

}  // namespace ravovev
