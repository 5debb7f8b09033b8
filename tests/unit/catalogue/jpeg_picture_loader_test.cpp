/*
 * Decodes the small test JPEG with JpegPictureLoader and checks the layout of the Bitmap it
 * returns: 24 bits per pixel, BGR byte order, and rows stored bottom-up. JPEG is lossy, so
 * ExpectColour allows up to 8 per channel. The error tests expect PictureLoadError: an open
 * failure carries the system's reason, and undecodable or empty files carry a "JPEG error: "
 * prefix.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "catalogue/jpeg_picture_loader.h"
#include "catalogue_fixture.h"
#include "test_support.h"

namespace ravovev {
namespace {

// Blue, green, red of a stored pixel.
struct Bgr {
  int b, g, r;
};

void ExpectColour(const Bitmap& picture, int column, int stored_row, Bgr colour) {
  // At takes the column and the stored row, so the caller must convert a visible row using height
  // - 1 - row.
  const std::uint8_t* p = picture.At(column, stored_row);
  EXPECT_LE(std::abs(p[0] - colour.b), 8) << column << "," << stored_row;
  EXPECT_LE(std::abs(p[1] - colour.g), 8) << column << "," << stored_row;
  EXPECT_LE(std::abs(p[2] - colour.r), 8) << column << "," << stored_row;
}

TEST(JpegPictureLoader, DecodesIntoABottomUpBgrBitmap) {
  JpegPictureLoader loader;
  Bitmap picture = loader.Load(test::CatalogueProgramDir() + "jpg/qz-front.jpg");
  ASSERT_EQ(picture.width, 32);
  ASSERT_EQ(picture.height, 16);
  ASSERT_EQ(picture.bits_per_pixel, 24);
  // The buffer holds exactly 16 rows of RowBytes() each, with nothing before or after.
  ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(picture.RowBytes() * 16));
  // The picture shows red top left, green top right, blue bottom left, white bottom
  // right; stored row 0 is the bottom row.
  struct Case {
    int column, stored_row;
    Bgr colour;
  } cases[] = {
      {2, 13, {0, 0, 255}}, {29, 13, {0, 255, 0}}, {2, 2, {255, 0, 0}}, {29, 2, {255, 255, 255}},
  };
  for (const auto& c : cases) ExpectColour(picture, c.column, c.stored_row, c.colour);
}

TEST(JpegPictureLoader, MissingAndUnreadableFilesRaiseTheLoadersError) {
  JpegPictureLoader loader;
  const std::string missing = test::CatalogueProgramDir() + "jpg/none.jpg";
  try {
    loader.Load(missing);
    FAIL() << "no error for a missing picture";
  } catch (const PictureLoadError& error) {
    // Opening fails before decoding starts, so the message ends with the system's error text, not
    // a JPEG error.
    EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + missing + "\". No such file or directory");
  }

  auto dir = test::MakeScratchDir("jpeg");
  test::WriteBytes(dir / "text.jpg", "this is no picture");
  test::WriteBytes(dir / "empty.jpg", "");
  for (const char* name : {"text.jpg", "empty.jpg"}) {
    try {
      loader.Load((dir / name).string());
      FAIL() << "no error for " << name;
    } catch (const PictureLoadError& error) {
      // Text bytes and an empty file both reach the decoder, and both fail with the "JPEG error: "
      // prefix.
      EXPECT_EQ(std::string(error.what()).rfind("JPEG error: ", 0), 0u) << error.what();
    }
  }
}

}  // namespace
}  // namespace ravovev
