/*
 * Builds PDF image XObjects from pictures. JPEG bytes are checked only up to their first frame
 * header and are then embedded unchanged under DCTDecode. Uncompressed BMP files are parsed into a
 * PalettePicture, which holds the bitmap with its bottom row first plus its palette. That picture
 * is then turned into 8-bit samples, either palette indices with an Indexed colour space or RGB
 * triples. FreeImageName asks the document which names are taken and returns one that is free.
 */
#include "pdf/pdf_images.h"

#include <cstdio>
#include <random>

#include "pdf/pdf_document.h"
#include "pdf/pdf_error.h"

namespace ravovev {
namespace {

// Upper bound on width and height for both bitmap paths, checked before any pixel buffer is sized.
constexpr int kMaxImageSide = 65535;
// Number of candidate names FreeImageName tries; random candidates are also drawn from 0 to this
// value minus one.
constexpr int kImageNameAttempts = 65535;

int Byte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }
int BigEndian16(std::string_view bytes, std::size_t at) { return (Byte(bytes, at) << 8) | Byte(bytes, at + 1); }
std::uint32_t LittleEndian16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(Byte(bytes, at) | (Byte(bytes, at + 1) << 8));
}
std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(Byte(bytes, at)) | (static_cast<std::uint32_t>(Byte(bytes, at + 1)) << 8) |
         (static_cast<std::uint32_t>(Byte(bytes, at + 2)) << 16) |
         (static_cast<std::uint32_t>(Byte(bytes, at + 3)) << 24);
}

bool IsFrameMarker(int marker) {
  // SOF0..SOF15 without DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Common dictionary for both image kinds. The callers then add ColorSpace and set Width, Height
// and BitsPerComponent again.
std::unique_ptr<PdfStream> ImageStream(int width, int height) {
  auto image = std::make_unique<PdfStream>();
  auto& dict = image->Dictionary();
  dict.SetName("Type", "XObject");
  dict.SetName("Subtype", "Image");
  dict.SetNumber("Width", width);
  dict.SetNumber("Height", height);
  dict.SetNumber("BitsPerComponent", 8);
  return image;
}

[[noreturn]] void BadBitmap() { throw PdfError("cannot read the bitmap"); }

// Palette index of the pixel at column c in a row of 1, 4 or 8 bits per pixel.
int PaletteIndex(const std::uint8_t* row, int c, int bits) {
  switch (bits) {
    // The leftmost pixel is in the high bit or high nibble. For example, with 1 bit per pixel,
    // column 10 reads byte 1 shifted right by 5; with 4 bits, column 3 reads the low nibble of
    // byte 1.
    case 1: return (row[c / 8] >> (7 - c % 8)) & 1;
    case 4: return (row[c / 2] >> (c % 2 == 0 ? 4 : 0)) & 15;
    default: return row[c];
  }
}

// Widens a 5-bit channel to 0..255: 31 becomes 255, 16 becomes 131 and 0 stays 0.
int Scale5(std::uint32_t value) { return static_cast<int>((value & 31) * 255 / 31); }

}  // namespace

// Walks the marker segments after SOI. Each segment's length counts its own two bytes, so adding
// it to the offset lands on the next marker. The first frame header fills info.
bool ReadJpegInfo(std::string_view bytes, JpegInfo& info) {
  if (bytes.size() < 4 || Byte(bytes, 0) != 0xFF || Byte(bytes, 1) != 0xD8) return false;
  std::size_t at = 2;
  while (at + 1 < bytes.size()) {
    if (Byte(bytes, at) != 0xFF) return false;
    while (at < bytes.size() && Byte(bytes, at) == 0xFF) ++at;  // fill bytes
    if (at >= bytes.size()) return false;
    const int marker = Byte(bytes, at++);
    // TEM and the RST markers carry no length field.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) return false;  // image data before any frame header
    if (at + 2 > bytes.size()) return false;
    const int length = BigEndian16(bytes, at);
    // A length below 2 could not even cover itself; a length running past the end means the data
    // is truncated.
    if (length < 2 || at + static_cast<std::size_t>(length) > bytes.size()) return false;
    if (IsFrameMarker(marker)) {
      // Eight bytes cover the fields read below: length (2), precision (1), height (2), width (2)
      // and components (1).
      if (length < 8) return false;
      info.precision = Byte(bytes, at + 2);
      info.height = BigEndian16(bytes, at + 3);
      info.width = BigEndian16(bytes, at + 5);
      info.components = Byte(bytes, at + 7);
      return info.width > 0 && info.height > 0 && info.components > 0;
    }
    at += static_cast<std::size_t>(length);
  }
  return false;
}

