#pragma once
// The core's device-independent bitmaps (bottom-up rows, blue-green-red bytes) as QImage.
#include <QImage>

#include "geometry/bitmap.h"

namespace ravovev::gui {

// A copy of the picture; a null image for an empty bitmap or a pixel format other than
// 24 or 32 bits.
QImage ToQImage(const Bitmap& picture);

}  // namespace ravovev::gui
