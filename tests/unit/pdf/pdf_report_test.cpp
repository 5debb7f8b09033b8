/*
 * Checks what PdfReport draws into page contents and which names and objects it gives pictures. A
 * fixed clock and a scripted list of random draws make the output comparable byte for byte.
 * Drawing or ending without a begun document must be refused.
 */
#include "pdf/pdf_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf/pdf_error.h"
#include "test_pictures.h"
#include "test_support.h"

namespace ravovev {
namespace {

PdfDateTime FixedTime() { return {2024, 3, 7, 9, 5, 1}; }

class ReportTest : public ::testing::Test {
 protected:
  // draws_ and next_draw_ are declared before report_, so they exist when the lambda is built.
  // Each call takes the next scripted number, and at() throws once the list is used up.
  ReportTest() : report_(FixedTime, [this] { return draws_.at(next_draw_++); }) {
    report_.BeginDoc();
    report_.NewPage();
  }
  // What the current page's content holds after its first line.
  std::string Drawn() {
    const std::string& data = report_.Document().CurrentPage()->contents->Data();
    return data.substr(data.find('\n') + 1);
  }
  std::vector<int> draws_;
  std::size_t next_draw_ = 0;
  PdfReport report_;
};

TEST_F(ReportTest, LabelsAreMeasuredFromTheTopLeftCorner) {
  report_.Label({40, 72, 113, 17}, "Projekt:", "Arial", 12);
  report_.Label({160, 72, 225, 17}, "", "Arial", 12);  // empty: nothing at all
  report_.Label({32, 24, 209, 17}, "KEM NURO\xAE plus", "Arial-Bold", 12);
  // Y is measured down from the top: 842 − 72 = 770, less a baseline of 0.85 × 12 = 10.2, gives
  // 759.8. Fonts are named F0 and F1 in order of first use.
  EXPECT_EQ(Drawn(),
            "/F0 12 Tf\nBT\n40 759.8 Td\n(Projekt:) Tj\nET\n"
            "/F1 12 Tf\nBT\n32 807.8 Td\n(KEM NURO\xAE plus) Tj\nET\n");
}

TEST_F(ReportTest, TextBoxesTrimTheWholeTextAndKeepToTheirCapacity) {
  // 65 x 45 box, size 10, leading 14: lines k with k x 14 <= 35 fit, so three of them.
  report_.TextBox({48, 504, 65, 45}, {"", "  ", "1 (1)", "2 (2, 3)", "", "4", "5", ""}, "Arial", 10, 14);
  // Leading blank lines are dropped, the inner empty line stays as (), and T* follows each line;
  // 338 − 8.5 = 329.5 puts the first baseline 0.85 × 10 below the top.
  EXPECT_EQ(Drawn(), "14 TL\nBT\n48 329.5 Td\n(1 \\(1\\)) Tj\nT*\n(2 \\(2, 3\\)) Tj\nT*\n() Tj\nT*\nET\n");
  const std::size_t before = Drawn().size();
  report_.TextBox({48, 504, 65, 45}, {"", " ", ""}, "Arial", 10, 14);  // nothing left to print
  EXPECT_EQ(Drawn().size(), before);
}

TEST_F(ReportTest, PicturesGetFreshNamesLogosAreShared) {
  const std::string jpeg = test::EncodeJpeg(4, 2, 3, std::vector<std::uint8_t>(24, 90));
  draws_ = {17, 17, 3};
  EXPECT_EQ(report_.Picture({152, 176, 289, 289}, "Bild", jpeg), "Bild17");
  PalettePicture logo;
  logo.bitmap = Bitmap::Make(3, 2, 8);
  logo.palette = {0xFFFFFF};
  EXPECT_EQ(report_.Logo({456, 24, 137, 41}, "Logo", logo), "Logo");
  report_.NewPage();
  EXPECT_EQ(report_.Picture({5, 176, 583, 100}, "Bild", jpeg), "Bild3");  // 17 is taken: drawn again
  EXPECT_EQ(report_.Logo({456, 24, 137, 41}, "Logo", logo), "Logo");     // the same object again
  EXPECT_EQ(report_.Logo({0, 0, 10, 10}, "Mark", logo, false), "Mark0");
  EXPECT_EQ(report_.Logo({0, 0, 10, 10}, "Mark", logo, false), "Mark1");
  EXPECT_EQ(Drawn().substr(0, Drawn().find("q\n456")),
            "q\n583 0 0 100 5 566 cm\n/Bild3 Do\nQ\n");
  // The logo is clipped to its box, whose bottom is 842 − 24 − 41 = 777. It is drawn at its own 3
  // × 2 size with its top at the box's top, 842 − 24 − 2 = 816.
  EXPECT_NE(Drawn().find("q\n456 777 137 41 re\nW\nn\n3 0 0 2 456 816 cm\n/Logo Do\nQ\n"), std::string::npos);
  // One logo object for both pages: catalog, outlines, info, tree, page, contents,
  // Arial, picture, logo, page, contents, picture, two marks.
  EXPECT_EQ(report_.Document().ObjectCount(), 14u);
}

TEST(Report, EndingOrDrawingWithoutABeginningIsRefused) {
  PdfReport report(FixedTime);
  const auto scratch = test::MakeScratchDir("report");
  const std::string path = (scratch / "x.pdf").string();
  try {
    report.EndDoc(path);
    ADD_FAILURE() << "ended without a beginning";
  } catch (const PdfError& error) {
    EXPECT_STREQ(error.what(), "no report document was begun");
  }
  EXPECT_THROW(report.NewPage(), PdfError);
  EXPECT_THROW(report.Label({0, 0, 10, 10}, "x", "Arial", 12), PdfError);
  report.BeginDoc();
  // Width 842 and height 596 make a landscape page, so the label's y becomes 596 − 10 − 10.2 =
  // 575.8.
  report.NewPage(842, 596);
  report.Label({10, 10, 100, 17}, "quer", "Arial", 12);
  report.EndDoc(path);
  const std::string file = test::ReadBytes(path);
  EXPECT_NE(file.find("/MediaBox [0 0 842 596 ]"), std::string::npos);
  EXPECT_NE(file.find("BT\n10 575.8 Td\n(quer) Tj\nET\n"), std::string::npos);
  // A completed EndDoc ends the document, so ending it again is refused.
  EXPECT_FALSE(report.Begun());
  EXPECT_THROW(report.EndDoc(path), PdfError);  // ending twice
}

}  // namespace
}  // namespace ravovev
