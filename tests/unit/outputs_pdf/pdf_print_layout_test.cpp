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

std::vector<std::string> Words() {
  return LoadLanguageTable(std::string(RAVOVEV_SOURCE_DIR) + "resources/lang/frmPDF.txt");
}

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
  PageLayout* pages[] = {&layout.JunctionPage(), &layout.ContinuationPage(), &layout.SummaryPage()};
  for (int language : {1, 0}) {
    layout.SetLanguage(language);
    EXPECT_EQ(layout.ActiveLanguage(), language);
    for (const Case& c : cases)
      EXPECT_EQ(pages[c.page]->Item(c.item).text, language == 0 ? c.german : c.english) << c.item << " " << language;
  }
}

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

TEST(PageRanges, JunctionBillsContinueAfterTwentyThreeRows) {
  struct Case {
    int n;
    std::vector<RowRange> ranges;
  };
  const Case cases[] = {
      {1, {{1, 1}}},
      {23, {{1, 23}}},
      {24, {{1, 23}, {24, 24}}},
      {67, {{1, 23}, {24, 67}}},
      {68, {{1, 23}, {24, 67}, {68, 68}}},
  };
  for (const Case& c : cases) EXPECT_EQ(JunctionPageRanges(c.n), c.ranges) << c.n;
}

TEST(PageRanges, SummarySplitsWhenTheTotalsHaveThirtyNineRowsWithTheHeading) {
  struct Case {
    int m;  // rows including the heading row
    std::vector<RowRange> ranges;
  };
  const Case cases[] = {
      {1, {{0, 0}}},
      {39, {{0, 38}}},
      {40, {{1, 39}, {41, 39}}},  // the second page is printed without rows
      {41, {{1, 40}, {41, 40}}},
      {42, {{1, 40}, {41, 41}}},
      {83, {{1, 40}, {41, 82}}},
      {84, {{1, 40}, {41, 82}, {83, 83}}},
  };
  for (const Case& c : cases) EXPECT_EQ(SummaryPageRanges(c.m), c.ranges) << c.m;
}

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

TEST(BillColumns, JunctionRowsShortAndLong) {
  const StringGrid grid = Summary();
  const BillColumns shortform = JunctionBillColumns(grid, 1, 3, false);
  EXPECT_EQ(shortform.quantities, (std::vector<std::string>{"2 (1,3)", "1 (2)", "3 (-)"}));
  EXPECT_EQ(shortform.names, (std::vector<std::string>{"Schieber E2", "Bogen ", "Dichtring"}));
  EXPECT_EQ(shortform.dns, (std::vector<std::string>{"100", "100", "100"}));
  const BillColumns longform = JunctionBillColumns(grid, 2, 9, true);  // past the end: left out
  EXPECT_EQ(longform.quantities, (std::vector<std::string>{"1 (2)", "3 (-)"}));
  EXPECT_EQ(longform.names, (std::vector<std::string>{"Bogen", "Dichtring (Tyton)"}));
}

TEST(BillColumns, TotalsRowsPutTheVariantInParentheses) {
  StringGrid totals(totals_col::kCount, 3, 1);
  totals.SetRow(1, {"4", "Schieber", "100", "S", "1", "E2", ""});
  totals.SetRow(2, {"6", "Dichtring", "80", "D", "9", "", ""});
  const BillColumns columns = TotalsColumns(totals, 0, 2);
  EXPECT_EQ(columns.quantities, (std::vector<std::string>{"", "4", "6"}));
  EXPECT_EQ(columns.names, (std::vector<std::string>{"", "Schieber (E2)", "Dichtring"}));
  EXPECT_EQ(columns.dns, (std::vector<std::string>{"", "100", "80"}));
}

}  // namespace
}  // namespace ravovev
