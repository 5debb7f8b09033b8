// The printed page of the current junction: the view enlarged to the page, and
// the title block placed by fractions of the page, recorded on a canvas.
#include <gtest/gtest.h>

#include "outputs/printer_output.h"
#include "view/recording_canvas.h"

namespace ravovev {
namespace {

TEST(PrinterOutput, TheViewIsEnlargedByTheSmallerRatioAnchoredTopLeft) {
  struct Case {
    int panel_w, panel_h, page_w, page_h;
    double factor;
  };
  const Case cases[] = {
      {947, 500, 7016, 4960,
       7016.0 / 947}, // the width ratio is the smaller one
      {500, 500, 7016, 4960,
       4960.0 / 500},              // the height ratio is the smaller one
      {1000, 700, 1000, 700, 1.0}, // a page of the panel's size
  };
  ViewRecord panel;
  panel.scaleX = panel.scaleY = 0.5;
  panel.xmin = -300;
  panel.ymax = 800;
  for (const Case &c : cases) {
    const ViewRecord page =
        PrinterPageView(panel, c.panel_w, c.panel_h, c.page_w, c.page_h);
    EXPECT_DOUBLE_EQ(page.scaleX, 0.5 * c.factor)
        << c.panel_w << "x" << c.panel_h;
    EXPECT_DOUBLE_EQ(page.scaleY, page.scaleX);
    EXPECT_DOUBLE_EQ(page.xmin, -300);
    EXPECT_DOUBLE_EQ(page.ymax, 800);
    // The page's right and bottom edges follow from its size at the new scale.
    EXPECT_NEAR(page.xmax, -300 + c.page_w / page.scaleX, 1e-9);
    EXPECT_NEAR(page.ymin, 800 - c.page_h / page.scaleY, 1e-9);
    // A world point shows where the panel showed it, times the factor.
    const ScreenPoint on_panel = WorldToScreen(panel, {100, 500, 0});
    const ScreenPoint on_page = WorldToScreen(page, {100, 500, 0});
    EXPECT_NEAR(on_page.x, on_panel.x * c.factor, c.factor);
    EXPECT_NEAR(on_page.y, on_panel.y * c.factor, c.factor);
  }
}

TEST(PrinterOutput, TitleBlockFramesAndTextsSitAtTheirFractionsOfThePage) {
  RecordingCanvas page(7016, 4960);
  const PrinterTitleBlock block{"Netz Nord", "Bauabschnitt 2", "12.03.2024",
                                "Ing. B.",   "demo.nuro",      "05.01.2027",
                                "2.0"};
  DrawPrinterTitleBlock(page, block);

  const auto rectangles = page.RecordsOf(CanvasOp::Rectangle);
  ASSERT_EQ(rectangles.size(), 3u);
  // Blanking area: white on white; title block frame: black border, white fill;
  // page frame: black border, no fill.
  EXPECT_EQ(rectangles[0].points,
            (std::vector<ScreenPoint>{{4841, 4166}, {7014, 4958}}));
  EXPECT_EQ(rectangles[0].pen.colour, (Colour{255, 255, 255}));
  EXPECT_FALSE(rectangles[0].brush.hollow);
  EXPECT_EQ(rectangles[1].points,
            (std::vector<ScreenPoint>{{4911, 4216}, {7014, 4958}}));
  EXPECT_EQ(rectangles[1].pen.colour, (Colour{0, 0, 0}));
  EXPECT_FALSE(rectangles[1].brush.hollow);
  EXPECT_EQ(rectangles[2].points,
            (std::vector<ScreenPoint>{{1, 1}, {7014, 4958}}));
  EXPECT_TRUE(rectangles[2].brush.hollow);

  const auto lines = page.RecordsOf(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points,
            (std::vector<ScreenPoint>{{6174, 4216}, {6174, 4958}}));

  struct Expected {
    const char *text;
    int x, y, height;
  };
  const Expected texts[] = {
      {kPrinterMakerLine, 6314, 4266, 100},
      {kPrinterMakerLine, 6314, 4365, 100},
      {kPrinterMakerLine, 6314, 4464, 100},
      {"Dr\xfc"
       "cken aus RavoVEV",
       6314, 4662, 60},
      {"ver.:2.0", 6314, 4762, 60},
      {"Projektname: ", 4981, 4365, 60},
      {"Netz Nord", 5402, 4365, 60},
      {"Benennung: ", 4981, 4464, 60},
      {"Bauabschnitt 2", 5402, 4464, 60},
      {"Datum: ", 4981, 4563, 60},
      {"12.03.2024", 5402, 4563, 60},
      {"Ersteller: ", 4981, 4662, 60},
      {"Ing. B.", 5402, 4662, 60},
      {"Datei: ", 4981, 4762, 60},
      {"demo.nuro", 5402, 4762, 60},
      {"Druckdatum: ", 4981, 4861, 60},
      {"05.01.2027", 5402, 4861, 60},
  };
  const auto recorded = page.RecordsOf(CanvasOp::Text);
  ASSERT_EQ(recorded.size(), std::size(texts));
  for (std::size_t i = 0; i < recorded.size(); ++i) {
    EXPECT_EQ(recorded[i].text, texts[i].text) << i;
    EXPECT_EQ(recorded[i].points,
              (std::vector<ScreenPoint>{{texts[i].x, texts[i].y}}))
        << texts[i].text;
    EXPECT_EQ(recorded[i].font.height, texts[i].height) << texts[i].text;
    EXPECT_EQ(recorded[i].font.colour, (Colour{0, 0, 0}));
  }
}

TEST(PrinterOutput, TheFileLineShowsTheNameWithoutItsFolder) {
  EXPECT_EQ(FileNameOnly("/home/planer/Projekte/Netz Nord.nuro"),
            "Netz Nord.nuro");
  EXPECT_EQ(FileNameOnly("C:\\Projekte\\netz.nuro"), "netz.nuro");
  EXPECT_EQ(FileNameOnly("netz.nuro"), "netz.nuro");
}

} // namespace
} // namespace ravovev
