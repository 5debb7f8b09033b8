#pragma once
// Image objects for the document: JPEG pictures passed through unchanged, bitmaps as
// uncompressed palette or RGB pictures, and the search for a free image name.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/bitmap.h"
#include "pdf/pdf_objects.h"

namespace ravovev {

class PdfDocument;

struct JpegInfo {
  int width = 0;
  int height = 0;
  int components = 0;  // 1 grey, 3 colour, 4 CMYK
  int precision = 0;   // bits per component
};

// Reads size and colour layout from the frame header of a JPEG file; false when the
// bytes are no JPEG file with a frame header.
bool ReadJpegInfo(std::string_view bytes, JpegInfo& info);

// An image object whose data is the complete JPEG file. Colour pictures get
// /DeviceRGB, grey ones /DeviceGray, CMYK ones /DeviceCMYK. Raises "only JPEG pictures
// are accepted" for anything else, also for pictures with other than 8 bits per
// component, which a PDF 1.2 reader cannot show.
std::unique_ptr<PdfStream> MakeJpegImage(std::string jpeg_bytes);

// A picture as stored in a BMP file: the pixels and, for 1, 4 and 8 bits per pixel,
// the palette as RGB values (0xRRGGBB).
struct PalettePicture {
  Bitmap bitmap;
  std::vector<std::uint32_t> palette;
};

// Reads an uncompressed BMP file (1, 4, 8, 16, 24 or 32 bits per pixel; bottom-up or
// top-down). Raises "cannot read the bitmap" for anything else and "cannot read the
// palette" when the palette is cut short.
PalettePicture ReadBmp(std::string_view bytes);

// An image object of a bitmap: 1-, 4- and 8-bit pictures become 8-bit palette images
// with a 256-entry palette (raises "cannot read the palette" when the palette is
// empty), all others 24-bit RGB images; rows top to bottom, no filter.
std::unique_ptr<PdfStream> MakeBitmapImage(const PalettePicture& picture);

enum class ImageNameSearch {
  Random,      // base + a random number 0..65534, drawn again while taken
  Successive,  // base + 0, 1, 2, ... until one is free
};

// A name not yet used by an image of the document. random gives numbers 0..65534
// (only used by the random search). Raises "no free image name" after 65535 failures.
std::string FreeImageName(const PdfDocument& document, std::string_view base, ImageNameSearch search,
                          const std::function<int()>& random);

// Draws numbers 0..65534 from a generator seeded once from the system.
std::function<int()> SystemImageNameRandom();

}  // namespace ravovev
