// The printed page: the title block's items where the page's fractions put them, the
// panel's view enlarged to the page, and the whole page drawn by the application on a
// recording canvas with the panel left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/print_page.h"
#include "fake_ui.h"
#include "outputs/printer_page.h"
#include "test_support.h"
#include "view/recording_canvas.h"

namespace ravovev::test {
namespace {

// The four data values follow the label order of the title block: project name, designation, date,
// author.
TitleBlockTexts Texts() {
  TitleBlockTexts t;
  t.maker_lines = {"Firma", "Strasse", "Ort"};
  t.version = "6.1";
  t.data = {"Nord", "Leitung", "1.1.2025", "Ich"};
  t.file_name = "netz.nuro";
  t.print_date = "24.12.2026";
  return t;
}

// The text records as "x,y height text".
std::vector<std::string> TextsOf(const RecordingCanvas& c) {
  std::vector<std::string> out;
  for (const CanvasRecord& r : c.RecordsOf(CanvasOp::Text))
    out.push_back(std::to_string(r.points[0].x) + "," + std::to_string(r.points[0].y) + " " +
                  std::to_string(r.font.height) + " " + r.text);
  return out;
}

// On a 3000 by 2000 page the blanking box starts at 0.69 by 0.84 of the page, which is 2070 by
// 1680. The black frame starts at 0.70 by 0.85, which is 2100 by 1700. Every box ends at 2998 by
// 1998, two pixels inside the page. The divider stands at 0.88 of the width (2640), and the maker
// lines start at 0.9 (2700).
TEST(PrinterPage, TitleBlockItemsSitAtTheirFractionsOfThePage) {
  RecordingCanvas page(3000, 2000);
  DrawTitleBlock(page, Texts());
  const std::vector<CanvasRecord> boxes = page.RecordsOf(CanvasOp::Rectangle);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].points, (std::vector<ScreenPoint>{{2070, 1680}, {2998, 1998}}));  // blanking, white border
  EXPECT_EQ(boxes[0].pen.colour, Colour::FromRgb(0xFFFFFF));
  EXPECT_FALSE(boxes[0].brush.hollow);
  EXPECT_EQ(boxes[1].points, (std::vector<ScreenPoint>{{2100, 1700}, {2998, 1998}}));  // frame, black border
  EXPECT_EQ(boxes[1].pen.colour, Colour::FromRgb(0x000000));
  EXPECT_EQ(boxes[2].points, (std::vector<ScreenPoint>{{1, 1}, {2998, 1998}}));  // page frame, no fill
  EXPECT_TRUE(boxes[2].brush.hollow);
  const std::vector<CanvasRecord> lines = page.RecordsOf(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points, (std::vector<ScreenPoint>{{2640, 1700}, {2640, 1998}}));
  // Labels sit at x 2130 and values at x 2310. The rows are 40 pixels apart, so the file name
  // lands at y 1920 and the print date at 1960.
  EXPECT_EQ(TextsOf(page), (std::vector<std::string>{
                               "2700,1720 100 Firma", "2700,1760 100 Strasse", "2700,1800 100 Ort",
                               "2700,1880 60 Dr\xFC" "cken aus RavoVEV", "2700,1920 60 ver.:6.1",
                               "2130,1760 60 Projektname: ", "2310,1760 60 Nord", "2130,1800 60 Benennung: ",
                               "2310,1800 60 Leitung", "2130,1840 60 Datum: ", "2310,1840 60 1.1.2025",
                               "2130,1880 60 Ersteller: ", "2310,1880 60 Ich", "2130,1920 60 Datei: ",
                               "2310,1920 60 netz.nuro", "2130,1960 60 Druckdatum: ", "2310,1960 60 24.12.2026"}));
}

// The panel is 1000 by 700 pixels. For a 3000 by 2000 page the ratios are 3 and about 2.857, so
// the smaller one wins: scale 0.5 × 2000/700 ≈ 1.4286. The corner (-1000, 700) is kept, xmax =
// -1000 + 3000/1.4286 = 1100 and ymin = 700 - 1400 = -700. A page of exactly the panel's size
// keeps scale 0.5.
TEST(PrinterPage, ThePanelsViewIsEnlargedByTheSmallerRatioFromItsTopLeftCorner) {
  ViewRecord panel;
  panel.scaleX = panel.scaleY = 0.5;
  panel.xmin = -1000;
  panel.xmax = 1000;
  panel.ymax = 700;
  panel.ymin = -700;
  struct Case {
    int w, h;
    double scale;
  } cases[] = {{3000, 2000, 0.5 * 2000 / 700.0}, {2000, 3000, 0.5 * 2.0}, {1000, 700, 0.5}};
  for (const Case& c : cases) {
    const ViewRecord page = PageView(panel, 1000, 700, c.w, c.h);
    EXPECT_DOUBLE_EQ(page.scaleX, c.scale) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(page.scaleY, c.scale);
    EXPECT_EQ(page.xmin, -1000);
    EXPECT_EQ(page.ymax, 700);
    EXPECT_DOUBLE_EQ(page.xmax, -1000 + c.w / c.scale);
    EXPECT_DOUBLE_EQ(page.ymin, 700 - c.h / c.scale);
  }
}

// PrintPage must restore the panel's view after drawing the enlarged page. It reports progress in
// three steps, and it draws the junction with pen width 4.
TEST(PrinterPage, TheApplicationPrintsTheJunctionWideAndLeavesThePanelAsItWas) {
  FakeUi ui;
  Application app(ui, RAVOVEV_PROGRAM_DIR, MakeScratchDir("print_temp").string() + "/");
  const std::string project = (MakeScratchDir("print") / "netz.nuro").string();
  WriteBytes(project, ReadBytes(Fixture("cli/two_junctions.nuro")));
  app.Start();
  ui.open_files.push_back(project);
  app.Main().Open();
  const ViewRecord before = app.Main().Panel().CurrentView();

  RecordingCanvas page(3000, 2100);
  PrintPage(app, page, ui);
  EXPECT_EQ(app.Main().Panel().CurrentView(), before);
  EXPECT_EQ(ui.progress, (std::vector<std::string>{"begin 3", "step 1/3", "step 2/3", "step 3/3", "end"}));
  int wide = 0;
  for (const CanvasRecord& r : page.Records())
    if (r.op == CanvasOp::Line && r.pen.width == 4) ++wide;
  EXPECT_GT(wide, 0) << "the junction is drawn with line width 4";
  const std::vector<std::string> texts = TextsOf(page);
  // On a page 2100 high the file name row moves to y 2016, which is 0.96 of the height, the same
  // fraction as 1920 of 2000.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "2310,2016 60 netz.nuro"), texts.end());
}

}  // namespace
}  // namespace ravovev::test
