/*
 * Converts a core bitmap into a QImage by copying it pixel by pixel, turning the bottom-up rows
 * top-down and reordering each pixel's bytes.
 */
#include "bitmap_image.h"

namespace ravovev::gui {

QImage ToQImage(const Bitmap& picture) {
  const int bytes_per_pixel = picture.bits_per_pixel / 8;
  if (picture.width <= 0 || picture.height <= 0 || (bytes_per_pixel != 3 && bytes_per_pixel != 4)) return {};
  // The buffer must hold RowBytes() for each of the height rows; a shorter one gives a null image
  // instead of a read past its end.
  if (picture.pixels.size() < static_cast<std::size_t>(picture.RowBytes()) * static_cast<std::size_t>(picture.height))
    return {};
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    // Stored rows run from the bottom up.
    const int stored_row = picture.height - 1 - y;
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = picture.At(x, stored_row);
      // Bytes are stored blue, green, red; for 32-bit pixels the fourth byte is dropped, as
      // Format_RGB32 is opaque.
      line[x] = qRgb(p[2], p[1], p[0]);
    }
  }
  return image;
}

}  // namespace ravovev::gui