// Accepts only 8-bit samples with 1, 3 or 4 components, which map to Gray, RGB and CMYK. The bytes
// are moved into the stream unchanged.
std::unique_ptr<PdfStream> MakeJpegImage(std::string jpeg_bytes) {
  JpegInfo info;
  if (!ReadJpegInfo(jpeg_bytes, info) || info.precision != 8 ||
      (info.components != 1 && info.components != 3 && info.components != 4))
    throw PdfError("only JPEG pictures are accepted");
  auto image = ImageStream(info.width, info.height);
  auto& dict = image->Dictionary();
  const char* space = info.components == 1 ? "DeviceGray" : info.components == 4 ? "DeviceCMYK" : "DeviceRGB";
  // Keep the entry order Type, Subtype, ColorSpace, Width, Height, BitsPerComponent.
  dict.SetName("ColorSpace", space);
  dict.SetNumber("Width", info.width);
  dict.SetNumber("Height", info.height);
  dict.SetNumber("BitsPerComponent", 8);
  auto filter = std::make_unique<PdfArray>();
  filter->Add(std::make_unique<PdfName>("DCTDecode"));
  dict.Set("Filter", std::move(filter));
  image->Data() = std::move(jpeg_bytes);
  return image;
}

PalettePicture ReadBmp(std::string_view bytes) {
  // 26 bytes reach the end of the OS/2 header fields, the last of which is the bit count at offset
  // 24.
  if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') BadBitmap();
  const std::uint32_t pixel_offset = LittleEndian32(bytes, 10);
  const std::uint32_t header_size = LittleEndian32(bytes, 14);
  std::int64_t width = 0, height = 0;
  int bits = 0;
  std::uint32_t compression = 0, colours_used = 0;
  std::size_t palette_entry_size = 4;
  // The OS/2 header has unsigned 16-bit sizes and 3-byte palette entries. Headers of 40 or more
  // bytes have signed 32-bit sizes and 4-byte entries.
  if (header_size == 12) {  // the old OS/2 header
    width = LittleEndian16(bytes, 18);
    height = LittleEndian16(bytes, 20);
    bits = static_cast<int>(LittleEndian16(bytes, 24));
    palette_entry_size = 3;
  } else if (header_size >= 40 && bytes.size() >= 14 + 40) {
    width = static_cast<std::int32_t>(LittleEndian32(bytes, 18));
    height = static_cast<std::int32_t>(LittleEndian32(bytes, 22));
    bits = static_cast<int>(LittleEndian16(bytes, 28));
    compression = LittleEndian32(bytes, 30);
    colours_used = LittleEndian32(bytes, 46);
  } else {
    BadBitmap();
  }
  // A negative height marks rows stored top first; only its magnitude is the size.
  const bool top_down = height < 0;
  if (top_down) height = -height;
  // Only uncompressed data (compression 0) is read.
  if (compression != 0 || width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) BadBitmap();
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) BadBitmap();

  PalettePicture picture;
  picture.bitmap = Bitmap::Make(static_cast<int>(width), static_cast<int>(height), bits);
  if (bits <= 8) {
    // Zero colours used means the full table, for example 16 entries for 4 bits or 256 for 8 bits.
    const std::uint32_t entries = colours_used != 0 ? colours_used : (1u << bits);
    const std::size_t start = 14 + header_size;
    // The palette must fit in the file and end before the pixel data, and it may hold at most 256
    // entries.
    if (entries > 256 || start + entries * palette_entry_size > bytes.size() ||
        start + entries * palette_entry_size > pixel_offset)
      throw PdfError("cannot read the palette");
    for (std::uint32_t i = 0; i < entries; ++i) {
      const std::size_t at = start + i * palette_entry_size;
      // Entries are stored blue, green, red and are packed here as 0xRRGGBB.
      picture.palette.push_back(static_cast<std::uint32_t>(Byte(bytes, at + 2) << 16 | Byte(bytes, at + 1) << 8 |
                                                           Byte(bytes, at)));
    }
  }
  const std::size_t row_bytes = static_cast<std::size_t>(picture.bitmap.RowBytes());
  const std::size_t rows = static_cast<std::size_t>(height);
  // pixel_offset is checked first so that the subtraction cannot wrap.
  if (pixel_offset > bytes.size() || bytes.size() - pixel_offset < row_bytes * rows) BadBitmap();
  for (std::size_t r = 0; r < rows; ++r) {
    // With 3 top-down rows, file row 0 is stored as row 2.
    const std::size_t stored = top_down ? rows - 1 - r : r;  // Bitmap keeps the bottom row first
    const char* source = bytes.data() + pixel_offset + r * row_bytes;
    std::copy(source, source + row_bytes, picture.bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(stored * row_bytes));
  }
  return picture;
}

