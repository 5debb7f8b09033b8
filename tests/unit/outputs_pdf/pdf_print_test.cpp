// The PDF project print end to end on a Planner, checked with qpdf and poppler's readers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "pdf/pdf_images.h"
#include "print_harness.h"

namespace ravovev::test {
namespace {

// Searches the whole text, not a single line. Patterns use " +" because the extracted text pads
// columns with runs of blanks.
bool HasLine(const std::string& text, const std::string& pattern) {
  return std::regex_search(text, std::regex(pattern));
}

// A row "<name>" followed by a blank or the line end, so "Teil 4" does not match "Teil 40".
std::string Row(const std::string& name) { return name + "( |$)"; }

// Each junction has a name, parts (name, DN, variant) and a flag that marks it as incomplete;
// Knoten B is flagged and Knoten C has no parts.
std::vector<TestJunction> ThreeJunctions() {
  return {
      {"Knoten A", {{"Schieber", "100", "E2"}, {"Bogen", "100", ""}, {"Dichtring", "100", ""}}, false},
      {"Knoten B", {{"Hydrant", "80", "H1"}}, true},
      {"Knoten C", {}, false},
  };
}

TEST(PdfPrint, ThreeJunctionsGiveThreeJunctionPagesAndTheSummary) {
  PrintHarness h("three");
  h.Open(ThreeJunctions());
  // Selecting a junction other than the first lets the test check that this selection is restored
  // after the print.
  h.Main().SelectJunction(1);
  const std::string pdf = h.Print();

  EXPECT_EQ(pdf, (h.ProjectDir() / "netz.pdf").string());
  EXPECT_EQ(RunTool("qpdf --check '" + pdf + "'").status, 0);
  const std::string info = RunTool("pdfinfo '" + pdf + "'").output;
  EXPECT_TRUE(HasLine(info, "PDF version: +1\\.2")) << info;
  EXPECT_TRUE(HasLine(info, "Producer: +RavoVEV PDF 1\\.0")) << info;
  // Four pages: one per junction, since none exceeds 23 lines, plus one summary page.
  EXPECT_TRUE(HasLine(info, "Pages: +4")) << info;
  const std::string fonts = RunTool("pdffonts '" + pdf + "'").output;
  EXPECT_TRUE(HasLine(fonts, "Helvetica +Type 1 +WinAnsi")) << fonts;
  EXPECT_TRUE(HasLine(fonts, "Helvetica-Bold +Type 1 +WinAnsi")) << fonts;

  const std::string p1 = PageText(pdf, 1);
  for (const char* text : {"KEM NURO® plus", "Auslegungsprogramm", "Projekt: +Wasserleitung Nord",
                           "Benennung: +Ringschluss", "Datum: +07\\.03\\.2024", "Ersteller: +M\\. Huber",
                           "Punkt: +Knoten A", "Hinweis: Maßangaben in mm", "Stückzahl +Benennung +DN",
                           "\\(Elementziffer\\)", "1 \\(1\\) +Schieber E2 +100", "1 \\(2\\) +Bogen +100",
                           "1 \\(-\\) +Dichtring +100"})
    EXPECT_TRUE(HasLine(p1, text)) << text << "\n" << p1;
  const std::string p2 = PageText(pdf, 2);
  EXPECT_TRUE(HasLine(p2, "Punkt: +Knoten B \\(nicht vollständig\\)")) << p2;
  EXPECT_TRUE(HasLine(p2, "1 \\(1\\) +Hydrant H1 +80")) << p2;
  EXPECT_FALSE(HasLine(p2, "Schieber")) << p2;
  // An empty junction: its one empty summary row is no part and prints nothing.
  const std::string p3 = PageText(pdf, 3);
  // The line must end right after the name, which proves that no incomplete mark follows for
  // Knoten C.
  EXPECT_TRUE(HasLine(p3, "Punkt: +Knoten C\n")) << p3;
  EXPECT_FALSE(HasLine(p3, "\\(-\\)")) << p3;
  const std::string p4 = PageText(pdf, 4);
  for (const char* text : {"Zusammenfassung aller Knotenpunkte:", "Stück +Benennung +DN", "1 +Schieber \\(E2\\) +100",
                           "1 +Hydrant \\(H1\\) +80", "1 +Dichtring +100", "Projekt: +Wasserleitung Nord"})
    EXPECT_TRUE(HasLine(p4, text)) << text << "\n" << p4;
  // The summary page has no point caption, because it belongs to no single junction.
  EXPECT_FALSE(HasLine(p4, "Punkt:")) << p4;

  // One picture per junction at the panel's default size with the print line width,
  // drawn while that junction was loaded, put in the page as JPEG; no picture file.
  ASSERT_EQ(h.picture.draws.size(), 3u);
  // Element rows seen by each draw: 3, 1 and 0. This proves that each picture was drawn while its
  // own junction was loaded.
  const std::size_t rows[] = {3, 1, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(h.picture.draws[i].width, 1000);
    EXPECT_EQ(h.picture.draws[i].height, 700);
    EXPECT_EQ(h.picture.draws[i].line_width, 4);
    EXPECT_EQ(h.picture.draws[i].rows, rows[i]) << i;
    // Junction pictures reach the PDF without any numbered JPEG being left in the temp folder.
    EXPECT_FALSE(std::filesystem::exists(h.TempDir() + std::to_string(i) + ".jpg")) << i;
  }
  const std::string images = RunTool("pdfimages -list '" + pdf + "'").output;
  // Each line of the pdfimages list must show the page number, an image 1000x700, rgb, 3
  // components, 8 bits, JPEG.
  for (int page = 1; page <= 3; ++page)
    EXPECT_TRUE(HasLine(images, "\n +" + std::to_string(page) + " +[0-9]+ +image +1000 +700 +rgb +3 +8 +jpeg "))
        << images;
  // One fit per junction picture.
  EXPECT_EQ(h.picture.fits, 3);

  // The junction that was current is loaded again and the flag is down.
  EXPECT_FALSE(h.Main().BatchOutput());
  EXPECT_EQ(h.Main().Junctions().Selected(), 1);
  EXPECT_EQ(h.Main().CurrentJunction(), 1);
  ASSERT_EQ(h.Main().Elements().Size(), 1u);
  EXPECT_EQ(h.Main().Elements()[0].name, "Hydrant");
  // The finished PDF is opened exactly once, and the default diagnostic level sends no messages.
  EXPECT_EQ(h.ui.opened, std::vector<std::string>{pdf});
  EXPECT_TRUE(h.ui.messages.empty());
}

TEST(PdfPrint, LongBillsContinueOnFurtherPages) {
  struct Case {
    int rows;
    int pages;  // junction pages; the summary follows
    std::vector<std::pair<int, int>> row_on_page;  // element number, page
  };
  const Case cases[] = {
      {23, 1, {{1, 1}, {23, 1}}},
      {24, 2, {{23, 1}, {24, 2}}},
      {67, 2, {{23, 1}, {24, 2}, {67, 2}}},
      {68, 3, {{67, 2}, {68, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    PrintHarness h("long" + std::to_string(c.rows));
    h.Open({{"Lang", Numbered("Teil", c.rows, "V"), false}});
    const std::string pdf = h.Print();
    ASSERT_EQ(RunTool("qpdf --check '" + pdf + "'").status, 0);
    // Mirrors the summary split: up to 38 parts give 1 page, 39 to 82 give 2, and more give 3. For
    // example, 24 rows give 2 junction pages and 1 summary page, 3 pages in all.
    const int summary_pages = c.rows + 1 <= 39 ? 1 : (c.rows + 1 <= 83 ? 2 : 3);
    EXPECT_EQ(PageCount(pdf), c.pages + summary_pages);
    for (int page = 1; page <= c.pages; ++page) {
      const std::string text = PageText(pdf, page);
      // Long bills put the variant in parentheses, short ones after a blank.
      const std::string name = c.rows > 23 ? "Teil 1 \\(V\\)" : "Teil 1 V";
      if (page == 1) {
        EXPECT_TRUE(HasLine(text, "1 \\(1\\) +" + name + " +51")) << text;
      }
      // Continuation pages repeat the point caption but not the note about dimensions.
      if (page > 1) {
        EXPECT_TRUE(HasLine(text, "Punkt: +Lang")) << text;
        EXPECT_FALSE(HasLine(text, "Hinweis")) << text;
      }
      for (const auto& [element, on_page] : c.row_on_page) {
        // Row() ends the pattern at a blank or line end, so element 2 cannot match "Teil 23".
        const std::string pattern = "\\(" + std::to_string(element) + "\\) +" + Row("Teil " + std::to_string(element));
        EXPECT_EQ(HasLine(text, pattern), on_page == page) << element << " on page " << page << "\n" << text;
      }
    }
  }
}

TEST(PdfPrint, SummaryPagesSplitAfterThirtyEightRows) {
  struct Case {
    int rows;
    int summary_pages;
    std::vector<std::pair<int, int>> row_on_page;  // part number, summary page
  };
  const Case cases[] = {
      {38, 1, {{1, 1}, {38, 1}}},
      {39, 2, {{1, 1}, {39, 1}}},
      {40, 2, {{40, 1}}},
      {41, 2, {{40, 1}, {41, 2}}},
      {83, 3, {{82, 2}, {83, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    PrintHarness h("summary" + std::to_string(c.rows));
    // Two junctions share the parts: the totals add them up.
    h.Open({{"Eins", Numbered("Teil", c.rows), false}, {"Zwei", Numbered("Teil", c.rows), false}});
    const std::string pdf = h.Print();
    ASSERT_EQ(RunTool("qpdf --check '" + pdf + "'").status, 0);
    // Each junction needs 1, 2 or 3 pages, split after 23 and after 67 rows, and there are two
    // junctions.
    const int junction_pages = 2 * (c.rows <= 23 ? 1 : (c.rows <= 67 ? 2 : 3));
    ASSERT_EQ(PageCount(pdf), junction_pages + c.summary_pages);
    for (int s = 1; s <= c.summary_pages; ++s) {
      const std::string text = PageText(pdf, junction_pages + s);
      EXPECT_TRUE(HasLine(text, "Zusammenfassung aller Knotenpunkte:")) << text;
      for (const auto& [part, on_page] : c.row_on_page)
        EXPECT_EQ(HasLine(text, "2 +" + Row("Teil " + std::to_string(part))), on_page == s)
            << part << " on summary page " << s << "\n" << text;
    }
    // With 39 or 40 parts, the second summary page is printed but lists no part.
    if (c.rows == 39 || c.rows == 40) {  // the second summary page stays without rows
      EXPECT_FALSE(HasLine(PageText(pdf, junction_pages + 2), "Teil"));
    }
  }
}

TEST(PdfPrint, EnglishPagesTakeTheLayoutsEnglishCaptions) {
  PrintHarness h("english");
  // The trailing 1 selects English. With 24 rows the junction takes pages 1 and 2, and the summary
  // is page 3.
  h.Open({{"Long", Numbered("Hydrant", 24), true}}, 1);
  const std::string pdf = h.Print();
  const std::string p1 = PageText(pdf, 1);
  for (const char* text : {"Planning Programme", "Project: +Wasserleitung Nord", "Description: +Ringschluss",
                           "Date: +07\\.03\\.2024", "Author: +M\\. Huber", "Junction: +Long \\(incomplete\\)",
                           "Note: Dimensions in mm", "Quantity +Description +DN", "\\(Element number\\)"})
    EXPECT_TRUE(HasLine(p1, text)) << text << "\n" << p1;
  const std::string p2 = PageText(pdf, 2);
  EXPECT_TRUE(HasLine(p2, "Point: +Long \\(incomplete\\)")) << p2;
  EXPECT_TRUE(HasLine(p2, "Piece")) << p2;
  // The English continuation page has an empty element caption, so neither language's wording may
  // appear on it.
  EXPECT_FALSE(HasLine(p2, "Elementziffer|Element number")) << p2;
  EXPECT_TRUE(HasLine(PageText(pdf, 3), "Summary of junction:"));
}

TEST(PdfPrint, UnwritableProjectFolderSendsThePdfToTheTemporaryDirectory) {
  PrintHarness h("fallback");
  const std::filesystem::path folder = h.ProjectDir() / "gone";
  std::filesystem::create_directories(folder);
  h.Open(ThreeJunctions(), 0, (folder / "netz.nuro").string());
  // The folder is removed after opening, so the print cannot write beside the project. It falls
  // back to the temp folder and keeps the project's stem.
  std::filesystem::remove_all(folder);
  const std::string pdf = h.Print();
  EXPECT_EQ(pdf, h.TempDir() + "netz.pdf");
  EXPECT_EQ(RunTool("qpdf --check '" + pdf + "'").status, 0);
  EXPECT_EQ(h.ui.opened, std::vector<std::string>{pdf});
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(PdfPrint, FailureRestoresTheCurrentJunctionAndWritesNoPdf) {
  PrintHarness h("failure");
  h.Open(ThreeJunctions());
  h.Main().SelectJunction(1);
  const std::string pdf = (h.ProjectDir() / "netz.pdf").string();
  // The second picture draw throws. The print must then restore the selection and loaded elements,
  // write no PDF and open nothing.
  h.picture.fail_at_draw = 2;
  EXPECT_THROW(h.Print(), JpegError);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_FALSE(h.Main().BatchOutput());
  EXPECT_EQ(h.Main().Junctions().Selected(), 1);
  ASSERT_EQ(h.Main().Elements().Size(), 1u);
  EXPECT_EQ(h.Main().Elements()[0].name, "Hydrant");
  EXPECT_TRUE(h.ui.opened.empty());
  // The next print runs as usual.
  h.picture.fail_at_draw = -1;
  EXPECT_EQ(h.Print(), pdf);
  EXPECT_EQ(PageCount(pdf), 4);
}

TEST(PdfPrint, UnsavedChangesOfTheCurrentJunctionArePrintedAndKept) {
  PrintHarness h("unsaved");
  h.Open(ThreeJunctions());
  h.Main().SelectJunction(1);
  // After deselection the current junction is still 1. Its unsaved added element must appear in
  // the print as element 2 and stay in the table afterwards.
  h.Main().SelectJunction(-1);  // a click on an empty area of the list
  ElementRow extra;
  extra.name = "Flansch";
  extra.dn = "80";
  extra.position = "0,0";
  h.Main().Elements().Append(extra);
  const std::string pdf = h.Print();
  EXPECT_TRUE(HasLine(PageText(pdf, 2), "1 \\(2\\) +Flansch +80")) << PageText(pdf, 2);
  ASSERT_EQ(h.Main().Elements().Size(), 2u);
  EXPECT_EQ(h.Main().Elements()[1].name, "Flansch");
  EXPECT_EQ(h.Main().CurrentJunction(), 1);
  EXPECT_EQ(h.Main().Junctions().Selected(), 1);
}

TEST(PdfPrint, DiagnosticLevelOneReportsEveryStep) {
  // Diagnostic level 1 makes every print step send a message. The messages are cleared after Open
  // so only the print's own are compared: one OpenPoint per junction, then the restore steps.
  PrintHarness h("diagnostic", 1);
  h.Open({{"Eins", Numbered("Teil", 2), false}, {"Zwei", {}, false}});
  h.ui.messages.clear();
  h.Print();
  const std::vector<std::string> expected{"Start PDF",       "iOld kap \xE9rt\xE9ket", "Delete old pdf",
                                          "OpenPoint0",      "OpenPoint1",             "Pdf k\xE9sz",
                                          "ListView3 <- 0",  "ListView3 <- iOld",      "openpointfromlistbox(iOld)"};
  EXPECT_EQ(h.ui.messages, expected);
}

// Files in a folder other than the given ones (temporary files left behind).
std::vector<std::string> OtherFiles(const std::filesystem::path& dir, const std::vector<std::string>& known) {
  std::vector<std::string> others;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (std::find(known.begin(), known.end(), name) == known.end()) others.push_back(name);
  }
  return others;
}

TEST(PdfPrint, AFailedPrintLeavesTheOlderPdfAndNoTemporaryFile) {
  PrintHarness h("keepold");
  h.Open(ThreeJunctions());
  const std::filesystem::path pdf = h.ProjectDir() / "netz.pdf";
  // A failed print must not replace an existing PDF or leave a half-written file or picture next
  // to it.
  WriteBytes(pdf, "the good print of yesterday");
  h.picture.fail_at_draw = 2;
  EXPECT_THROW(h.Print(), JpegError);
  EXPECT_EQ(ReadBytes(pdf), "the good print of yesterday");
  EXPECT_EQ(OtherFiles(h.ProjectDir(), {"netz.nuro", "netz.pdf"}), std::vector<std::string>{});
  EXPECT_EQ(OtherFiles(h.TempDir(), {"tixcad.ini"}), std::vector<std::string>{}) << "no junction picture stays";

  // A print elsewhere leaves the file beside the project alone and writes no picture file.
  h.picture.fail_at_draw = -1;
  // Printing to an explicit target returns that path and leaves the PDF beside the project
  // untouched.
  const std::string elsewhere = (h.ProjectDir() / "copy.pdf").string();
  EXPECT_EQ(h.Print(elsewhere), elsewhere);
  EXPECT_EQ(ReadBytes(pdf), "the good print of yesterday");
  EXPECT_EQ(PageCount(elsewhere), 4);
  EXPECT_EQ(OtherFiles(h.TempDir(), {"tixcad.ini"}), std::vector<std::string>{});
}

TEST(PdfPrint, AnUnwritableTargetNamesTheSystemsReason) {
  PrintHarness h("reason");
  h.Open(ThreeJunctions());
  // The target's folders do not exist. The error message must end with the system's own reason
  // text.
  const std::string target = (h.ProjectDir() / "no/such/folder/p.pdf").string();
  try {
    h.Print(target);
    ADD_FAILURE() << "the print should fail";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + target + "\". No such file or directory");
  }
}

TEST(PdfPrint, DocumentInformationNamesProjectAuthorDesignationAndProgram) {
  PrintHarness h("info");
  h.Open(ThreeJunctions());
  // Without pdfinfo the output is empty, and the test is skipped instead of failing.
  const std::string info = RunTool("pdfinfo -enc UTF-8 '" + h.Print() + "'").output;
  if (info.empty()) GTEST_SKIP() << "pdfinfo is not installed";
  EXPECT_TRUE(HasLine(info, "Title: +Wasserleitung Nord\n")) << info;
  EXPECT_TRUE(HasLine(info, "Author: +M. Huber\n")) << info;
  EXPECT_TRUE(HasLine(info, "Subject: +Ringschluss\n")) << info;
  EXPECT_TRUE(HasLine(info, "Creator: +RavoVEV\n")) << info;
  EXPECT_TRUE(HasLine(info, "Producer: +RavoVEV PDF 1.0\n")) << info;
}

TEST(PdfPrint, LongNamesArePrintedWholeAndQuantitiesStayOnTheLineOfTheirPart) {
  PrintHarness h("names");
  const std::string long_name = "NURO\xAE GERO\xAE 200 Absperrschieber MU/SP Einbaugarnitur 1,0 - 1,5 m teleskopisch";
  // The bill's first summary row is empty, as for a junction that starts with a pipe end. Element
  // numbering must still start at (1) for the pipe end.
  h.bill.empty_first_row = true;  // the junction starts with a pipe end
  h.Open({{"Knoten A", {{"Rohrende PE-HD", "110", "0"}, {long_name, "100", "E2"}, {"Bogen", "80", ""}}, false}});
  const std::string pdf = h.Print();
  const std::string page = PageText(pdf, 1);
  if (page.empty()) GTEST_SKIP() << "pdftotext is not installed";
  // Every part on the line of its quantity and DN; "0" is no variant.
  EXPECT_TRUE(HasLine(page, "\\n *1 \\(1\\) +Rohrende PE-HD +110\\n")) << page;
  // The long name wraps. Quantity and DN stay on its first line, and the variant E2 ends the
  // continuation line.
  EXPECT_TRUE(HasLine(page, "\\n *1 \\(2\\) +NURO\u00ae GERO\u00ae 200 Absperrschieber MU/SP +100\\n"
                           " +Einbaugarnitur 1,0 - 1,5 m teleskopisch E2\\n")) << page;
  EXPECT_TRUE(HasLine(page, "\\n *1 \\(3\\) +Bogen +80\\n")) << page;
  EXPECT_FALSE(HasLine(page, " 0\\n")) << page;
  // The totals name the part whole as well.
  const std::string summary = PageText(pdf, 2);
  EXPECT_TRUE(HasLine(summary, "teleskopisch \\(E2\\)")) << summary;
  EXPECT_FALSE(HasLine(summary, "\\(0\\)")) << summary;
}

// Checks where the PDF goes for each project path. A project with no extension, in a folder with a
// dot ("a.b/ohne"), still gets "ohne.pdf" in its own folder. A missing folder falls back to the
// temp folder.
TEST(PdfOutputPath, BesideTheProjectOrInTheTemporaryDirectory) {
  const std::filesystem::path dir = MakeScratchDir("pdfpath");
  const std::string temp = (dir / "temp").string() + "/";
  std::filesystem::create_directories(dir / "temp");
  std::filesystem::create_directories(dir / "a.b");
  WriteBytes(dir / "old.pdf", "an older print");
  struct Case {
    std::string project;
    std::string expected;
  };
  const Case cases[] = {
      {(dir / "netz.nuro").string(), (dir / "netz.pdf").string()},
      {(dir / "old.nuro").string(), (dir / "old.pdf").string()},
      {(dir / "a.b/ohne").string(), (dir / "a.b/ohne.pdf").string()},
      {(dir / "missing/netz.nuro").string(), temp + "netz.pdf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PdfOutputPath(c.project, temp), c.expected) << c.project;
    if (c.expected != (dir / "old.pdf").string()) {
      // Choosing the path may probe writability, but no probe file may remain; old.pdf is excluded
      // because it exists on purpose.
      EXPECT_FALSE(std::filesystem::exists(c.expected)) << "a probe file is left";
    }
  }
  // An older print is not touched while the path is chosen.
  EXPECT_EQ(ReadBytes(dir / "old.pdf"), "an older print");
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_TRUE(entry.path().filename() == "old.pdf" || entry.is_directory()) << entry.path();
  // A read-only folder also falls back to the temp folder. Owner rights are given back afterwards,
  // so the folder is writable again.
  if (geteuid() != 0) {  // root writes into read-only folders anyway
    std::filesystem::create_directories(dir / "ro");
    std::filesystem::permissions(dir / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(PdfOutputPath((dir / "ro/netz.nuro").string(), temp), temp + "netz.pdf");
    std::filesystem::permissions(dir / "ro", std::filesystem::perms::owner_all);
  }
}

}  // namespace
}  // namespace ravovev::test
