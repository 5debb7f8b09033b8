/*
 * Checks how pictures become PDF image streams. JPEG bytes are kept unchanged behind a DCTDecode
 * filter. Bitmap pixels are unpacked into uncompressed one-byte palette indices or RGB triples,
 * top row first. ReadBmp turns BMP files into the PalettePicture that MakeBitmapImage takes, and
 * FreeImageName picks an unused name among a document's images. Refusals are compared by the
 * message of the PdfError they throw.
 */
#include "pdf/pdf_images.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf/pdf_document.h"
#include "pdf/pdf_error.h"
#include "test_pictures.h"

namespace ravovev {
namespace {

// Writes only the image's dictionary, without its stream data, so tests can search its entries.
std::string DictionaryText(PdfStream& image) {
  std::string out;
  image.Dictionary().Write(out);
  return out;
}

// Returns the message of the PdfError the action throws, or "no error" when it returns normally;
// other exception types pass through.
template <class F>
std::string ErrorOf(F&& action) {
  try {
    action();
  } catch (const PdfError& error) {
    return error.what();
  }
  return "no error";
}

TEST(JpegImage, KeepsTheFileAndDescribesIt) {
  struct Case {
    int components;
    const char* colour_space;
  } cases[] = {{3, "/DeviceRGB"}, {1, "/DeviceGray"}};
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> samples(static_cast<std::size_t>(5 * 3 * c.components), 200);
    const std::string jpeg = test::EncodeJpeg(5, 3, c.components, samples);
    auto image = MakeJpegImage(jpeg);
    EXPECT_EQ(image->Data(), jpeg);
    std::string written;
    image->Write(written);
    // The dictionary before the stream keyword must hold exactly these entries in this order, with
    // Length equal to the JPEG's byte count.
    EXPECT_EQ(written.substr(0, written.find("\r\nstream\r\n")),
              "<<\r\n/Type /XObject\r\n/Subtype /Image\r\n/ColorSpace " + std::string(c.colour_space) +
                  "\r\n/Width 5\r\n/Height 3\r\n/BitsPerComponent 8\r\n/Filter [/DCTDecode ]\r\n/Length " +
                  std::to_string(jpeg.size()) + "\r\n>>");
  }
}

TEST(JpegImage, RefusesEverythingElse) {
  const std::string jpeg = test::EncodeJpeg(2, 2, 3, std::vector<std::uint8_t>(12, 0));
  const std::string not_jpeg[] = {
      "",
      "\x89PNG\r\n\x1A\n0000000000000",
      "BM6\0\0\0",
      "\xFF\xD8",                              // start marker and nothing else
      jpeg.substr(0, 20),                      // cut before the frame header
      "\xFF\xD8\xFF\xDA\x00\x02\xFF\xD9",      // scan data without a frame header
  };
  // Every byte string, from empty to a file cut before its frame header, must give the same
  // message; the size is printed on failure because the bytes may not print.
  for (const auto& bytes : not_jpeg)
    EXPECT_EQ(ErrorOf([&] { MakeJpegImage(bytes); }), "only JPEG pictures are accepted") << bytes.size();
  JpegInfo info;
  ASSERT_TRUE(ReadJpegInfo(jpeg, info));
  EXPECT_EQ(info.width, 2);
  EXPECT_EQ(info.precision, 8);
}

// Pixel data written bottom row first as the Bitmap holds it.
Bitmap BitmapOf(int width, int height, int bits, const std::vector<std::vector<std::uint8_t>>& rows_bottom_up) {
  Bitmap bitmap = Bitmap::Make(width, height, bits);
  // At(0, r) points at the first byte of stored row r, so each vector fills a row from its start;
  // row 0 is the bottom row.
  for (int r = 0; r < height; ++r)
    for (std::size_t i = 0; i < rows_bottom_up[static_cast<std::size_t>(r)].size(); ++i)
      bitmap.At(0, r)[i] = rows_bottom_up[static_cast<std::size_t>(r)][i];
  return bitmap;
}

TEST(BitmapImage, PalettePicturesBecomeOneBytePerPixelTopRowFirst) {
  struct Case {
    const char* name;
    Bitmap bitmap;
    std::string data;
  } cases[] = {
      {"1 bit, leftmost pixel in the high bit", BitmapOf(10, 2, 1, {{0x80, 0x40}, {0x01, 0xC0}}),
       std::string("\0\0\0\0\0\0\0\1\1\1" "\1\0\0\0\0\0\0\0\0\1", 20)},
      {"4 bit, leftmost pixel in the high nibble", BitmapOf(3, 2, 4, {{0x12, 0x30}, {0xAB, 0xC0}}),
       std::string("\x0A\x0B\x0C\x01\x02\x03", 6)},
      {"8 bit", BitmapOf(2, 2, 8, {{7, 8}, {250, 0}}), std::string("\xFA\0\x07\x08", 4)},
  };
  // In the 1 bit case, bottom bytes 0x80 0x40 give pixels 1,0,0,0,0,0,0,0,0,1 and top bytes 0x01
  // 0xC0 give seven zeros then 1,1,1, which come first in the data.
  for (const auto& c : cases) {
    auto image = MakeBitmapImage(PalettePicture{c.bitmap, {0xFF0000, 0x00FF80, 0x123456}});
    EXPECT_EQ(image->Data(), c.data) << c.name;
    const std::string dict = DictionaryText(*image);
    const std::string space = "/ColorSpace [/Indexed /DeviceRGB 255 <FF0000 00FF80 123456 000000 ";
    ASSERT_NE(dict.find(space), std::string::npos) << c.name << dict;
    const auto palette_start = dict.find('<', dict.find("/ColorSpace"));
    // The palette is padded to 256 entries of seven characters each, "RRGGBB ", so the distance
    // from '<' to '>' is 1 + 256 × 7 whatever the palette size.
    EXPECT_EQ(dict.find("> ]\r\n", palette_start) - palette_start, 1u + 256 * 7) << c.name;
    EXPECT_NE(dict.find("/Width " + std::to_string(c.bitmap.width) + "\r\n/Height " +
                        std::to_string(c.bitmap.height) + "\r\n/BitsPerComponent 8\r\n>>"),
              std::string::npos)
        << dict;
    EXPECT_EQ(dict.find("Filter"), std::string::npos);
  }
}

TEST(BitmapImage, OtherPicturesBecomeRgbTopRowFirst) {
  struct Case {
    const char* name;
    Bitmap bitmap;
    std::string data;
  } cases[] = {
      {"24 bit, stored blue green red", BitmapOf(2, 2, 24, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}),
       std::string("\x09\x08\x07\x0C\x0B\x0A\x03\x02\x01\x06\x05\x04", 12)},
      {"32 bit, the fourth byte unused", BitmapOf(1, 2, 32, {{1, 2, 3, 99}, {4, 5, 6, 99}}),
       std::string("\x06\x05\x04\x03\x02\x01", 6)},
      {"16 bit, five bits per colour", BitmapOf(2, 1, 16, {{0x00, 0x7C, 0x1F, 0x00}}),  // red, blue
       std::string("\xFF\0\0\0\0\xFF", 6)},
  };
  // In the 24 bit case, the bottom row's bytes 1,2,3 are blue, green, red and become 3,2,1 after
  // the top row's 9,8,7. In the 16 bit case, the little-endian words 0x7C00 and 0x001F hold full
  // red and full blue, each five-bit 31 becoming 0xFF.
  for (const auto& c : cases) {
    auto image = MakeBitmapImage(PalettePicture{c.bitmap, {}});
    EXPECT_EQ(image->Data(), c.data) << c.name;
    EXPECT_NE(DictionaryText(*image).find("/Subtype /Image\r\n/ColorSpace /DeviceRGB\r\n/Width"), std::string::npos)
        << c.name;
  }
}