// Checks the picture again because it need not come from ReadBmp. Without this, sizes or pixel
// counts could make At and the row reads go past the pixel buffer.
std::unique_ptr<PdfStream> MakeBitmapImage(const PalettePicture& picture) {
  const Bitmap& bitmap = picture.bitmap;
  const int bits = bitmap.bits_per_pixel;
  if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.width > kMaxImageSide || bitmap.height > kMaxImageSide ||
      (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) ||
      bitmap.pixels.size() < static_cast<std::size_t>(bitmap.RowBytes()) * static_cast<std::size_t>(bitmap.height))
    BadBitmap();
  auto image = ImageStream(bitmap.width, bitmap.height);
  auto& dict = image->Dictionary();
  std::string& data = image->Data();
  const bool paletted = bits <= 8;
  // One byte per pixel for palette indices, three for RGB.
  data.reserve(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * (paletted ? 1 : 3));
  // Rows are emitted top first because PDF image samples start at the top row.
  for (int r = bitmap.height - 1; r >= 0; --r) {  // top row first
    const std::uint8_t* row = bitmap.At(0, r);
    for (int c = 0; c < bitmap.width; ++c) {
      if (paletted) {
        data += static_cast<char>(PaletteIndex(row, c, bits));
      } else if (bits == 16) {
        // Little-endian 5-5-5 layout: red in bits 10 to 14, green in 5 to 9, blue in 0 to 4.
        // Scale5 masks off bit 15.
        const std::uint32_t value = static_cast<std::uint32_t>(row[2 * c] | (row[2 * c + 1] << 8));
        data += static_cast<char>(Scale5(value >> 10));
        data += static_cast<char>(Scale5(value >> 5));
        data += static_cast<char>(Scale5(value));
      } else {
        // 24 bits give 3 bytes per pixel and 32 give 4, with the fourth byte skipped.
        const std::uint8_t* pixel = row + c * (bits / 8);  // blue, green, red (, unused)
        data += static_cast<char>(pixel[2]);
        data += static_cast<char>(pixel[1]);
        data += static_cast<char>(pixel[0]);
      }
    }
  }
  if (paletted) {
    if (picture.palette.empty()) throw PdfError("cannot read the palette");
    std::string hex = "<";
    char entry[8];
    // Always 256 entries, to match the high value 255. Missing entries are filled with 000000, so
    // an index past the palette draws black.
    for (std::size_t i = 0; i < 256; ++i) {
      const std::uint32_t rgb = i < picture.palette.size() ? picture.palette[i] & 0xFFFFFF : 0;
      // Six hex digits plus a blank is 7 characters, which with the terminator fits entry[8].
      std::snprintf(entry, sizeof entry, "%06X ", static_cast<unsigned>(rgb));
      hex += entry;
    }
    hex += ">";
    // Produces [/Indexed /DeviceRGB 255 <...>].
    auto space = std::make_unique<PdfArray>();
    space->Add(std::make_unique<PdfName>("Indexed"));
    space->Add(std::make_unique<PdfName>("DeviceRGB"));
    space->Add(std::make_unique<PdfNumber>(255));
    space->Add(std::make_unique<PdfRawData>(hex));
    dict.Set("ColorSpace", std::move(space));
  } else {
    dict.SetName("ColorSpace", "DeviceRGB");
  }
  dict.SetNumber("Width", bitmap.width);
  dict.SetNumber("Height", bitmap.height);
  dict.SetNumber("BitsPerComponent", 8);
  return image;
}

// In Random mode the candidates come from random(), which may repeat; otherwise they are 0, 1, 2
// and so on. For example, with base "Im" and "Im0" taken, sequential search returns "Im1". Both
// modes give up after kImageNameAttempts tries.
std::string FreeImageName(const PdfDocument& document, std::string_view base, ImageNameSearch search,
                          const std::function<int()>& random) {
  for (int attempt = 0; attempt < kImageNameAttempts; ++attempt) {
    const int number = search == ImageNameSearch::Random ? random() : attempt;
    std::string name = std::string(base) + std::to_string(number);
    if (!document.HasImage(name)) return name;
  }
  throw PdfError("no free image name");
}

std::function<int()> SystemImageNameRandom() {
  // The engine is seeded once and held by a shared_ptr, so copies of the returned function draw
  // from one sequence.
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine]() { return std::uniform_int_distribution<int>(0, kImageNameAttempts - 1)(*engine); };
}

}  // namespace ravovev
