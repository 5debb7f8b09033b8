#pragma once
// Small pictures made in memory for the PDF tests.
#include <cstdint>
#include <string>
#include <vector>

namespace ravovev::test {

// A JPEG file (quality 100) of width x height pixels with 1 or 3 components per pixel,
// rows top to bottom.
std::string EncodeJpeg(int width, int height, int components, const std::vector<std::uint8_t>& samples);

// A BMP file: BITMAPFILEHEADER + BITMAPINFOHEADER (+ palette of BGRX quads) + rows as
// given (already padded to 4 bytes). A negative height marks rows stored top-down.
std::string MakeBmpFile(int width, int height, int bits, const std::vector<std::uint32_t>& palette,
                        const std::string& rows, std::uint32_t compression = 0);

}  // namespace ravovev::test