TEST(BitmapImage, RefusesUnreadablePictures) {
  // An 8-bit bitmap with an empty palette is a palette error. Too few pixel bytes (10 of the 48
  // that four rows of 12 need) or a zero width are bitmap errors.
  EXPECT_EQ(ErrorOf([] { MakeBitmapImage(PalettePicture{Bitmap::Make(2, 2, 8), {}}); }), "cannot read the palette");
  Bitmap short_pixels = Bitmap::Make(4, 4, 24);
  short_pixels.pixels.resize(10);
  EXPECT_EQ(ErrorOf([&] { MakeBitmapImage(PalettePicture{short_pixels, {}}); }), "cannot read the bitmap");
  EXPECT_EQ(ErrorOf([] { MakeBitmapImage(PalettePicture{Bitmap::Make(0, 3, 24), {}}); }), "cannot read the bitmap");
}

TEST(ReadBmp, ReadsPalettePicturesInBothRowOrders) {
  // 3 x 2 pixels, 4 bits: rows padded to 4 bytes.
  const std::string rows = std::string("\x01\x20\0\0" "\x33\x30\0\0", 8);
  // A positive height marks a file stored bottom row first, a negative height top row first; each
  // 3-pixel row of 4-bit indices fills 2 bytes padded to 4.
  for (int height : {2, -2}) {
    const PalettePicture picture = ReadBmp(test::MakeBmpFile(3, height, 4, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF}, rows));
    EXPECT_EQ(picture.palette, (std::vector<std::uint32_t>{0x000000, 0xFF0000, 0x00FF00, 0x0000FF}));
    const std::string data = MakeBitmapImage(picture)->Data();
    // bottom-up files store the bottom row first, top-down files the top row first
    EXPECT_EQ(data, height > 0 ? std::string("\x03\x03\x03\x00\x01\x02", 6) : std::string("\x00\x01\x02\x03\x03\x03", 6))
        << height;
  }
}

