// Page layouts, their captions per language, the picture box and the rules that turn
// bill rows into column lines and pages.
#include "outputs/pdf_print_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/language_table.h"
#include "junction/analysis.h"
#include "outputs/pdf_print.h"

namespace ravovev {
namespace {

// Loads the language table that both PdfPrintLayout and the caption tests read their words from.
std::vector<std::string> Words() {
  return LoadLanguageTable(std::string(RAVOVEV_SOURCE_DIR) + "resources/lang/frmPDF.txt");
}

// The box is 592 wide and 289 high, with its top at 176. If a picture scaled to height 289 is at
// most 592 wide, it is centred, with the width truncated: 1000x700 gives 412 wide and left (592 -
// 412) / 2 = 90. A wider picture is drawn 583 wide from left 5, and its height is scaled and
// truncated.
TEST(PictureBox, NarrowPicturesAreCentredWideOnesFillTheWidth) {
  struct Case {
    int width, height;
    double left, top, box_width, box_height;
  };
  const Case cases[] = {
      {1000, 700, 90, 176, 412, 289},  // 289 * 1000 / 700 = 412.86, cut
      {500, 1000, 224, 176, 144, 289},
      {592, 289, 0, 176, 592, 289},   // just below 593: still centred
      {593, 289, 5, 176, 583, 284},   // 583 * 289 / 593 = 284.13
      {2000, 500, 5, 176, 583, 145},  // 583 * 500 / 2000 = 145.75
  };
  for (const Case& c : cases) {
    const PdfItemBox box = PictureBox(c.width, c.height);
    EXPECT_EQ(box.left, c.left) << c.width << "x" << c.height;
    EXPECT_EQ(box.top, c.top);
    EXPECT_EQ(box.width, c.box_width) << c.width << "x" << c.height;
    EXPECT_EQ(box.height, c.box_height) << c.width << "x" << c.height;
  }
}

TEST(PdfPrintLayout, CaptionsFollowTheLanguage) {
  struct Case {
    int page;  // 0 junction, 1 continuation, 2 summary
    std::string item;
    std::string german;
    std::string english;
  };
  const Case cases[] = {
      {0, "prProductLine1", "KEM NURO\xAE plus", "KEM NURO\xAE plus"},
      {0, "prProgram1", "Auslegungsprogramm", "Planning Programme"},
      {0, "prDesignationLabel1", "Benennung:", "Description:"},
      {0, "prPointLabel1", "Punkt:", "Junction:"},
      {0, "prNote1", "Hinweis: Ma\xDF" "angaben in mm", "Note: Dimensions in mm"},
      {0, "prQuantityHead1", "St\xFC" "ckzahl", "Quantity"},
      {0, "prElementHead1", "(Elementziffer)", "(Element number)"},
      {1, "prProductLine2", "KEM NURO\xAEplus", "KEM NURO\xAEplus"},
      {1, "prPointLabel2", "Punkt:", "Point:"},
      {1, "prQuantityHead2", "St\xFC" "ckzahl", "Piece"},
      {1, "prElementHead2", "(Elementziffer)", ""},
      {2, "prAuthorLabel3", "Ersteller:", "Author:"},
      {2, "prSummaryTitle3", "Zusammenfassung aller Knotenpunkte:", "Summary of junction:"},
      {2, "prQuantityHead3", "St\xFC" "ck", "Piece"},
  };
  PdfPrintLayout layout(Words());
  // Keeps pointers to the three pages so each case can pick its page by index.
  PageLayout* pages[] = {&layout.JunctionPage(), &layout.ContinuationPage(), &layout.SummaryPage()};
  // English is checked first and German second, so switching back to language 0 after 1 is covered
  // as well.
  for (int language : {1, 0}) {
    layout.SetLanguage(language);
    EXPECT_EQ(layout.ActiveLanguage(), language);
    for (const Case& c : cases)
      EXPECT_EQ(pages[c.page]->Item(c.item).text, language == 0 ? c.german : c.english) << c.item << " " << language;
  }
}

// Project data goes into items whose names end in the page number 1 to 3. The labels keep the
// language set before, here English.
TEST(PdfPrintLayout, ProjectDataGoesOnEveryPageAndTheCaptionsStay) {
  PdfPrintLayout layout(Words());
  layout.SetLanguage(1);
  layout.SetProjectData({"Nord", "Ring", "1.2.2024", "Huber"});
  const char* suffix[] = {"1", "2", "3"};
  PageLayout* pages[] = {&layout.JunctionPage(), &layout.ContinuationPage(), &layout.SummaryPage()};
  for (int p = 0; p < 3; ++p) {
    const std::string n = suffix[p];
    EXPECT_EQ(pages[p]->Item("prProject" + n).text, "Nord");
    EXPECT_EQ(pages[p]->Item("prDesignation" + n).text, "Ring");
    EXPECT_EQ(pages[p]->Item("prDate" + n).text, "1.2.2024");
    EXPECT_EQ(pages[p]->Item("prAuthor" + n).text, "Huber");
    EXPECT_EQ(pages[p]->Item("prProjectLabel" + n).text, "Project:");
  }
  // The project block of the summary page sits 16 points lower than on the others.
  EXPECT_EQ(layout.JunctionPage().Item("prProject1").box.top, 72);
  EXPECT_EQ(layout.SummaryPage().Item("prAuthor3").box.top, 136);
  EXPECT_EQ(layout.SummaryPage().Item("prLogo3").box.width, 129);
}

// A summary (rows 1 .. n) of n single-line parts.
StringGrid SummaryOf(int n) {
  StringGrid grid(summary_col::kCount, n + 1, 1);
  for (int r = 1; r <= n; ++r) grid.SetRow(r, {"1", "Teil " + std::to_string(r), "100", "T", "1", std::to_string(r), ""});
  return grid;
}

// Reduces bill pages to their line counts so page splits can be compared as short vectors.
std::vector<std::size_t> LineCounts(const std::vector<BillColumns>& pages) {
  std::vector<std::size_t> counts;
  for (const BillColumns& page : pages) counts.push_back(page.LineCount());
  return counts;
}

// The junction page holds 23 lines and each continuation page 44. So 67 parts fill two pages (23 +
// 44), and 68 open a third page with 1 line.
TEST(BillPages, JunctionBillsContinueAfterTwentyThreeLines) {
  struct Case {
    int n;
    std::vector<std::size_t> lines;
  };
  const Case cases[] = {
      {1, {1}}, {23, {23}}, {24, {23, 1}}, {67, {23, 44}}, {68, {23, 44, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(LineCounts(JunctionBillPages(SummaryOf(c.n))), c.lines) << c.n;
}

// The first summary page holds 38 parts alone, yet 39 or 40 parts still stay on it and add an
// empty second page. From 41 parts on, the first page holds 40 and the second 42, so 83 parts need
// a third page.
TEST(BillPages, SummarySplitsAfterThirtyEightLines) {
  struct Case {
    int parts;
    std::vector<std::size_t> lines;
  };
  const Case cases[] = {
      {0, {0}}, {38, {38}},
      {39, {39, 0}},  // the second page is printed without rows
      {40, {40, 0}}, {41, {40, 1}}, {82, {40, 42}}, {83, {40, 42, 1}},
  };
  for (const Case& c : cases) {
    // Totals rows leave the last two columns empty, so every part stays a single line.
    StringGrid totals(totals_col::kCount, c.parts + 1, 1);
    for (int r = 1; r <= c.parts; ++r) totals.SetRow(r, {"1", "Teil", "100", "T", "1", "", ""});
    EXPECT_EQ(LineCounts(SummaryBillPages(totals)), c.lines) << c.parts;
  }
}

// Three parts: one with elements and a variant, one with elements and no variant, and one with no
// elements but a variant in the last column.
StringGrid Summary() {
  StringGrid grid(summary_col::kCount, 4, 1);
  const std::vector<std::vector<std::string>> rows{
      {"2", "Schieber", "100", "S", "1", "1,3", "E2"},
      {"1", "Bogen", "100", "B", "2", "2", ""},
      {"3", "Dichtring", "100", "D", "9", "", "Tyton"},
  };
  for (int r = 0; r < 3; ++r) grid.SetRow(r + 1, rows[r]);
  return grid;
}

// In the short form, the quantity is followed by the element numbers in parentheses, or "-" if
// there are none, and the variant follows the name after a blank. With an empty variant the blank
// stays ("Bogen "). The Dichtring's last-column variant is left out in the short form and put in
// parentheses in the long form.
TEST(BillRows, JunctionRowsShortAndLong) {
  const StringGrid grid = Summary();
  const std::vector<BillRow> shortform = JunctionBillRows(grid, false);
  EXPECT_EQ(shortform, (std::vector<BillRow>{{"2 (1,3)", "Schieber E2", "100"},
                                             {"1 (2)", "Bogen ", "100"},
                                             {"3 (-)", "Dichtring", "100"}}));
  const std::vector<BillRow> longform = JunctionBillRows(grid, true);
  EXPECT_EQ(longform[1].name, "Bogen");
  EXPECT_EQ(longform[2].name, "Dichtring (Tyton)");
}

TEST(BillRows, AnEmptyRowIsLeftOutAsAWholeAndVariantZeroIsNoVariant) {
  // A junction that starts with a pipe end: its summary's first row is empty.
  StringGrid grid(summary_col::kCount, 4, 1);
  // Row 1 is left empty and gets no bill row at all. Variant "0" behaves like an empty one: a
  // trailing blank in the short form and nothing added in the long form.
  grid.SetRow(2, {"1", "Absperrschieber MU/MU", "100", "S", "1", "2", "0"});
  grid.SetRow(3, {"2", "Tyton-Dichtung", "100", "D", "9", "", ""});
  const std::vector<BillRow> expected{{"1 (2)", "Absperrschieber MU/MU ", "100"}, {"2 (-)", "Tyton-Dichtung", "100"}};
  EXPECT_EQ(JunctionBillRows(grid, false), expected);
  EXPECT_EQ(JunctionBillRows(grid, true)[0].name, "Absperrschieber MU/MU");

  // In the totals, variant "0" is dropped, while a real variant such as "E2" goes in parentheses
  // after the name.
  StringGrid totals(totals_col::kCount, 3, 1);
  totals.SetRow(1, {"4", "Schieber", "100", "S", "1", "0", ""});
  totals.SetRow(2, {"6", "Dichtring", "80", "D", "9", "E2", ""});
  EXPECT_EQ(TotalsRows(totals), (std::vector<BillRow>{{"4", "Schieber", "100"}, {"6", "Dichtring (E2)", "80"}}));
}

// WrapToColumn takes a text, a column width of 273 and a font size of 10. Text that fits comes
// back as one unchanged line, trailing blank included. Longer text breaks at a word, and the rest
// gets kContinuationIndent.
TEST(WrapToColumn, NamesThatFitStayAsTheyAreLongerOnesContinueIndented) {
  const std::string fits = "NURO\xAE GERO\xAE 200 Absperrschieber";
  EXPECT_EQ(WrapToColumn(fits, 273, 10), std::vector<std::string>{fits});
  EXPECT_EQ(WrapToColumn("Bogen ", 273, 10), std::vector<std::string>{"Bogen "});

  const std::string name = "NURO\xAE GERO\xAE 200 Absperrschieber MU/SP Einbaugarnitur 1,0 - 1,5 m teleskopisch";
  const std::vector<std::string> lines = WrapToColumn(name, 273, 10);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "NURO\xAE GERO\xAE 200 Absperrschieber MU/SP");
  EXPECT_EQ(lines[1], std::string(kContinuationIndent) + "Einbaugarnitur 1,0 - 1,5 m teleskopisch");
  for (const std::string& line : lines) EXPECT_LE(ArialTextWidth(line, 10), 273) << line;

  // A word wider than the column is broken where the column ends; nothing is lost.
  const std::vector<std::string> word = WrapToColumn(std::string(60, 'W'), 100, 10);
  std::string joined;
  for (const std::string& line : word) {
    EXPECT_LE(ArialTextWidth(line, 10), 100) << line;
    joined += line.substr(line.find_first_not_of(' '));
  }
  EXPECT_EQ(joined, std::string(60, 'W'));
}

// A wrapped name adds a line whose quantity and DN stay empty. This shifts the next part to index
// 2 in all three columns.
TEST(BillPages, AWrappedNameKeepsItsQuantityAndDnOnItsFirstLineAndMovesTheRowsBelow) {
  StringGrid grid(summary_col::kCount, 3, 1);
  const std::string name = "NURO\xAE GERO\xAE 200 Absperrschieber MU/SP Einbaugarnitur 1,0 - 1,5 m teleskopisch";
  grid.SetRow(1, {"1", name, "100", "S", "1", "1", ""});
  grid.SetRow(2, {"2", "Bogen", "80", "B", "2", "2", ""});
  const std::vector<BillColumns> pages = JunctionBillPages(grid);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].quantities, (std::vector<std::string>{"1 (1)", "", "2 (2)"}));
  EXPECT_EQ(pages[0].dns, (std::vector<std::string>{"100", "", "80"}));
  EXPECT_EQ(pages[0].names[2], "Bogen ");

  // A row that no longer fits the junction page goes whole to the continuation page.
  StringGrid full = SummaryOf(23);
  full.SetCell(summary_col::kName, 23, name);
  const std::vector<BillColumns> split = JunctionBillPages(full);
  ASSERT_EQ(split.size(), 2u);
  EXPECT_EQ(split[0].LineCount(), 22u);
  EXPECT_EQ(split[1].quantities, (std::vector<std::string>{"1 (23)", ""}));
}

}  // namespace
}  // namespace ravovev
