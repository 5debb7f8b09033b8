// JPEG encoding of junction pictures and the picture export.
#include "outputs/junction_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "catalogue/jpeg_picture_loader.h"
#include "outputs/picture_export.h"
#include "pdf/pdf_images.h"
#include "print_harness.h"

namespace ravovev::test {
namespace {

// Builds a picture with hard colour edges: the left third is red, the lower half of the rest is
// blue, and everything else is white. For 33x17 that gives red at x < 11 and blue at y >= 8. A
// picture 1 pixel wide has no red column, because 1 / 3 = 0.
RgbPicture Stripes(int width, int height) {
  RgbPicture picture = RgbPicture::Filled(width, height, 0xFFFFFF);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (x < width / 3) {
        // The comma operator sets all three RGB channels in one statement.
        picture.At(x, y)[0] = 200, picture.At(x, y)[1] = 10, picture.At(x, y)[2] = 10;
      } else if (y >= height / 2) {
        picture.At(x, y)[0] = 0, picture.At(x, y)[1] = 0, picture.At(x, y)[2] = 160;
      }
  return picture;
}

// The sizes include 1x1 and sizes that are not multiples of 8, so partial blocks at the picture's
// edges are checked too.
TEST(EncodeJpeg, QualityHundredKeepsThePixelsAndTheSize) {
  for (auto [width, height] : {std::pair{1, 1}, std::pair{33, 17}, std::pair{300, 200}}) {
    const RgbPicture picture = Stripes(width, height);
    const std::string jpeg = EncodeJpeg(picture);
    JpegInfo info;
    ASSERT_TRUE(ReadJpegInfo(jpeg, info));
    EXPECT_EQ(info.width, width);
    EXPECT_EQ(info.height, height);
    EXPECT_EQ(info.components, 3);
    // The decoder gives a bottom-up BGR bitmap; compare every pixel within JPEG noise.
    const Bitmap decoded = DecodeJpeg(jpeg);
    int worst = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // The decoded bitmap is bottom-up and stored in BGR order. Row y is therefore flipped, and
        // bgr[2] is compared with rgb[0].
        const std::uint8_t* bgr = decoded.At(x, height - 1 - y);
        const std::uint8_t* rgb = picture.At(x, y);
        // Pixels within one step of a stripe boundary are skipped, because JPEG ringing at hard
        // edges exceeds the tolerance.
        if (std::abs(x - width / 3) <= 1 || std::abs(y - height / 2) <= 1) continue;  // edges ring
        worst = std::max({worst, std::abs(bgr[2] - rgb[0]), std::abs(bgr[1] - rgb[1]), std::abs(bgr[0] - rgb[2])});
      }
    EXPECT_LE(worst, 8) << width << "x" << height;
  }
}

// An empty picture and a pixel buffer one byte short must both be refused with JpegError rather
// than read past their data.
TEST(EncodeJpeg, RefusesPicturesThatDoNotHoldTheirPixels) {
  RgbPicture empty;
  EXPECT_THROW(EncodeJpeg(empty), JpegError);
  RgbPicture short_buffer = RgbPicture::Filled(4, 4, 0);
  short_buffer.pixels.pop_back();
  EXPECT_THROW(EncodeJpeg(short_buffer), JpegError);
}

TEST(PictureExportPath, HourMinuteAndSecondWithoutLeadingZeros) {
  struct Case {
    ClockTime time;
    std::string name;
  };
  const Case cases[] = {
      {{14, 30, 5}, "temp14_30_5.jpg"},
      {{9, 5, 7}, "temp9_5_7.jpg"},
      {{0, 0, 0}, "temp0_0_0.jpg"},
  };
  // The temp folder is given with a trailing slash and the name is appended to it as it is.
  for (const Case& c : cases) EXPECT_EQ(PictureExportPath("/t/", c.time), "/t/" + c.name);
}

// The panel size fixes the JPEG size at 640x480, and the clock lambda fixes the time, so the file
// name is known in advance. One fit, one draw at line width 1, and the opened file are all
// checked.
TEST(PictureExport, FitsDrawsOnWhiteAtThePanelSizeAndOpensThePicture) {
  PrintHarness h("export");
  h.Open({{"Eins", Numbered("Teil", 2), false}});
  h.Main().Panel().SetSurfaceSize(640, 480);
  PictureExport exporter(h.Main(), h.ui, h.picture, [] { return ClockTime{14, 30, 5}; });
  const std::string path = exporter.Run();
  EXPECT_EQ(path, h.TempDir() + "temp14_30_5.jpg");
  EXPECT_EQ(h.ui.opened, std::vector<std::string>{path});
  EXPECT_EQ(h.picture.fits, 1);
  ASSERT_EQ(h.picture.draws.size(), 1u);
  EXPECT_EQ(h.picture.draws[0].line_width, 1);
  JpegInfo info;
  ASSERT_TRUE(ReadJpegInfo(ReadBytes(path), info));
  EXPECT_EQ(info.width, 640);
  EXPECT_EQ(info.height, 480);

  // A failing drawing leaves no file and opens nothing.
  h.picture.fail_at_draw = 1;
  // A different time gives a different file name, so the existence check cannot be confused by the
  // first run's file.
  PictureExport failing(h.Main(), h.ui, h.picture, [] { return ClockTime{14, 30, 6}; });
  EXPECT_THROW(failing.Run(), JpegError);
  EXPECT_FALSE(std::filesystem::exists(h.TempDir() + "temp14_30_6.jpg"));
  // The only opened file is still the one from the first, successful run.
  EXPECT_EQ(h.ui.opened.size(), 1u);
}

}  // namespace
}  // namespace ravovev::test