TEST(ReadBmp, ReadsTrueColourPictures) {
  const std::string rows = std::string("\x10\x20\x30\x40\x50\x60\0\0", 8);  // one row, two pixels
  const PalettePicture picture = ReadBmp(test::MakeBmpFile(2, 1, 24, {}, rows));
  EXPECT_TRUE(picture.palette.empty());
  // Each stored blue-green-red triple comes out as red, green, blue, and the two padding bytes are
  // dropped.
  EXPECT_EQ(MakeBitmapImage(picture)->Data(), std::string("\x30\x20\x10\x60\x50\x40", 6));
}

TEST(ReadBmp, RefusesWhatItCannotRead) {
  const std::string rows(8, '\0');
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"no BMP", "GIF89a" + std::string(40, '\0'), "cannot read the bitmap"},
      {"palette missing", test::MakeBmpFile(3, 2, 4, {}, rows), "cannot read the palette"},
      {"palette cut short", test::MakeBmpFile(3, 2, 4, {1, 2}, rows).substr(0, 14 + 40 + 5), "cannot read the palette"},
      {"compressed", test::MakeBmpFile(3, 2, 8, {1, 2}, rows, 1), "cannot read the bitmap"},
      {"pixels cut short", test::MakeBmpFile(3, 2, 24, {}, rows).substr(0, 14 + 40 + 12), "cannot read the bitmap"},
      {"two bits per pixel", test::MakeBmpFile(3, 2, 2, {1, 2, 3, 4}, rows), "cannot read the bitmap"},
      {"zero width", test::MakeBmpFile(0, 2, 24, {}, rows), "cannot read the bitmap"},
  };
  // The cut-short files keep the 14-byte file header and the 40-byte info header. After them they
  // hold 5 palette bytes where two 4-byte entries are declared, or 12 pixel bytes where two rows
  // of 12 are needed.
  for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { ReadBmp(c.bytes); }), c.error) << c.name;
}

TEST(FreeImageName, FindsAFreeNumberOrGivesUp) {
  PdfDocument document;
  document.Begin({});
  for (const char* name : {"Pic0", "Pic1", "Pic5", "Pic42"})
    document.RegisterImage(name, MakeBitmapImage(PalettePicture{Bitmap::Make(1, 1, 24), {}}));

  std::vector<int> draws = {5, 42, 5, 7};
  std::size_t next = 0;
  const auto scripted = [&] { return draws.at(next++); };
  // Random mode draws until a number is free: 5, 42 and 5 are taken and 7 is free, so four draws
  // are used.
  EXPECT_EQ(FreeImageName(document, "Pic", ImageNameSearch::Random, scripted), "Pic7");
  EXPECT_EQ(next, 4u);  // taken numbers are drawn again
  // Successive mode counts up from 0: Pic0 and Pic1 are taken, so Pic2 is chosen, and a prefix
  // with no images starts at 0.
  EXPECT_EQ(FreeImageName(document, "Pic", ImageNameSearch::Successive, scripted), "Pic2");
  EXPECT_EQ(FreeImageName(document, "Logo", ImageNameSearch::Successive, scripted), "Logo0");

  int calls = 0;
  const auto always_taken = [&] { ++calls; return 42; };
  // A source that only returns taken numbers makes the search give up with an error after exactly
  // 65535 draws.
  EXPECT_EQ(ErrorOf([&] { FreeImageName(document, "Pic", ImageNameSearch::Random, always_taken); }), "no free image name");
  EXPECT_EQ(calls, 65535);

  const auto random = SystemImageNameRandom();
  for (int i = 0; i < 1000; ++i) {
    const int value = random();
    // The system source stays within 0 to 65534 over a thousand draws.
    ASSERT_TRUE(value >= 0 && value <= 65534) << value;
  }
}

}  // namespace
}  // namespace ravovev
