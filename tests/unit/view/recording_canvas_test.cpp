/*
 * RecordingCanvas keeps one CanvasRecord per drawing call, holding its points and the pen, brush
 * and font in force at that moment. It measures text with Helvetica character widths scaled by the
 * font height. The tests compare the records and widths with hand-built expectations.
 */
#include "view/recording_canvas.h"

#include <gtest/gtest.h>

#include "view/text_metrics.h"

namespace ravovev {
namespace {

TEST(RecordingCanvasTest, RecordsEveryPrimitiveWithTheStateInForce) {
  RecordingCanvas canvas(320, 200);
  const Pen red{Colour::FromRgb(0xFF0000), 2, PenStyle::Dot, PenMode::Copy};
  const Pen inverting{Colour::FromRgb(0x00FF00), 1, PenStyle::DashDotDot, PenMode::Invert};
  const Brush yellow{Colour::FromRgb(0xFFFF00), false};
  const Brush hollow{Colour{}, true};
  Font font;
  font.height = 24;
  font.bold = true;
  font.angle_tenths = 900;

  canvas.SetPen(red);
  canvas.SetBrush(yellow);
  canvas.Line({1, 2}, {3, 4});
  canvas.SetPen(inverting);
  canvas.Arc({0, 10}, {10, 0}, {10, 5}, {0, 5});
  canvas.SetBrush(hollow);
  canvas.Ellipse({5, 5}, {15, 25});
  canvas.Rectangle({-1, -2}, {30, 40});
  canvas.SetPixel({7, 8}, Colour::FromRgb(0x0000FF));
  canvas.SetFont(font);
  canvas.Text({50, 60}, "12");
  canvas.Clear(Colour::FromRgb(0xFFFFFF));

  // Each record copies the state at the time of the call: the font stays Font{} until SetFont,
  // only Pixel and Clear carry a colour, and the point count depends on the operation (four for
  // Arc, none for Clear).
  const std::vector<CanvasRecord> expected = {
      {CanvasOp::Line, {{1, 2}, {3, 4}}, red, yellow, Font{}, {}, ""},
      {CanvasOp::Arc, {{0, 10}, {10, 0}, {10, 5}, {0, 5}}, inverting, yellow, Font{}, {}, ""},
      {CanvasOp::Ellipse, {{5, 5}, {15, 25}}, inverting, hollow, Font{}, {}, ""},
      {CanvasOp::Rectangle, {{-1, -2}, {30, 40}}, inverting, hollow, Font{}, {}, ""},
      {CanvasOp::Pixel, {{7, 8}}, inverting, hollow, Font{}, Colour::FromRgb(0x0000FF), ""},
      {CanvasOp::Text, {{50, 60}}, inverting, hollow, font, {}, "12"},
      {CanvasOp::Clear, {}, inverting, hollow, font, Colour::FromRgb(0xFFFFFF), ""},
  };
  ASSERT_EQ(canvas.Records().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(canvas.Records()[i], expected[i]) << "record " << i;
  // RecordsOf keeps only the records of the given operation, here the single Rectangle.
  EXPECT_EQ(canvas.RecordsOf(CanvasOp::Rectangle), std::vector<CanvasRecord>{expected[3]});
  EXPECT_EQ(canvas.Width(), 320);
  EXPECT_EQ(canvas.Height(), 200);
}

TEST(RecordingCanvasTest, MeasuresTextWithHelveticaWidths) {
  // Digits are 556/1000 and the blank 278/1000 of the height in both weights.
  struct Case {
    const char* text;
    int height;
    bool bold;
    int width;
  } cases[] = {
      {"1", 1000, false, 556}, {"12 3", 20, false, 39}, {"12 3", 20, true, 39}, {"", 30, false, 0},
      {"100", 18, false, 30},  {" ", 10, false, 3},
  };
  // Widths are rounded to the nearest pixel: "12 3" at height 20 is (556+556+278+556)×20/1000 =
  // 38.92, giving 39; "100" at 18 is 30.02, giving 30; " " at 10 is 2.78, giving 3.
  RecordingCanvas canvas;
  for (const auto& c : cases) {
    Font f;
    f.height = c.height;
    f.bold = c.bold;
    canvas.SetFont(f);
    EXPECT_EQ(canvas.TextWidth(c.text), c.width) << c.text << " " << c.height;
    // TextHeight is the font height whatever the text, even for the empty string.
    EXPECT_EQ(canvas.TextHeight(c.text), c.height);
    EXPECT_EQ(HelveticaTextWidth(c.text, c.height, c.bold), c.width);
  }
  // Per character: W 944 / i 222 regular, A 722 bold against 667 regular; the degree
  // sign of code page 1252 (0xB0) is 400.
  struct Exact {
    const char* text;
    bool bold;
    int width;
  } exact[] = {{"W", false, 944}, {"i", false, 222}, {"i", true, 278}, {"A", true, 722},
               {"A", false, 667}, {"\xB0", false, 400}, {"DN100", false, 722 + 722 + 3 * 556}};
  // At height 1000 a width is the plain sum of the table values, so DN100 is 722 + 722 + 3 × 556 =
  // 3112.
  for (const auto& e : exact) EXPECT_EQ(HelveticaTextWidth(e.text, 1000, e.bold), e.width) << e.text;
}

}  // namespace
}  // namespace ravovev
