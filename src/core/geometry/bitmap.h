#pragma once
// A plain device-independent bitmap: rows stored bottom-up, each padded to 4 bytes.
// Preview pictures are turned in this form so the turn is exact to the pixel.
#include <cstdint>
#include <vector>

namespace ravovev {

struct Bitmap {
  std::int32_t width = 0;
  std::int32_t height = 0;
  int bits_per_pixel = 24;
  std::vector<std::uint8_t> pixels;  // height rows of RowBytes() bytes, bottom row first

  int RowBytes() const { return (width * bits_per_pixel + 31) / 32 * 4; }
  // Pointer to the pixel at column c of stored row r (r counted from the bottom).
  std::uint8_t* At(int c, int r) { return pixels.data() + r * RowBytes() + c * (bits_per_pixel / 8); }
  const std::uint8_t* At(int c, int r) const {
    return pixels.data() + r * RowBytes() + c * (bits_per_pixel / 8);
  }
  static Bitmap Make(int width, int height, int bits_per_pixel);
};

// Turns the picture a quarter turn clockwise (as seen on screen). Pictures with fewer
// than 8 bits per pixel are left as they are.
void QuarterTurn(Bitmap& picture);

}  // namespace ravovev
