// The junction drawn into a QImage through the QPainter canvas, compared with the
// committed reference picture docs/render-reference.png. The fixture junction is a
// socket cross with a gate valve on the left (mirrored) and on the right, a flanged
// spigot piece above it and an underground hydrant on top: joined points, open
// sockets, element numbers and dimensions all show.
//
// RAVOVEV_UPDATE_REFERENCE=1 makes the test write the picture as the new reference
// instead of comparing (look at it before committing it).
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "outputs/renderer_junction_drawing.h"
#include "qimage_junction_picture.h"
#include "app/application.h"
#include "shell/quiet_ui_port.h"
#include "test_support.h"
#include "view/recording_canvas.h"

namespace ravovev::test {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kLineWidth = 2;
// Both pictures are softened (3 x 3 mean) first, so glyph edges antialiased another
// way, or not at all, come out alike. A pixel then differs when one of its channels
// differs by more than this from the pixel at the same place and from all eight
// neighbours of it in the other picture (a glyph one pixel aside does not count; a
// missing or moved figure does) ...
constexpr int kChannelThreshold = 40;
// ... and the pictures match when at most this share of the pixels differ. Measured:
// text without antialiasing differs in about 20 pixels, another typeface in about 650,
// the drawing without its element numbers in about 900.
constexpr double kDifferingShare = 0.001;

const std::string kReferencePath = std::string(RAVOVEV_SOURCE_DIR) + "docs/render-reference.png";

QImage ToImage(const RgbPicture& picture) {
  QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
               picture.width * 3, QImage::Format_RGB888);
  return image.copy();  // owns its pixels beyond the picture's lifetime
}

struct Comparison {
  bool same_size = false;
  long differing = 0;
  long total = 0;
  double Share() const { return total ? static_cast<double>(differing) / static_cast<double>(total) : 1.0; }
  bool Matches() const { return same_size && Share() <= kDifferingShare; }
};

bool Near(const uchar* a, const uchar* b) {
  return std::abs(a[0] - b[0]) <= kChannelThreshold && std::abs(a[1] - b[1]) <= kChannelThreshold &&
         std::abs(a[2] - b[2]) <= kChannelThreshold;
}

// Whether pixel (x, y) of `a` has a near pixel in `b` at the same place or next to it.
bool HasNearPixel(const QImage& a, const QImage& b, int x, int y) {
  const uchar* pa = a.constScanLine(y) + x * 3;
  for (int ny = std::max(0, y - 1); ny <= std::min(b.height() - 1, y + 1); ++ny)
    for (int nx = std::max(0, x - 1); nx <= std::min(b.width() - 1, x + 1); ++nx)
      if (Near(pa, b.constScanLine(ny) + nx * 3)) return true;
  return false;
}

// Each channel the mean of the pixel and its eight neighbours (fewer at the border).
QImage Softened(const QImage& image) {
  const QImage in = image.convertToFormat(QImage::Format_RGB888);
  QImage out(in.size(), QImage::Format_RGB888);
  for (int y = 0; y < in.height(); ++y)
    for (int x = 0; x < in.width(); ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0, n = 0;
        for (int ny = std::max(0, y - 1); ny <= std::min(in.height() - 1, y + 1); ++ny)
          for (int nx = std::max(0, x - 1); nx <= std::min(in.width() - 1, x + 1); ++nx, ++n)
            sum += in.constScanLine(ny)[nx * 3 + c];
        out.scanLine(y)[x * 3 + c] = static_cast<uchar>((sum + n / 2) / n);
      }
  return out;
}

Comparison Compare(const QImage& actual, const QImage& expected) {
  Comparison result;
  if (actual.size() != expected.size()) return result;
  result.same_size = true;
  const QImage a = Softened(actual);
  const QImage e = Softened(expected);
  result.total = static_cast<long>(a.width()) * a.height();
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (!HasNearPixel(a, e, x, y) || !HasNearPixel(e, a, x, y)) ++result.differing;
  return result;
}

