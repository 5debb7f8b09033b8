#include "geometry/bitmap.h"

#include <cstring>

namespace ravovev {

Bitmap Bitmap::Make(int width, int height, int bits_per_pixel) {
  Bitmap b;
  b.width = width;
  b.height = height;
  b.bits_per_pixel = bits_per_pixel;
  b.pixels.assign(static_cast<std::size_t>(b.RowBytes()) * height, 0);
  return b;
}

void QuarterTurn(Bitmap& picture) {
  if (picture.bits_per_pixel < 8) return;
  const int w = picture.width, h = picture.height, bytes = picture.bits_per_pixel / 8;
  Bitmap turned = Bitmap::Make(h, w, picture.bits_per_pixel);
  // Column c of stored row r goes to column r of stored row W - 1 - c.
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) std::memcpy(turned.At(r, w - 1 - c), picture.At(c, r), bytes);
  picture = std::move(turned);
}

}  // namespace ravovev
