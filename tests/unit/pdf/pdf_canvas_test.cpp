/*
 * Pins down the exact content-stream text that each PdfCanvas call appends to the page of a
 * one-page PdfDocument. Drawn() returns everything after the page's fixed first line. DrawnBy()
 * returns only what one callback appended, so cases sharing a canvas stay separate. Covered are
 * number formatting, skipping unchanged settings, width measuring and fitting, text boxes, image
 * placement and locale-independent output.
 */
#include "pdf/pdf_canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <string>

#include "pdf/pdf_document.h"
#include "pdf/pdf_images.h"

namespace ravovev {
namespace {

// Each new page's contents begin with Arial, as F0, at size 10, and the canvas starts in that
// state, so selecting Arial 10 again writes nothing.
constexpr std::string_view kPageStart = "/F0 10 Tf\n";

// A document with one page; Drawn() is what was written after the page's first line.
class CanvasTest : public ::testing::Test {
 protected:
  // The fixed clock keeps the document repeatable; Begin and AddPage must both run before Canvas()
  // has a page to draw on.
  CanvasTest() : document_([] { return PdfDateTime{2024, 1, 1, 0, 0, 0}; }) {
    document_.Begin({});
    document_.AddPage();
  }
  PdfCanvas& Canvas() { return document_.Canvas(); }
  std::string Drawn() {
    const std::string& data = document_.CurrentPage()->contents->Data();
    EXPECT_EQ(data.substr(0, kPageStart.size()), kPageStart);
    return data.substr(kPageStart.size());
  }
  std::string DrawnBy(const std::function<void(PdfCanvas&)>& draw) {
    // Only the bytes appended after this length are returned, which isolates one callback even
    // after earlier calls on the same page.
    const std::size_t before = document_.CurrentPage()->contents->Data().size();
    draw(Canvas());
    return document_.CurrentPage()->contents->Data().substr(before);
  }
  PdfDocument document_;
};

TEST_F(CanvasTest, EachOperatorWritesOneLine) {
  struct Case {
    std::function<void(PdfCanvas&)> draw;
    const char* line;
  } cases[] = {
      {[](PdfCanvas& c) { c.SaveState(); }, "q\n"},
      {[](PdfCanvas& c) { c.RestoreState(); }, "Q\n"},
      {[](PdfCanvas& c) { c.Transform(289.5, 0, 0, 289, 152, 377); }, "289.5 0 0 289 152 377 cm\n"},
      {[](PdfCanvas& c) { c.MoveTo(32, 818.333); }, "32 818.33 m\n"},
      {[](PdfCanvas& c) { c.LineTo(-1.5, 0.857); }, "-1.5 0.86 l\n"},
      {[](PdfCanvas& c) { c.Rectangle(456, 777, 137, 41); }, "456 777 137 41 re\n"},
      {[](PdfCanvas& c) { c.ClosePath(); }, "h\n"},
      {[](PdfCanvas& c) { c.EndPath(); }, "n\n"},
      {[](PdfCanvas& c) { c.Clip(); }, "W\n"},
      {[](PdfCanvas& c) { c.SetFont("Arial-Bold", 12); }, "/F1 12 Tf\n"},
      {[](PdfCanvas& c) { c.SetFillColour(255, 128, 0); }, "1 0.5 0 rg\n"},
      {[](PdfCanvas& c) { c.SetCharSpacing(0.25); }, "0.25 Tc\n"},
      {[](PdfCanvas& c) { c.SetWordSpacing(2); }, "2 Tw\n"},
      {[](PdfCanvas& c) { c.SetLeading(14); }, "14 TL\n"},
      {[](PdfCanvas& c) { c.SetHorizontalScaling(80); }, "80 Tz\n"},
      {[](PdfCanvas& c) { c.BeginText(); }, "BT\n"},
      {[](PdfCanvas& c) { c.EndText(); }, "ET\n"},
      {[](PdfCanvas& c) { c.MoveTextPosition(40, 761.5); }, "40 761.5 Td\n"},
      {[](PdfCanvas& c) { c.NextLine(); }, "T*\n"},
      {[](PdfCanvas& c) { c.ShowText("St\xFC" "ck (2)"); }, "(St\xFC" "ck \\(2\\)) Tj\n"},
  };
  // All cases share one canvas, so each setting uses a value different from the current state.
  // Numbers keep at most two decimals, so 818.333 becomes 818.33. Colour bytes are divided by 255,
  // so 128 gives 0.5. Arial-Bold becomes F1 because Arial holds F0. ShowText escapes parentheses
  // and passes byte 0xFC through.
  for (const auto& c : cases) EXPECT_EQ(DrawnBy(c.draw), c.line) << c.line;
}

TEST_F(CanvasTest, SettingsAreWrittenOnlyWhenTheyChange) {
  auto& canvas = Canvas();
  canvas.SetFont("Arial", 10);  // the page already selected Arial 10
  canvas.SetFont("Arial", 12);
  canvas.SetFont("Arial", 12);
  canvas.SetFont("Arial-Bold", 12);
  canvas.SetCharSpacing(0);  // unchanged from the page start
  canvas.SetCharSpacing(1);
  canvas.SetCharSpacing(1);
  canvas.SetWordSpacing(0);
  canvas.SetWordSpacing(3);
  canvas.SetWordSpacing(3);
  canvas.SetLeading(14);
  canvas.SetLeading(14);
  canvas.SetHorizontalScaling(100);
  canvas.SetFillColour(0, 0, 0);  // colours are always written
  canvas.SetFillColour(0, 0, 0);
  // Font, spacings, leading and scaling are written only when they differ from the canvas's
  // current value, and 100 is the starting scaling; fill colour is written every time.
  EXPECT_EQ(Drawn(), "/F0 12 Tf\n/F1 12 Tf\n1 Tc\n3 Tw\n14 TL\n0 0 0 rg\n0 0 0 rg\n");
}

TEST_F(CanvasTest, RestoringTheStateRestoresWhatIsConsideredUnchanged) {
  auto& canvas = Canvas();
  canvas.SaveState();
  canvas.SetFont("Arial-Bold", 12);
  canvas.SetLeading(14);
  canvas.RestoreState();          // the viewer is back at Arial 10, leading 0
  canvas.SetFont("Arial-Bold", 12);  // so this must be written again
  canvas.SetLeading(14);
  // Q returns the canvas's record of settings to its state at q, so the same font and leading are
  // written again after RestoreState.
  EXPECT_EQ(Drawn(), "q\n/F1 12 Tf\n14 TL\nQ\n/F1 12 Tf\n14 TL\n");
}

TEST_F(CanvasTest, TextWidthAndFittingFollowTheFontWidths) {
  auto& canvas = Canvas();
  // Glyph widths are per 1000 units of font size: 6.67 + 2.78 + 5.56 + 5 + 5 = 25.01 at size 10.
  EXPECT_NEAR(canvas.TextWidth("St\xFC" "ck"), 25.01, 1e-9);  // (667+278+556+500+500) x 10 / 1000
  EXPECT_EQ(canvas.TextWidth(""), 0);
  // The running widths are 6.67, 9.45, 15.01, then 20.01, so 3 characters fit in 20. At 6, the
  // first glyph alone is too wide.
  EXPECT_EQ(canvas.FittingCharacters("St\xFC" "ck", 20), 3u);
  EXPECT_EQ(canvas.FittingCharacters("St\xFC" "ck", 25.01), 5u);  // exactly as wide as the box
  EXPECT_EQ(canvas.FittingCharacters("St\xFC" "ck", 6), 0u);
  canvas.SetFont("FixedWidth", 10);
  // FixedWidth glyphs measure 6 at size 10 here, so five make exactly 30 and fit.
  EXPECT_EQ(canvas.FittingCharacters("abcdefgh", 30), 5u);
  canvas.SetFont("Arial", 10);
  canvas.SetCharSpacing(1);
  canvas.SetWordSpacing(2);
  // a + blank + b: 5.56 + 2.78 + 5.56, one spacing after a and after the blank, the word
  // spacing after the blank; nothing after the last character.
  EXPECT_NEAR(canvas.TextWidth("a b"), 13.9 + 2 + 2, 1e-9);
  EXPECT_NEAR(canvas.TextWidth("a "), 8.34 + 1, 1e-9);  // no word spacing after a final blank
  // The limit is inclusive: 17.9 is the full width, and 0.01 less leaves two characters.
  EXPECT_EQ(canvas.FittingCharacters("a b", 17.9), 3u);
  EXPECT_EQ(canvas.FittingCharacters("a b", 17.89), 2u);
  canvas.SetHorizontalScaling(50);
  // Scaling 50 halves the glyph widths, 13.9 to 6.95, but the character and word spacing still add
  // 2 each.
  EXPECT_NEAR(canvas.TextWidth("a b"), 6.95 + 2 + 2, 1e-9);
  // A code without a width (a control character) takes no room and gets no spacing.
  canvas.SetHorizontalScaling(100);
  // The spacing after a is added because another code follows; the leading \x01 in the next line
  // adds nothing.
  EXPECT_NEAR(canvas.TextWidth(std::string("a\x01")), 5.56 + 1, 1e-9);
  EXPECT_NEAR(canvas.TextWidth(std::string("\x01" "a")), 5.56, 1e-9);
}

TEST_F(CanvasTest, TextInBoxPlacesTheBaselineAndAligns) {
  struct Case {
    PdfAlignment alignment;
    bool clip;
    const char* expected;
  } cases[] = {
      {PdfAlignment::Left, false, "BT\n40 761.5 Td\n(St\xFC" "ck) Tj\nET\n"},
      // box 100 wide, text 25.01: offset round(74.99) = 75, centred round(37.495) = 37
      {PdfAlignment::Right, false, "BT\n115 761.5 Td\n(St\xFC" "ck) Tj\nET\n"},
      {PdfAlignment::Centre, false, "BT\n77 761.5 Td\n(St\xFC" "ck) Tj\nET\n"},
      {PdfAlignment::Left, true,
       "q\n40 770 m\n140 770 l\n140 753 l\n40 753 l\nh\nW\nn\nBT\n40 761.5 Td\n(St\xFC" "ck) Tj\nET\nQ\n"},
  };
  // The baseline sits 0.85 of the font size below the top, 770 - 8.5 = 761.5. With clip, the box
  // is traced from its top-left corner, made the clip with W n, and the block is wrapped in q/Q so
  // the clip ends with it.
  for (const auto& c : cases)
    EXPECT_EQ(DrawnBy([&](PdfCanvas& canvas) { canvas.TextInBox(40, 770, 140, 753, "St\xFC" "ck", c.alignment, c.clip); }),
              c.expected);
  // The font is set outside DrawnBy, so no Tf is expected; 0.85 x 12 = 10.2.
  Canvas().SetFont("Arial-Bold", 12);  // the baseline follows the font size: 770 - 10.2
  EXPECT_EQ(DrawnBy([](PdfCanvas& canvas) { canvas.TextInBox(32, 770, 241, 753, "KEM"); }),
            "BT\n32 759.8 Td\n(KEM) Tj\nET\n");
}

TEST_F(CanvasTest, MultiLineTextBoxLaysOutLinesWithinTheBox) {
  struct Case {
    const char* name;
    double right, bottom;
    bool wrap;
    const char* text;
    const char* expected;
  } cases[] = {
      {"three of five lines fit: k x 14 <= 38 - 10", 400, 62, false, "one\r\ntwo\r\nthree\r\nfour\r\nfive",
       "BT\n100 91.5 Td\n(one) Tj\nT*\n(two) Tj\nT*\n(three) Tj\nT*\nET\n"},
      {"a lower bottom lets the fourth line in", 400, 48, false, "one\r\ntwo\r\nthree\r\nfour\r\nfive",
       "BT\n100 91.5 Td\n(one) Tj\nT*\n(two) Tj\nT*\n(three) Tj\nT*\n(four) Tj\nT*\nET\n"},
      {"the first line always shows", 400, 95, false, "one\r\ntwo", "BT\n100 91.5 Td\n(one) Tj\nT*\nET\n"},
      {"lines are cut to the box width, not wrapped", 125.01, 0, false, "St\xFC" "ckzahl lang\r\nDN",
       "BT\n100 91.5 Td\n(St\xFC" "ck) Tj\nT*\n(DN) Tj\nET\n"},
      {"blanks stay inside a line without wrap", 400, 0, false, "a b  c", "BT\n100 91.5 Td\n(a b  c) Tj\nET\n"},
      {"an empty line keeps its place", 400, 0, false, "a\r\n\r\nb",
       "BT\n100 91.5 Td\n(a) Tj\nT*\n() Tj\nT*\n(b) Tj\nET\n"},
      {"word wrap breaks before the word that would pass the edge", 140, 0, true, "aaa bbb ccc ddd",
       "BT\n100 91.5 Td\n(aaa bbb ) Tj\nT*\n(ccc ddd) Tj\nET\n"},
      {"a word wider than the box stays alone and is cut", 115, 0, true, "x abcdefgh y",
       "BT\n100 91.5 Td\n(x ) Tj\nT*\n(ab) Tj\nT*\n(y) Tj\nET\n"},
      {"empty text", 400, 0, true, "", "BT\n100 91.5 Td\nET\n"},
  };
  Canvas().SetLeading(14);
  // The first baseline is 100 - 8.5 = 91.5. Line k, counting from 0, is shown while k x 14 <= top
  // - bottom - 10, but the first line always shows. T* follows a shown line whenever more text
  // remains, even if that line is then dropped.
  for (const auto& c : cases)
    EXPECT_EQ(DrawnBy([&](PdfCanvas& canvas) { canvas.MultiLineTextBox(100, 100, c.right, c.bottom, c.text, c.wrap); }),
              c.expected)
        << c.name;
}

TEST_F(CanvasTest, ImagesAreDrawnStretchedOrAtNaturalSize) {
  PalettePicture logo;
  logo.bitmap = Bitmap::Make(137, 41, 24);
  document_.RegisterImage("Logo", MakeBitmapImage(logo));
  // The unit image is scaled onto the box from its bottom-left corner: 441.5 - 152 = 289.5 wide
  // and 666 - 377 = 289 high.
  EXPECT_EQ(DrawnBy([](PdfCanvas& c) { c.DrawImageStretched("Logo", 152, 666, 441.5, 377); }),
            "q\n289.5 0 0 289 152 377 cm\n/Logo Do\nQ\n");
  // one pixel per point from the box's top-left corner, clipped to the box
  EXPECT_EQ(DrawnBy([](PdfCanvas& c) { c.DrawImageNaturalSize("Logo", 456, 818, 585, 777); }),
            "q\n456 777 129 41 re\nW\nn\n137 0 0 41 456 777 cm\n/Logo Do\nQ\n");
}

// A numpunct that writes ',' as decimal point, as the program's own number format does.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST_F(CanvasTest, NoCommaInContentNumbersWhateverTheLocale) {
  // std::locale::global returns the replaced locale, which is restored before Drawn() so later
  // tests run under it.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  auto& canvas = Canvas();
  canvas.SetFont("Arial-Bold", 12.5);
  canvas.SetFillColour(10, 200, 33);
  canvas.Transform(0.5, 0.25, -0.75, 1.125, 10.333, -20.667);
  canvas.TextInBox(32.5, 818.25, 241.75, 801.1, "Text", PdfAlignment::Centre, true);
  canvas.SetLeading(14.5);
  canvas.MultiLineTextBox(40.4, 634.6, 105.5, 17.3, "1 (-)\r\n2 (3)", false);
  std::locale::global(previous);
  const std::string drawn = Drawn();
  EXPECT_EQ(drawn.find(','), std::string::npos) << drawn;
  // Rounding to two decimals: 10/255, 200/255 and 33/255 give 0.04, 0.78 and 0.13, and 1.125
  // becomes 1.13.
  EXPECT_NE(drawn.find("/F1 12.5 Tf\n0.04 0.78 0.13 rg\n0.5 0.25 -0.75 1.13 10.33 -20.67 cm\n"), std::string::npos)
      << drawn;
}

}  // namespace
}  // namespace ravovev