long PixelsOfColour(const QImage& image, QRgb colour) {
  long count = 0;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x)
      if ((rgb.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++count;
  return count;
}

// The assembled program with the fixture junction loaded, its drawing panel as large as
// the picture, so the picture shows the panel's fitted view.
class RenderReference : public ::testing::Test {
 protected:
  RenderReference()
      : temp_(MakeScratchDir("render_reference_temp")),
        project_dir_(MakeScratchDir("render_reference_project")),
        app_(ui_, RAVOVEV_PROGRAM_DIR, temp_.string() + "/"),
        drawing_(app_.Drawing(), app_.Renderer(), app_.PanelFitter(), [this] { app_.Paint(); }),
        picture_(drawing_) {
    std::filesystem::copy_file(Fixture("render/junction.nuro"), project_dir_ / "junction.nuro");
    app_.Start();
    app_.SetSurface(&panel_);
    ui_.open_answer = (project_dir_ / "junction.nuro").string();
    app_.Main().Open();
    app_.Main().SetSelectedElement(-1);  // opening selects the first element
  }

  QImage Render() {
    picture_.FitForPicture();
    return ToImage(picture_.Draw(kWidth, kHeight, kLineWidth));
  }

  std::filesystem::path temp_, project_dir_;
  QuietUiPort ui_;
  RecordingCanvas panel_{kWidth, kHeight};
  Application app_;
  RendererJunctionDrawing drawing_;
  gui::QImageJunctionPicture picture_;
};

TEST_F(RenderReference, FixtureJunctionLoadsJoined) {
  ASSERT_EQ(app_.Main().Elements().Size(), 5u);
  app_.Paint();
  // Each joint is a pair of coincident points in state 1; four joints, three open sockets.
  int joined = 0, open = 0;
  for (const ConnectionPoint& e : app_.Connections()) (e.State == 1 ? joined : open) += 1;
  EXPECT_EQ(joined, 8);
  EXPECT_EQ(open, 3);
}

TEST_F(RenderReference, DrawingMatchesTheReferencePicture) {
  const QImage actual = Render();
  if (std::getenv("RAVOVEV_UPDATE_REFERENCE") && std::string(std::getenv("RAVOVEV_UPDATE_REFERENCE")) == "1") {
    ASSERT_TRUE(actual.save(QString::fromStdString(kReferencePath), "PNG")) << kReferencePath;
    std::printf("reference written: %s\n", kReferencePath.c_str());
  }
  const QImage expected(QString::fromStdString(kReferencePath));
  ASSERT_FALSE(expected.isNull()) << "cannot read " << kReferencePath;

  // The reference itself shows what a junction drawing is made of.
  struct Ink {
    const char* what;
    QRgb colour;
    long at_least;
  };
  for (const Ink& ink : std::vector<Ink>{
           {"green markers of joined points", qRgb(0x00, 0x80, 0x00), 100},
           {"red markers of open sockets", qRgb(0xFF, 0x00, 0x00), 40},
           {"yellow element number discs", qRgb(0xFF, 0xFF, 0x00), 100},
           {"grey dimension lines", qRgb(0x80, 0x80, 0x80), 100},
           {"black symbols and text", qRgb(0x00, 0x00, 0x00), 1000},
       })
    EXPECT_GE(PixelsOfColour(expected, ink.colour), ink.at_least) << ink.what;

  const Comparison c = Compare(actual, expected);
  std::printf("%ld of %ld pixels differ from the reference\n", c.differing, c.total);
  if (!c.Matches()) {
    const std::string saved = (temp_ / "render-actual.png").string();
    actual.save(QString::fromStdString(saved), "PNG");
    ADD_FAILURE() << c.differing << " of " << c.total << " pixels differ (size equal: " << c.same_size
                  << "); the drawing is in " << saved;
  }
}

// The tolerance is tight enough to notice a drawing that lost, moved or highlighted
// something: each alteration of the loaded fixture must fail the comparison.
struct Alteration {
  const char* what;
  std::function<void(Application&)> apply;
};

const std::vector<Alteration>& Alterations() {
  static const std::vector<Alteration> alterations = {
      {"no connection point markers", [](Application& a) { a.Main().View().ShowConnectionPoints(false); }},
      {"no element numbers", [](Application& a) { a.Main().View().ShowElementNumbers(false); }},
      {"no dimensions", [](Application& a) { a.Main().View().ShowDimensions(false); }},
      {"hydrant moved 60 mm off its flange", [](Application& a) { a.Main().Elements().SetPosition(4, 60, 794); }},
      {"right valve highlighted", [](Application& a) { a.Main().SetSelectedElement(1); }},
  };
  return alterations;
}

class AlteredDrawing : public RenderReference, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(AlteredDrawing, DoesNotMatchTheReference) {
  const QImage expected(QString::fromStdString(kReferencePath));
  ASSERT_FALSE(expected.isNull()) << "cannot read " << kReferencePath;
  const Alteration& alteration = Alterations()[GetParam()];
  alteration.apply(app_);
  const Comparison c = Compare(Render(), expected);
  EXPECT_FALSE(c.Matches()) << alteration.what << ": only " << c.differing << " pixels differ";
  std::printf("%s: %ld pixels differ\n", alteration.what, c.differing);
}

INSTANTIATE_TEST_SUITE_P(EveryAlteration, AlteredDrawing, ::testing::Range<std::size_t>(0, Alterations().size()));

}  // namespace
}  // namespace ravovev::test
