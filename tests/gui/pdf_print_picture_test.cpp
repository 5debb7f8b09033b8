// The PDF project print and the picture export on the assembled program: real catalogue,
// renderer and analysis, pictures drawn on a QImage.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "catalogue/jpeg_picture_loader.h"
#include "outputs/picture_export.h"
#include "outputs/pdf_print.h"
#include "outputs/renderer_junction_drawing.h"
#include "qimage_junction_picture.h"
#include "shell/application.h"
#include "shell/quiet_ui_port.h"
#include "test_support.h"
#include "util/codepage.h"

namespace ravovev::test {
namespace {

// The command's standard output, read in 4096-byte chunks with standard error thrown away; empty
// when popen fails.
std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  std::size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  pclose(pipe);
  return output;
}

// The JPEG picture shown on a page of the PDF, as pdfimages extracts it.
std::string PagePicture(const std::string& pdf, int page, const std::filesystem::path& dir) {
  // Each page gets its own folder, so the first .jpg found there belongs to that page; with -j
  // pdfimages writes JPEG pictures out as JPEG files. An empty string means none was found.
  const std::filesystem::path folder = dir / ("page" + std::to_string(page));
  std::filesystem::create_directories(folder);
  const std::string p = std::to_string(page);
  std::system(("pdfimages -j -f " + p + " -l " + p + " '" + pdf + "' '" + (folder / "img").string() + "'").c_str());
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".jpg") return ReadBytes(entry.path());
  return {};
}

int Status(const std::string& command) {
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  // The command's exit code, or -1 when it did not exit normally.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Pixels of a decoded picture that are clearly not white.
int InkedPixels(const Bitmap& picture) {
  int count = 0;
  for (int r = 0; r < picture.height; ++r)
    for (int c = 0; c < picture.width; ++c) {
      const std::uint8_t* p = picture.At(c, r);
      // A pixel is inked when any of its first three channels is below 128.
      if (p[0] < 128 || p[1] < 128 || p[2] < 128) ++count;
    }
  return count;
}

// Members are built in declaration order, so the scratch folders and ui_ exist before app_, and
// tables_ before bill_ takes it. The constructor copies the fixture project into a scratch folder,
// starts the program and answers the open dialog with that copy.
class AssembledProgram : public ::testing::Test {
 protected:
  AssembledProgram()
      : temp_(MakeScratchDir("gui_print_temp")),
        project_dir_(MakeScratchDir("gui_print_project")),
        app_(ui_, RAVOVEV_PROGRAM_DIR, temp_.string() + "/"),
        // The panel's paint brings the renderer's display settings up to date.
        drawing_(app_.Drawing(), app_.Renderer(), app_.PanelFitter(), [this] { app_.Paint(); }),
        picture_(drawing_),
        bill_(tables_, app_.ProjectTotalsGrid(), app_.Stores().Elements().lbNuro(), app_.Gaskets()) {
    // The print is expected beside the project as netz.pdf, so the project lives in its own
    // scratch folder.
    std::filesystem::copy_file(Fixture("cli/two_junctions.nuro"), project_dir_ / "netz.nuro");
    app_.Start();
    ui_.open_answer = (project_dir_ / "netz.nuro").string();
    app_.Main().Open();
  }

  std::filesystem::path temp_, project_dir_;
  QuietUiPort ui_;
  Application app_;
  RendererJunctionDrawing drawing_;
  gui::QImageJunctionPicture picture_;
  JunctionAnalysis tables_;
  AnalysisProjectBill bill_;
};

TEST_F(AssembledProgram, PdfPrintDrawsEveryJunctionAndListsItsParts) {
  // Kept to check that the renderer draws on the panel again after printing.
  Canvas* panel = app_.Drawing().target;
  PdfProjectPrint print(app_.Main(), ui_, picture_, bill_);
  const std::string pdf = print.Run();
  EXPECT_EQ(pdf, (project_dir_ / "netz.pdf").string());
  // qpdf --check exits with 0 only when it finds the file well formed.
  EXPECT_EQ(Status("qpdf --check '" + pdf + "'"), 0);
  EXPECT_EQ(ui_.opened, std::vector<std::string>{pdf});

  // -layout keeps the page's spacing, which is why the expected label has runs of spaces.
  const std::string page1 = Output("pdftotext -layout -enc UTF-8 -f 1 -l 1 '" + pdf + "' -");
  EXPECT_NE(page1.find("Punkt:       Knoten 1"), std::string::npos) << page1;
  EXPECT_NE(page1.find("NURO® GERO® 200 Absperrschieber MU/SP"), std::string::npos) << page1;
  EXPECT_NE(page1.find("NURO® Muffenkreuz"), std::string::npos) << page1;
  EXPECT_NE(page1.find("Tyton-Dichtung"), std::string::npos) << page1;
  const std::string page3 = Output("pdftotext -layout -enc UTF-8 -f 3 -l 3 '" + pdf + "' -");
  EXPECT_NE(page3.find("Zusammenfassung aller Knotenpunkte:"), std::string::npos) << page3;
  EXPECT_NE(page3.find("Muffenkreuz"), std::string::npos) << page3;

  // Both pictures show a drawing on white, at the panel's size; they go into the PDF
  // from memory, no picture file is left.
  std::vector<std::string> jpegs;
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(std::filesystem::exists(temp_.string() + "/" + std::to_string(i) + ".jpg")) << i;
    jpegs.push_back(PagePicture(pdf, i + 1, temp_ / "images"));
    const Bitmap picture = DecodeJpeg(jpegs.back());
    EXPECT_EQ(picture.width, app_.Main().Panel().SurfaceWidth());
    EXPECT_EQ(picture.height, app_.Main().Panel().SurfaceHeight());
    const int inked = InkedPixels(picture);
    EXPECT_GT(inked, 200) << i;
    // More than 200 inked pixels and under a quarter of the surface: a drawing, neither a blank
    // page nor a filled one.
    EXPECT_LT(inked, picture.width * picture.height / 4) << i;
  }
  // No element is highlighted in the print: the first picture equals the junction drawn
  // with nothing selected.
  app_.Main().LoadJunction(0);
  app_.Main().SetSelectedElement(-1);
  app_.Paint();
  picture_.FitForPicture();
  const RgbPicture plain = picture_.Draw(app_.Main().Panel().SurfaceWidth(), app_.Main().Panel().SurfaceHeight(), 4);
  const Bitmap printed = DecodeJpeg(jpegs[0]);
  int differing = 0;
  for (int y = 0; y < plain.height; ++y)
    for (int x = 0; x < plain.width; ++x) {
      // The decoded JPEG is read as BGR with rows bottom up, so row y of the drawing is row height
      // - 1 - y and red and blue swap; 64 per channel allows for JPEG loss.
      const std::uint8_t* bgr = printed.At(x, printed.height - 1 - y);
      const std::uint8_t* rgb = plain.At(x, y);
      if (std::abs(bgr[2] - rgb[0]) > 64 || std::abs(bgr[1] - rgb[1]) > 64 || std::abs(bgr[0] - rgb[2]) > 64) ++differing;
    }
  EXPECT_LT(differing, 20);
  app_.Main().LoadJunction(0);

  // The renderer draws on the panel again with the screen's line width.
  EXPECT_EQ(app_.Drawing().target, panel);
  EXPECT_EQ(app_.Drawing().symbol_line_width, 1);
  EXPECT_EQ(app_.Main().CurrentJunction(), 0);
  EXPECT_FALSE(app_.Main().BatchOutput());
}

