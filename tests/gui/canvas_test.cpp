/*
 * Tests of the QPainter canvas on a white 32-bit image: pen colour, width and style, inverting
 * figures, brushes, arcs, Arial text with size, weight, angle and background, single pixels and
 * clearing. Each case opens a QPainterCanvas on a fresh image inside its own block and reads
 * pixels back only after that block closes and the canvas is gone. Expected pixels are written as
 * opaque ARGB values, the form QImage::pixel returns for an RGB32 image.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "qpainter_canvas.h"

namespace ravovev::gui {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

// 200 x 120 is the size the first test expects back from Width and Height.
QImage WhiteImage(int w = 200, int h = 120) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// With only a colour given, the pen is solid, one pixel wide and copies its colour.
Pen MakePen(std::uint32_t rgb, int width = 1, PenStyle style = PenStyle::Solid, PenMode mode = PenMode::Copy) {
  return Pen{Colour::FromRgb(rgb), width, style, mode};
}

// Bounding box of the non-white pixels; empty when there are none.
QRect InkBox(const QImage& image) {
  // A default QRect is null, and uniting a null rectangle with another gives the other, so the box
  // starts at the first inked pixel.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != kWhite) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// The line runs along y = 10: one pixel wide it covers row 10 but not row 12, and five wide it
// covers rows 8 to 12 but not rows 6 or 14.
TEST(QPainterCanvasTest, LinesTakePenColourWidthAndStyle) {
  struct Case {
    Pen pen;
    QPoint on, off;  // a pixel the line covers, one it must not
  } cases[] = {
      {MakePen(0xFF0000), {30, 10}, {30, 12}},
      {MakePen(0x0000FF, 5), {30, 12}, {30, 14}},
      {MakePen(0x0000FF, 5), {30, 8}, {30, 6}},
  };
  for (const auto& c : cases) {
    QImage image = WhiteImage();
    {
      QPainterCanvas canvas(&image);
      EXPECT_EQ(canvas.Width(), 200);
      EXPECT_EQ(canvas.Height(), 120);
      canvas.SetPen(c.pen);
      canvas.Line({10, 10}, {100, 10});
    }
    // Colour::Rgb carries no alpha byte, so the opaque 0xFF alpha is added before comparing.
    EXPECT_EQ(image.pixel(c.on), 0xFF000000 | c.pen.colour.Rgb()) << c.on.x() << "," << c.on.y();
    EXPECT_EQ(image.pixel(c.off), kWhite) << c.off.x() << "," << c.off.y();
  }

  // Along a line: solid has no gap, dotted has short runs only, dash-dot-dot has dashes.
  struct StyleCase {
    PenStyle style;
    bool gaps;
    int min_longest_run, max_longest_run;
  } styles[] = {
      {PenStyle::Solid, false, 100, 200},
      {PenStyle::Dot, true, 1, 2},
      {PenStyle::DashDotDot, true, 4, 20},
  };
  for (const auto& s : styles) {
    QImage image = WhiteImage();
    {
      QPainterCanvas canvas(&image);
      canvas.SetPen(MakePen(0x000000, 1, s.style));
      canvas.Line({0, 50}, {150, 50});
    }
    int longest = 0, run = 0;
    bool gap = false;
    // The scan stops at x = 139, short of the line's end at 150, so how the line ends does not
    // affect the runs; a solid line gives one run of 140.
    for (int x = 0; x < 140; ++x) {
      if (image.pixel(x, 50) == kBlack) {
        longest = std::max(longest, ++run);
      } else {
        gap = true;
        run = 0;
      }
    }
    EXPECT_EQ(gap, s.gaps) << static_cast<int>(s.style);
    EXPECT_GE(longest, s.min_longest_run) << static_cast<int>(s.style);
    EXPECT_LE(longest, s.max_longest_run) << static_cast<int>(s.style);
  }
}

// With NOT (pen XOR pixel) each figure XORs the pixels it touches with the complement of the pen
// colour, so drawing the same figures a second time cancels every change, overlaps included.
TEST(QPainterCanvasTest, InvertingFiguresUndoThemselvesWhenDrawnTwice) {
  QImage image = WhiteImage();
  {
    QPainterCanvas canvas(&image);
    canvas.SetBrush(Brush{Colour::FromRgb(0x000000), false});
    canvas.SetPen(MakePen(0x000000));
    canvas.Rectangle({100, 0}, {199, 119});  // black right half
    canvas.SetPen(MakePen(0x3366CC));
    canvas.Line({0, 0}, {199, 119});
  }
  const QImage original = image.copy();
  const Pen inverting = MakePen(0xFF0000, 1, PenStyle::Solid, PenMode::Invert);
  const Pen band = MakePen(0xFF0000, 1, PenStyle::DashDotDot, PenMode::Invert);
  auto draw = [&] {
    QPainterCanvas canvas(&image);
    canvas.SetPen(inverting);
    canvas.SetBrush(Brush{Colour{}, true});
    canvas.Rectangle({20, 30}, {160, 90});
    canvas.SetPen(band);
    canvas.Rectangle({30, 10}, {190, 110});
    canvas.Line({10, 100}, {190, 5});
    EXPECT_EQ(canvas.GetPen(), band);
  };
  draw();
  // NOT (pen XOR pixel): red on white stays red, red on black becomes aqua.
  EXPECT_EQ(image.pixel(20, 30), kRed);
  // (160, 30) is a corner of the hollow rectangle inside the black half: 0xFF0000 XOR 0x000000 is
  // 0xFF0000, and its NOT is 0x00FFFF.
  EXPECT_EQ(image.pixel(160, 30), 0xFF00FFFF);
  EXPECT_EQ(image.pixel(60, 60), kWhite);  // hollow inside
  EXPECT_NE(image, original);
  draw();
  EXPECT_EQ(image, original);
}

// The Brush's second field chooses hollow: true leaves the centres white, false fills them blue.
TEST(QPainterCanvasTest, BrushesFillOrLeaveHollow) {
  struct Case {
    Brush brush;
    QRgb centre;
  } cases[] = {
      {Brush{Colour::FromRgb(0x0000FF), false}, kBlue},
      {Brush{Colour::FromRgb(0x0000FF), true}, kWhite},
  };
  for (const auto& c : cases) {
    QImage image = WhiteImage();
    {
      QPainterCanvas canvas(&image);
      canvas.SetPen(MakePen(0x000000));
      canvas.SetBrush(c.brush);
      canvas.Ellipse({20, 20}, {100, 100});
      canvas.Rectangle({120, 20}, {180, 100});
    }
    EXPECT_EQ(image.pixel(60, 60), c.centre);
    EXPECT_EQ(image.pixel(150, 60), c.centre);
    // (20, 60) is the leftmost point of the ellipse inside the box 20..100, and (25, 25) is a
    // corner of that box outside the curve.
    EXPECT_EQ(image.pixel(20, 60), kBlack);  // the ellipse's outline
    EXPECT_EQ(image.pixel(120, 60), kBlack);  // the rectangle's outline
    EXPECT_EQ(image.pixel(25, 25), kWhite);  // outside the ellipse, inside its box
  }
}

TEST(QPainterCanvasTest, ArcsRunCounterClockwiseFromStartRayToEndRay) {
  struct Case {
    ScreenPoint p1, p2, start, end;
    std::vector<QPoint> drawn, blank;
  } cases[] = {
      // Circle 0..100: from 3 o'clock over the top to 9 o'clock.
      {{0, 0}, {100, 100}, {150, 50}, {-20, 50}, {{50, 0}, {15, 15}}, {{50, 99}, {85, 85}}},
      // The same rays swapped: the bottom half.
      {{0, 0}, {100, 100}, {-20, 50}, {150, 50}, {{50, 99}, {85, 85}}, {{50, 0}, {15, 15}}},
      // Corners given the other way round draw the same box.
      {{100, 100}, {0, 0}, {50, 0}, {0, 50}, {{15, 15}}, {{85, 15}, {15, 85}, {85, 85}}},
      // Ellipse 200 x 100: rays through its top and right give the top-right quarter.
      {{0, 0}, {200, 100}, {200, 50}, {100, 0}, {{171, 15}}, {{29, 15}, {171, 85}, {29, 85}}},
  };
  for (const auto& c : cases) {
    QImage image = WhiteImage(210, 110);
    {
      QPainterCanvas canvas(&image);
      canvas.SetPen(MakePen(0x000000, 3));
      canvas.Arc(c.p1, c.p2, c.start, c.end);
    }
    // Ink within two pixels counts, so the three-pixel pen and rounding of the curve do not
    // matter.
    auto near_ink = [&](QPoint p) {
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          const QPoint q = p + QPoint(dx, dy);
          if (image.rect().contains(q) && image.pixel(q) != kWhite) return true;
        }
      }
      return false;
    };
    for (const QPoint& p : c.drawn) EXPECT_TRUE(near_ink(p)) << p.x() << "," << p.y();
    for (const QPoint& p : c.blank) EXPECT_FALSE(near_ink(p)) << p.x() << "," << p.y();
  }
}

// At height 100 Arial's digit width of 0.556 gives ten zeros about 556 pixels, within 12; bold
// must measure wider than normal for the same word.
TEST(QPainterCanvasTest, TextInArialWithPixelHeightBoldAndAngle) {
  QImage probe = WhiteImage();
  QPainterCanvas measure(&probe);
  Font font;
  font.height = 100;
  measure.SetFont(font);
  // Arial's digits are 0.556 of the height (a metric twin is installed).
  EXPECT_NEAR(measure.TextWidth("0000000000"), 556, 12);
  EXPECT_EQ(measure.TextHeight("0"), 100);
  font.bold = true;
  measure.SetFont(font);
  EXPECT_GT(measure.TextWidth("Schieber"), 0);
  const int bold_width = measure.TextWidth("Schieber");
  font.bold = false;
  measure.SetFont(font);
  EXPECT_LT(measure.TextWidth("Schieber"), bold_width);

  struct Case {
    int angle_tenths;
    bool upright;  // ink taller than wide
  } cases[] = {{0, false}, {900, true}};
  for (const auto& c : cases) {
    QImage image = WhiteImage(300, 300);
    int width = 0;
    {
      QPainterCanvas canvas(&image);
      Font f;
      f.height = 30;
      f.colour = Colour::FromRgb(0x800000);
      f.angle_tenths = c.angle_tenths;
      canvas.SetFont(f);
      // A hollow brush paints no background, so the ink box holds only the glyphs.
      canvas.SetBrush(Brush{Colour{}, true});
      width = canvas.TextWidth("Knoten 12");
      canvas.Text({100, 150}, "Knoten 12");
    }
    const QRect ink = InkBox(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_EQ(ink.height() > ink.width(), c.upright) << c.angle_tenths;
    if (c.upright) {
      // Turned about its start: the text runs upwards from the anchor.
      EXPECT_LE(ink.bottom(), 151);
      EXPECT_GE(ink.top(), 150 - width - 2);
      EXPECT_GE(ink.left(), 100);
      // The glyphs lie within the 30-pixel font height to the right of the anchor, plus one pixel.
      EXPECT_LE(ink.right(), 131);
    } else {
      // The anchor is the top-left corner.
      EXPECT_GE(ink.left(), 100);
      EXPECT_LE(ink.right(), 100 + width);
      EXPECT_GE(ink.top(), 150);
      EXPECT_LE(ink.bottom(), 180);
    }
    // At least one pixel must show the exact font colour, not only antialiased shades of it.
    bool maroon = false;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
      for (int x = ink.left(); x <= ink.right(); ++x) maroon = maroon || image.pixel(x, y) == 0xFF800000;
    }
    EXPECT_TRUE(maroon);
  }
}

// The yellow background starts at the anchor (10, 10) as the text's top-left corner; the pixel
// diagonally before it stays white.
TEST(QPainterCanvasTest, SolidBrushPaintsTheTextBackground) {
  QImage image = WhiteImage();
  {
    QPainterCanvas canvas(&image);
    Font f;
    f.height = 20;
    canvas.SetFont(f);
    canvas.SetBrush(Brush{Colour::FromRgb(0xFFFF00), false});
    canvas.Text({10, 10}, "1");
  }
  EXPECT_EQ(image.pixel(10, 10), 0xFFFFFF00);
  EXPECT_EQ(image.pixel(9, 9), kWhite);
}

// Clear must fill the whole surface, down to (199, 119), green even while an inverting pen is set.
TEST(QPainterCanvasTest, PixelsAndClear) {
  QImage image = WhiteImage();
  {
    QPainterCanvas canvas(&image);
    canvas.SetPen(MakePen(0xFF0000, 1, PenStyle::Solid, PenMode::Invert));
    canvas.Clear(Colour::FromRgb(0x00FF00));
    canvas.SetPixel({5, 6}, Colour::FromRgb(0x0000FF));  // copies whatever the pen's mode
  }
  EXPECT_EQ(image.pixel(5, 6), kBlue);
  EXPECT_EQ(image.pixel(6, 6), 0xFF00FF00);
  EXPECT_EQ(image.pixel(199, 119), 0xFF00FF00);
}

}  // namespace
}  // namespace ravovev::gui