TEST_F(AssembledProgram, PrintLinesAreWiderThanScreenLines) {
  picture_.FitForPicture();
  // Both at 800 x 600 from the same fitted view; only the line width differs, and width 4 must ink
  // more than twice the pixels of width 1.
  const RgbPicture thin = picture_.Draw(800, 600, 1);
  const RgbPicture wide = picture_.Draw(800, 600, 4);
  auto inked = [](const RgbPicture& p) {
    int n = 0;
    // The pixels are packed three bytes each.
    for (std::size_t i = 0; i < p.pixels.size(); i += 3)
      if (p.pixels[i] < 128 || p.pixels[i + 1] < 128 || p.pixels[i + 2] < 128) ++n;
    return n;
  };
  EXPECT_GT(inked(thin), 100);
  EXPECT_GT(inked(wide), inked(thin) * 2);
}

TEST_F(AssembledProgram, PictureExportWritesTheDrawingAndOpensIt) {
  // The clock is fixed, so the file name is known: its three fields show unpadded, giving
  // temp9_5_7.jpg.
  PictureExport exporter(app_.Main(), ui_, picture_, [] { return ClockTime{9, 5, 7}; });
  const std::string path = exporter.Run();
  EXPECT_EQ(path, temp_.string() + "/temp9_5_7.jpg");
  EXPECT_EQ(ui_.opened, std::vector<std::string>{path});
  const Bitmap picture = DecodeJpeg(ReadBytes(path));
  EXPECT_EQ(picture.width, app_.Main().Panel().SurfaceWidth());
  EXPECT_GT(InkedPixels(picture), 200);
}

}  // namespace
}  // namespace ravovev::test
