/*
 * Tests the xlsx project print. Each test writes a small project to a scratch folder, opens it in
 * a planner, and runs XlsxProjectPrint with a BlankPicture that draws nothing and with a bill. The
 * workbook it writes is then read back through a python3/openpyxl script, whose line-based report
 * is parsed into ReadWorkbook. The tests check how worksheet names are made, the cells and
 * pictures of junction and summary sheets, and the page setup. They also check that the planner's
 * junction, lines and batch flag are restored after success and after failure, that no temporary
 * jpg is left, and that overwriting asks first. Checks that need python3, openpyxl or LibreOffice
 * skip when those are missing.
 */
#include "outputs/xlsx_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../outputs_tender/output_test_support.h"
#include "../planner/planner_harness.h"
#include "shell/application.h"
#include "junction/completeness.h"
#include "outputs/workbook/xlsx_workbook.h"
#include "test_support.h"
#include "util/text_file.h"

namespace ravovev::test {
namespace {

// A single byte put into element names and expected texts; the readback script encodes all text as
// cp1252 and FromHex returns raw bytes, so expected strings are compared byte for byte in that
// encoding.
const std::string kUe = "\xFC";

// Draws nothing: a white picture of the asked size, remembering what was asked.
class BlankPicture : public JunctionPicture {
 public:
  void FitForPicture() override { ++fits; }
  void DrawInto(RgbPicture& picture, int line_width) override {
    // The check comes before the count, so fail_at = 2 lets draws 0 and 1 succeed and throws on
    // the third; the default -1 never matches, so nothing fails.
    if (fail_at == draws) throw JpegError("drawing failed");
    ++draws;
    // One entry per draw in call order: requested width, height and line width, which the first
    // print test compares against kPictureWidth, kPictureHeight and 2.
    sizes.push_back({picture.width, picture.height, line_width});
    // Fills the picture white at the requested size, so the print still has a full picture to
    // save.
    picture = RgbPicture::Filled(picture.width, picture.height, 0xFFFFFF);
  }
  int fits = 0;
  int draws = 0;
  int fail_at = -1;
  std::vector<std::vector<int>> sizes;
};

// The workbook as openpyxl reads it back.
struct ReadWorkbook {
  // Sheet titles in workbook order, decoded from the script's cp1252 hex.
  std::vector<std::string> sheets;  // in order, code page 1252
  std::string active;
  // Cell texts keyed by sheet title, then one-based (row, column); only cells whose value is not
  // None are reported.
  std::map<std::string, std::map<std::pair<int, int>, std::string>> cells;
  // Top-left anchor of each image as one-based (row, column); the script adds 1 to openpyxl's
  // zero-based anchor.
  std::map<std::string, std::vector<std::pair<int, int>>> pictures;
  // Per sheet: paper size, orientation, fit to width, fit to height, fit to page, print
  // area, repeated rows, footer left, centre and right.
  std::map<std::string, std::vector<std::string>> setup;
  std::map<std::string, std::vector<std::pair<int, int>>> wrapped;  // cells whose text wraps
  std::map<std::string, std::map<int, double>> heights;             // rows with a set height

  // Returns "<no sheet>" for an unknown sheet, so an expectation of "" still fails when the sheet
  // itself is missing, and returns "" for a cell that was not reported.
  std::string Cell(const std::string& sheet, int row, int column) const {
    auto s = cells.find(sheet);
    if (s == cells.end()) return "<no sheet>";
    auto c = s->second.find({row, column});
    return c == s->second.end() ? "" : c->second;
  }
};

// Turns each pair of hex digits into one byte, e.g. "4142" gives "AB"; the loop needs k + 1 <
// size, so a trailing odd digit is dropped.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t k = 0; k + 1 < hex.size(); k += 2) bytes += static_cast<char>(std::stoi(hex.substr(k, 2), nullptr, 16));
  return bytes;
}

// False when python3 with openpyxl is not there.
bool ReadBack(const std::string& path, ReadWorkbook& book) {
  // Only this fixed interpreter path is tried; without it the caller skips the test.
  if (!FileExists("/usr/bin/python3")) return false;
  // Each text field is hex-encoded cp1252, so titles and values with spaces or non-ASCII bytes
  // arrive as single whitespace-free tokens that the >> reads below can take one at a time.
  const std::string script =
      "import sys\n"
      "try:\n"
      "    import openpyxl\n"
      "except ImportError:\n"
      "    print('NO-OPENPYXL'); sys.exit(0)\n"
      "h = lambda t: t.encode('cp1252').hex()\n"
      "wb = openpyxl.load_workbook(sys.argv[1])\n"
      "print('active', h(wb.active.title))\n"
      "for ws in wb.worksheets:\n"
      "    print('sheet', h(ws.title))\n"
      "    for row in ws.iter_rows():\n"
      "        for c in row:\n"
      "            if c.value is not None:\n"
      "                print('cell', h(ws.title), c.row, c.column, h(str(c.value)))\n"
      "    for img in ws._images:\n"
      "        print('picture', h(ws.title), img.anchor._from.row + 1, img.anchor._from.col + 1)\n"
      "    ps = ws.page_setup\n"
      "    fit = ws.sheet_properties.pageSetUpPr.fitToPage if ws.sheet_properties.pageSetUpPr else None\n"
      "    f = ws.oddFooter\n"
      "    values = [ps.paperSize, ps.orientation, ps.fitToWidth, ps.fitToHeight, fit, ws.print_area,\n"
      "              ws.print_title_rows, f.left.text, f.center.text, f.right.text]\n"
      "    print('setup', h(ws.title), ' '.join(h(str(v)) for v in values))\n"
      "    for row in ws.iter_rows():\n"
      "        for c in row:\n"
      "            if c.value is not None and c.alignment is not None and c.alignment.wrap_text:\n"
      "                print('wrap', h(ws.title), c.row, c.column)\n"
      "    for r, d in ws.row_dimensions.items():\n"
      "        if d.height is not None:\n"
      "            print('height', h(ws.title), r, d.height)\n";
  // The script goes to its own scratch folder and runs with stderr merged into the report, so a
  // Python error shows up as an unknown first word and is reported below.
  const std::string script_path = (MakeScratchDir("xlsx_print_read") / "read.py").string();
  WriteBytes(script_path, script);
  std::string report;
  RunCommand("/usr/bin/python3 '" + script_path + "' '" + path + "' 2>&1", report);
  // A missing openpyxl gives false without a failure, which lets the tests skip.
  if (report.find("NO-OPENPYXL") != std::string::npos) return false;
  std::istringstream lines(report);
  std::string kind;
  // Each report line starts with a kind word, followed by the fields the script prints for that
  // kind; reading stops at the end of the report.
  while (lines >> kind) {
    std::string sheet;
    if (kind == "active") {
      lines >> sheet;
      book.active = FromHex(sheet);
    } else if (kind == "sheet") {
      lines >> sheet;
      book.sheets.push_back(FromHex(sheet));
    } else if (kind == "cell") {
      int row, column;
      std::string value;
      lines >> sheet >> row >> column >> value;
      book.cells[FromHex(sheet)][{row, column}] = FromHex(value);
    } else if (kind == "picture") {
      int row, column;
      lines >> sheet >> row >> column;
      book.pictures[FromHex(sheet)].push_back({row, column});
    } else if (kind == "setup") {
      lines >> sheet;
      std::vector<std::string>& values = book.setup[FromHex(sheet)];
      // Exactly ten values per setup line, in the order of the script's values list, matching the
      // order listed in the setup field's comment.
      for (int k = 0; k < 10; ++k) {
        std::string value;
        lines >> value;
        values.push_back(FromHex(value));
      }
    } else if (kind == "wrap") {
      int row, column;
      lines >> sheet >> row >> column;
      book.wrapped[FromHex(sheet)].push_back({row, column});
    } else if (kind == "height") {
      int row;
      double height;
      lines >> sheet >> row >> height;
      book.heights[FromHex(sheet)][row] = height;
    } else {
      // Any other first word, such as a Python traceback, fails the test with the whole report and
      // counts as no readback.
      ADD_FAILURE() << report;
      return false;
    }
  }
  return true;
}

// Element lines separated by ';', starting with the element name; the 100 is the size that the
// bill shows as DN100.
const std::string kValve = "Schieber MS;valve-100f.dxf;100;0,0;1|0|1;;;";
const std::string kTee = "T-St" + kUe + "ck MM;tee-100f.dxf;100;500,0;1|0|1;;;";

// A project of the given junctions (name, elements) in a scratch folder.
std::string WriteProject(const std::vector<std::pair<std::string, std::vector<std::string>>>& junctions,
                         const std::string& header = "Wasserwerk Nord#Leitung 4#01.02.2024#Meier#0#0#0") {
  // The header's '#' fields hold project name, caption, date and author, which the sheets show in
  // rows 1 to 4; lines end with CRLF.
  std::string text = header + "\r\n";
  for (const auto& [name, elements] : junctions) {
    // A junction line holds its name and the fixed "0>0>0" field, then each element followed by
    // '#'.
    text += name + "#0>0>0#";
    for (const std::string& e : elements) text += e + "#";
    text += "\r\n";
  }
  // Each call gets the scratch folder "xlsx_project" and the name anlage.nuro; tests expect the
  // workbook at the same path with the five-character ".nuro" replaced by ".xlsx".
  const std::string path = (MakeScratchDir("xlsx_project") / "anlage.nuro").string();
  WriteBytes(path, text);
  return path;
}

class XlsxPrint : public ::testing::Test {
 protected:
  // Makes a planner, copies the logo jpg from the source tree into its program folder, and queues
  // the project in the fake UI's open files so that Open() loads it.
  Planner& Open(const std::string& project) {
    Planner& p = h.Make();
    // The maker's logo of the program folder.
    std::filesystem::create_directories(p.Settings().app_dir + "resources/jpg");
    std::filesystem::copy_file(std::string(RAVOVEV_SOURCE_DIR) + "resources/jpg/logo.jpg",
                               p.Settings().app_dir + "resources/jpg/logo.jpg");
    h.ui.open_files.push_back(project);
    p.Open();
    return p;
  }

  PlannerHarness h{"xlsx_print"};
  // Rows put in bill.extra_rows[0] appear below the counted parts on the first junction's sheet
  // and are added into the summary, as the tests below expect.
  CountingBill bill;
  BlankPicture picture;
};

TEST(XlsxWorksheetNames, DerivedFromTheJunctionName) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Punkt 1", "Punkt 1"},
      {"Knoten/Nord [alt]", "KnotenNord alt"},
      {"a\\b*c?d", "abcd"},
      // Cut to 31 characters first, then the characters removed.
      {"0123456789012345678901234567890123456789", "0123456789012345678901234567890"},
      {"[0123456789012345678901234567890123456789", "012345678901234567890123456789"},
  };
  // The last case: cutting to 31 characters gives "[" plus 30 digits, and removing "[" leaves 30
  // digits.
  for (const auto& [name, sheet] : cases) EXPECT_EQ(JunctionWorksheetName(name), sheet) << name;
}

TEST(XlsxWorksheetNames, MadeValidAndUnique) {
  const std::string long_a = "Hauptleitung Nord Abschnitt 12 Knoten A";
  const std::string long_b = "Hauptleitung Nord Abschnitt 12 Knoten B";
  struct Case {
    std::vector<std::string> junctions;
    std::vector<std::string> sheets;
  };
  const std::vector<Case> cases = {
      {{"A:B", "Ost"}, {"AB", "Ost"}},
      // Equal first 31 characters: the second gets a number and stays within 31.
      {{long_a, long_b}, {"Hauptleitung Nord Abschnitt 12 ", "Hauptleitung Nord Abschnitt (2)"}},
      // Equal regardless of case, and equal to the summary worksheet's name.
      {{"nord", "NORD", "Nord"}, {"nord", "NORD (2)", "Nord (3)"}},
      {{"zusammenfassung"}, {"zusammenfassung (2)"}},
      // Nothing left of the name, or only apostrophes around it.
      {{"[]", "'Ecke'", "/"}, {"Punkt 1", "Ecke", "Punkt 3"}},
      // A numbered name never clashes with a later plain one.
      {{"X", "X", "X (2)"}, {"X", "X (2)", "X (2) (2)"}},
  };
  for (const Case& c : cases) {
    // "Zusammenfassung" is passed as a name already taken, so "zusammenfassung" clashes with it
    // regardless of case; a name with nothing left becomes "Punkt" plus its one-based position, so
    // "[]" first gives "Punkt 1" and "/" third gives "Punkt 3".
    const std::vector<std::string> names = JunctionWorksheetNames(c.junctions, {"Zusammenfassung"}, "Punkt");
    EXPECT_EQ(names, c.sheets) << c.junctions[0];
    // An empty problem text means the name is accepted as a worksheet name.
    for (const std::string& name : names) EXPECT_EQ(WorksheetNameProblem(name), "") << name;
  }
}

TEST_F(XlsxPrint, FiveJunctionsGiveFiveJunctionSheetsAndTheSummary) {
  const std::string name40 = "Verteilerknoten Hauptstrasse Ecke Bahnhof";
  const std::string project = WriteProject({{"Punkt 1", {kValve, kTee, kValve}},
                                            {"Knoten/Nord [alt]", {kTee}},
                                            {name40, {kValve}},
                                            {"Ost:West", {}},
                                            {"Punkt 5", {kValve, kValve}}});
  bill.extra_rows[0] = {{"", "Hinweisschild", "", "", "", "", ""}, {"4", "GKS-Dichtung", "100", "", "", "", ""}};
  Planner& p = Open(project);
  // Selecting and storing junction 2 first, and keeping its lines, lets the checks after the print
  // show that the planner is back where it was.
  p.SelectJunction(2);
  ASSERT_EQ(p.CurrentJunctionName(), name40);
  p.StoreJunction(2);
  const std::vector<std::string> stored = p.Lines();

  XlsxProjectPrint print(p, h.ui, picture, bill);
  const std::string path = print.Run();
  // The workbook sits next to the project, with ".xlsx" in place of ".nuro".
  EXPECT_EQ(path, project.substr(0, project.size() - 5) + ".xlsx");
  EXPECT_EQ(h.ui.opened_documents, std::vector<std::string>{path});

  // Pictures: one per junction at the fixed size and line width, removed afterwards.
  EXPECT_EQ(picture.sizes, std::vector<std::vector<int>>(5, {XlsxProjectPrint::kPictureWidth,
                                                             XlsxProjectPrint::kPictureHeight, 2}));
  // The temporary pictures are named by junction index in the harness's temp folder.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(FileExists(h.TempDir() + std::to_string(i) + ".jpg")) << i;

  // Restored.
  EXPECT_FALSE(p.BatchOutput());
  EXPECT_EQ(p.CurrentJunctionName(), name40);
  EXPECT_EQ(p.Junctions().Selected(), 2);
  ASSERT_EQ(p.Elements().Size(), 1u);
  EXPECT_EQ(p.Lines(), stored);

  ReadWorkbook book;
  if (!ReadBack(path, book)) GTEST_SKIP() << "python3 with openpyxl is not installed";
  // The third junction's name is cut to its first 31 characters, "/", "[", "]" and ":" are
  // removed, and the summary comes last.
  const std::vector<std::string> sheets = {"Punkt 1", "KnotenNord alt", name40.substr(0, 31), "OstWest", "Punkt 5",
                                           "Zusammenfassung"};
  EXPECT_EQ(book.sheets, sheets);
  // The first junction sheet is active, even though junction 2 was selected when the print ran.
  EXPECT_EQ(book.active, "Punkt 1");

  // Rows 1 to 7 of every junction worksheet.
  const std::vector<std::string> titles = {"Punkt 1", "Knoten/Nord [alt]", name40, "Ost:West", "Punkt 5"};
  for (int s = 0; s < 5; ++s) {
    // Row 6 column 2 shows the junction's own name, not its shortened sheet name.
    const std::map<std::pair<int, int>, std::string> expected_head = {
        {{1, 1}, "Projektname:"}, {{1, 2}, "Wasserwerk Nord"}, {{2, 1}, "Benennung:"}, {{2, 2}, "Leitung 4"},
        {{3, 1}, "Datum:"},       {{3, 2}, "01.02.2024"},      {{4, 1}, "Autor:"},     {{4, 2}, "Meier"},
        {{6, 1}, "Punkte:"},      {{6, 2}, titles[s]},         {{7, 1}, "Hinweis: Ma\xDF" "angaben in mm"}};
    for (const auto& [cell, text] : expected_head)
      EXPECT_EQ(book.Cell(sheets[s], cell.first, cell.second), text) << sheets[s] << " " << cell.first << "," << cell.second;
    for (int column = 1; column <= 3; ++column) EXPECT_EQ(book.Cell(sheets[s], 5, column), "") << sheets[s];
    // Each junction sheet has two pictures, anchored at C3 and A8.
    EXPECT_EQ(book.pictures[sheets[s]], (std::vector<std::pair<int, int>>{{3, 3}, {8, 1}})) << sheets[s];
  }

  // Bill rows from row 41.
  const std::vector<std::vector<std::string>> bill_rows = {
      {"2 Stk. (1,3) ", "Schieber MS", "DN100"},
      {"1 Stk. (2) ", "T-St" + kUe + "ck MM", "DN100"},
      {" Stk. () ", "Hinweisschild", "DN"},
      {"4 Stk. () ", "GKS-Dichtung", "DN100"},
  };
  for (std::size_t r = 0; r < bill_rows.size(); ++r)
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(book.Cell("Punkt 1", 41 + static_cast<int>(r), c + 1), bill_rows[r][static_cast<std::size_t>(c)]);
  // Nothing above the bill in row 40 and nothing after its last row, 44.
  EXPECT_EQ(book.Cell("Punkt 1", 45, 1), "");
  EXPECT_EQ(book.Cell("Punkt 1", 40, 1), "");
  // An empty junction's bill is one empty row: left out, no junk line.
  EXPECT_EQ(book.Cell("OstWest", 41, 1), "");
  EXPECT_EQ(book.Cell("OstWest", 41, 3), "");

  // Every sheet prints as pages: A4 portrait, its content as print area, one page wide;
  // a junction sheet on one page, the summary as tall as it needs with its head rows
  // repeated; the footer names the project, the sheet and the page.
  for (int s = 0; s < 6; ++s) {
    const std::vector<std::string>& setup = book.setup[sheets[s]];
    ASSERT_EQ(setup.size(), 10u) << sheets[s];
    EXPECT_EQ(setup[0], "9") << sheets[s];
    EXPECT_EQ(setup[1], "portrait") << sheets[s];
    // A fit of 1 is the file format's default and may stay unwritten.
    EXPECT_TRUE(setup[2] == "1" || setup[2] == "None") << sheets[s] << " " << setup[2];
    if (s < 5)
      EXPECT_TRUE(setup[3] == "1" || setup[3] == "None") << sheets[s] << " " << setup[3];
    else
      EXPECT_EQ(setup[3], "0");
    EXPECT_EQ(setup[4], "True") << sheets[s];
    // Only the summary repeats its head rows 1 to 8 on every page.
    EXPECT_EQ(setup[6], s < 5 ? "None" : "$1:$8") << sheets[s];
    EXPECT_EQ(setup[7], "Wasserwerk Nord") << sheets[s];
    // &A prints the sheet name, and &P and &N the page number and page count.
    EXPECT_EQ(setup[8], "&A") << sheets[s];
    EXPECT_EQ(setup[9], "Seite &P von &N") << sheets[s];
  }
  // The print area reaches from A1 over the bill (row 44) and the picture.
  EXPECT_TRUE(std::regex_search(book.setup["Punkt 1"][5], std::regex("\\$A\\$1:\\$[D-Z]\\$44'\\]$")))
      << book.setup["Punkt 1"][5];
  // Junction sheets without bill rows still print the picture (down to about row 30).
  EXPECT_TRUE(std::regex_search(book.setup["OstWest"][5], std::regex("\\$A\\$1:\\$[D-Z]\\$[23][0-9]'\\]$")))
      << book.setup["OstWest"][5];
  // The summary area ends at row 12, the last of its four total rows starting at row 9.
  EXPECT_TRUE(std::regex_search(book.setup["Zusammenfassung"][5], std::regex("\\$A\\$1:\\$[D-Z]\\$12'\\]$")))
      << book.setup["Zusammenfassung"][5];

  // Summary: project data, the totals from row 9, the gasket row without quantity left
  // empty and the rows below it in their places.
  const std::string summary = "Zusammenfassung";
  EXPECT_EQ(book.Cell(summary, 1, 1), "Projektname:");
  EXPECT_EQ(book.Cell(summary, 4, 2), "Meier");
  EXPECT_EQ(book.Cell(summary, 6, 1), "Zusammenfassung");
  EXPECT_EQ(book.pictures[summary], (std::vector<std::pair<int, int>>{{3, 4}}));
  // Totals over all junctions: valves 2 + 1 + 2 = 5 from Punkt 1, the third junction and Punkt 5,
  // and tees 1 + 1 = 2; the extra row without quantity stays empty in row 11.
  const std::vector<std::vector<std::string>> summary_rows = {
      {"5", "Stk.", "Schieber MS", "DN100"},
      {"2", "Stk.", "T-St" + kUe + "ck MM", "DN100"},
      {"", "", "", ""},
      {"4", "Stk.", "GKS-Dichtung", "DN100"},
  };
  for (std::size_t r = 0; r < summary_rows.size(); ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(book.Cell(summary, 9 + static_cast<int>(r), c + 1), summary_rows[r][static_cast<std::size_t>(c)]);
  EXPECT_EQ(book.Cell(summary, 13, 1), "");
}

TEST_F(XlsxPrint, OneJunctionInEnglishKeepsTheThirdEmptySheet) {
  const std::string project = WriteProject({{"Sheet3", {kValve, kValve}}},
                                           "Waterworks#Main 4#2024-02-01#Miller#0#0#1");
  Planner& p = Open(project);
  // Switching to language 1 before printing gives English labels and the sheet name "Summary".
  p.SwitchLanguage(1);
  XlsxProjectPrint print(p, h.ui, picture, bill);
  const std::string path = print.Run();

  ReadWorkbook book;
  if (!ReadBack(path, book)) GTEST_SKIP() << "python3 with openpyxl is not installed";
  // A junction named "Sheet3" keeps that name, and the workbook still has a third sheet after the
  // summary, with no cells and no pictures.
  ASSERT_EQ(book.sheets.size(), 3u);
  EXPECT_EQ(book.sheets[0], "Sheet3");
  EXPECT_EQ(book.sheets[1], "Summary");
  EXPECT_TRUE(book.cells[book.sheets[2]].empty());
  EXPECT_TRUE(book.pictures[book.sheets[2]].empty());
  const std::map<std::pair<int, int>, std::string> expected = {
      {{1, 1}, "Projectname:"}, {{2, 1}, "Caption:"}, {{3, 1}, "Date:"}, {{4, 1}, "Author:"},
      {{6, 1}, "Point:"},       {{7, 1}, "Note: Dimensions in mm"},    {{41, 1}, "2 Piece (1,2) "}};
  for (const auto& [cell, text] : expected) EXPECT_EQ(book.Cell("Sheet3", cell.first, cell.second), text);
  EXPECT_EQ(book.Cell("Summary", 6, 1), "Summary");
  EXPECT_EQ(book.Cell("Summary", 9, 2), "Piece");
}

TEST_F(XlsxPrint, IncompleteJunctionIsMarkedInItsTitle) {
  // The harness's completeness test calls a junction with an element named "Offen..."
  // incomplete.
  const std::string open_tee = "Offen T-St" + kUe + "ck;t-100f.dxf;100;0,0;1|90|1;;A;";
  const std::string project = WriteProject({{"Fertig", {kValve}}, {"Baustelle", {open_tee}}});
  Planner& p = Open(project);
  // Goes to junction 1 and back to 0; the assert confirms that junction 1 carries the incomplete
  // icon before the print starts.
  p.SelectJunction(1);
  p.SelectJunction(0);
  ASSERT_EQ(p.Junctions().Entry(1).icon, kIncompleteJunction);
  XlsxProjectPrint print(p, h.ui, picture, bill);
  const std::string path = print.Run();
  ReadWorkbook book;
  if (!ReadBack(path, book)) GTEST_SKIP() << "python3 with openpyxl is not installed";
  EXPECT_EQ(book.Cell("Fertig", 6, 2), "Fertig");
  // Only the incomplete junction's title in B6 gets the suffix; its sheet name stays plain.
  EXPECT_EQ(book.Cell("Baustelle", 6, 2), "Baustelle (nicht vollst\xE4ndig)");
}

TEST_F(XlsxPrint, FailureRestoresTheJunctionAndWritesNoWorkbook) {
  const std::string project = WriteProject({{"A", {kValve}}, {"B", {kTee}}, {"C", {kValve, kTee}}});
  Planner& p = Open(project);
  p.SelectJunction(1);
  p.StoreJunction(1);
  const std::vector<std::string> stored = p.Lines();
  // The third drawing, junction C's, throws; the pictures already saved for A and B must be gone
  // afterwards.
  picture.fail_at = 2;
  XlsxProjectPrint print(p, h.ui, picture, bill);
  EXPECT_THROW(print.Run(), JpegError);
  EXPECT_FALSE(p.BatchOutput());
  // After the throw, junction B is current and selected again, with its one tee and the lines
  // stored before the print.
  EXPECT_EQ(p.CurrentJunctionName(), "B");
  EXPECT_EQ(p.Junctions().Selected(), 1);
  ASSERT_EQ(p.Elements().Size(), 1u);
  EXPECT_EQ(p.Elements()[0].name, "T-St" + kUe + "ck MM");
  EXPECT_EQ(p.Lines(), stored);
  EXPECT_FALSE(FileExists(project.substr(0, project.size() - 5) + ".xlsx"));
  EXPECT_FALSE(FileExists(h.TempDir() + "0.jpg"));
  EXPECT_FALSE(FileExists(h.TempDir() + "1.jpg"));
  EXPECT_TRUE(h.ui.opened_documents.empty());
}

TEST_F(XlsxPrint, PartsAreNamedWithTheirVariantLongNamesWrapAndTheRowGrows) {
  const std::string long_name = "NURO\xAE GERO\xAE 200 Absperrschieber MU/SP mit Einbaugarnitur teleskopisch "
                                "1,0 - 1,5 m und Stra\xDF" "enkappe";
  const std::string project = WriteProject({{"A", {kValve, kTee}}});
  // Extra row fields as used here: quantity, name, size, two empty fields, position and variant;
  // variant "E2" is appended to the name on the junction sheet and in brackets in the summary.
  bill.extra_rows[0] = {{"1", long_name, "100", "", "", "3", "E2"}, {"2", "Bogen", "80", "", "", "4", "0"}};
  Planner& p = Open(project);
  XlsxProjectPrint print(p, h.ui, picture, bill);
  const std::string path = print.Run();
  ReadWorkbook book;
  if (!ReadBack(path, book)) GTEST_SKIP() << "python3 with openpyxl is not installed";
  // The extra rows follow the two counted parts in rows 41 and 42, so they land in rows 43 and 44.
  EXPECT_EQ(book.Cell("A", 43, 2), long_name + " E2");
  EXPECT_EQ(book.Cell("A", 44, 2), "Bogen");  // "0": no variant
  EXPECT_EQ(book.Cell("Zusammenfassung", 11, 3), long_name + " (E2)");
  EXPECT_EQ(book.Cell("Zusammenfassung", 12, 3), "Bogen");
  const auto& wrapped = book.wrapped["A"];
  EXPECT_NE(std::find(wrapped.begin(), wrapped.end(), std::make_pair(43, 2)), wrapped.end());
  // The long name's cell wraps, and its row gets a set height of at least 30.
  EXPECT_GE(book.heights["A"][43], 30.0) << "the row is as tall as the wrapped name";
  EXPECT_EQ(book.heights["A"].count(41), 0u) << "a name that fits keeps the row as it is";
}

TEST_F(XlsxPrint, AnExistingWorkbookIsReplacedOnlyWhenTheUserAgrees) {
  const std::string project = WriteProject({{"A", {kValve}}});
  const std::string workbook = project.substr(0, project.size() - 5) + ".xlsx";
  WriteBytes(workbook, "the user's edited workbook");
  Planner& p = Open(project);
  XlsxProjectPrint print(p, h.ui, picture, bill);
  // With the answer No, Run returns "", asks exactly once, leaves the old file's bytes untouched,
  // and draws nothing.
  h.ui.answers.push_back(Answer::No);
  EXPECT_EQ(print.Run(), "");
  ASSERT_EQ(h.ui.questions.size(), 1u);
  EXPECT_EQ(h.ui.questions[0].text, workbook + " existiert bereits. Ersetzen?");
  EXPECT_EQ(ReadBytes(workbook), "the user's edited workbook");
  EXPECT_EQ(picture.draws, 0) << "nothing is made when the answer is No";
  EXPECT_FALSE(p.BatchOutput());

  h.ui.answers.push_back(Answer::Yes);
  EXPECT_EQ(print.Run(), workbook);
  // The replaced file begins with the zip signature "PK", as every xlsx package does.
  EXPECT_EQ(ReadBytes(workbook).substr(0, 2), "PK");
  // A path named by the caller is replaced without asking.
  EXPECT_EQ(print.Run(workbook, false), workbook);
  // The count stays at two: the Yes run asked once, and the call with a given path and false asked
  // nothing.
  EXPECT_EQ(h.ui.questions.size(), 2u);
}

TEST_F(XlsxPrint, AFailedPrintLeavesTheOlderWorkbookAndNoPictureFile) {
  const std::string project = WriteProject({{"A", {kValve}}, {"B", {kTee}}});
  const std::string workbook = project.substr(0, project.size() - 5) + ".xlsx";
  WriteBytes(workbook, "yesterday's workbook");
  Planner& p = Open(project);
  // The user agrees to replace, then the second drawing throws; the older workbook must keep its
  // bytes.
  picture.fail_at = 1;
  h.ui.answers.push_back(Answer::Yes);
  XlsxProjectPrint print(p, h.ui, picture, bill);
  EXPECT_THROW(print.Run(), JpegError);
  EXPECT_EQ(ReadBytes(workbook), "yesterday's workbook");
  // Only the project and the old workbook may remain in the project folder, so no partial or
  // temporary workbook is left.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(project).parent_path()))
    EXPECT_TRUE(entry.path() == project || entry.path() == workbook) << entry.path();
  for (const auto& entry : std::filesystem::directory_iterator(h.TempDir()))
    EXPECT_NE(entry.path().extension(), ".jpg") << entry.path();
}

TEST(XlsxPrintShipped, BillOfTheRealAnalysis) {
  const std::string temp = MakeScratchDir("xlsx_shipped_temp").string() + "/";
  const std::string project = (MakeScratchDir("xlsx_shipped") / "leitung.nuro").string();
  WriteBytes(project, ReadBytes(Fixture("cli/two_junctions.nuro")));
  FakeUi ui;
  // Starts the real application with the program folder and its own temp folder, so the bill comes
  // from the shipped analysis and not from CountingBill.
  Application app(ui, RAVOVEV_PROGRAM_DIR, temp);
  app.Start();
  ui.open_files.push_back(project);
  app.Main().Open();
  BlankPicture picture;
  XlsxProjectPrint print(app.Main(), ui, picture, app.Bill());
  const std::string path = print.Run();
  EXPECT_EQ(ui.opened_documents, std::vector<std::string>{path});

  ReadWorkbook book;
  if (!ReadBack(path, book)) GTEST_SKIP() << "python3 with openpyxl is not installed";
  EXPECT_EQ(book.sheets, (std::vector<std::string>{"Knoten 1", "Knoten 2", "Zusammenfassung"}));
  const std::string valve = "NURO\xAE GERO\xAE 200 Absperrschieber MU/SP";
  const std::string cross = "NURO\xAE Muffenkreuz";
  const std::vector<std::vector<std::string>> first = {{"1 Stk. (1) ", valve, "DN100"},
                                                       {"1 Stk. (2) ", cross, "DN100"},
                                                       {"1 Stk. () ", "Tyton-Dichtung", "DN100"}};
  for (std::size_t r = 0; r < first.size(); ++r)
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(book.Cell("Knoten 1", 41 + static_cast<int>(r), c + 1), first[r][static_cast<std::size_t>(c)]);
  // The cross appears once on each of the two junction sheets, so its total is 2; the other parts
  // total 1.
  const std::vector<std::vector<std::string>> totals = {{"1", "Stk.", valve, "DN100"},
                                                        {"2", "Stk.", cross, "DN100"},
                                                        {"1", "Stk.", "Tyton-Dichtung", "DN100"}};
  for (std::size_t r = 0; r < totals.size(); ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(book.Cell("Zusammenfassung", 9 + static_cast<int>(r), c + 1), totals[r][static_cast<std::size_t>(c)]);
  // The summary holds exactly three total rows, 9 to 11.
  EXPECT_EQ(book.Cell("Zusammenfassung", 12, 1), "");
  EXPECT_EQ(book.pictures["Knoten 2"], (std::vector<std::pair<int, int>>{{3, 3}, {8, 1}}));
}

// The demo project's workbook as a spreadsheet application prints it: every junction
// sheet on one page of its own, the summary after them.
TEST(XlsxPrintShipped, TheDemoWorkbookPrintsOnePagePerJunctionSheet) {
  // Needs both LibreOffice and pdftotext at fixed paths; otherwise the test skips.
  if (!FileExists("/usr/bin/soffice") || !FileExists("/usr/bin/pdftotext"))
    GTEST_SKIP() << "LibreOffice (soffice, Debian libreoffice-calc-nogui) or pdftotext is not installed";
  const std::filesystem::path dir = MakeScratchDir("xlsx_demo_print");
  const std::string temp = (dir / "temp").string() + "/";
  std::filesystem::create_directories(temp);
  const std::string project = (dir / "demo.nuro").string();
  WriteBytes(project, ReadBytes(std::string(RAVOVEV_SOURCE_DIR) + "examples/demo_de.nuro"));
  FakeUi ui;
  Application app(ui, RAVOVEV_PROGRAM_DIR, temp);
  app.Start();
  ui.open_files.push_back(project);
  app.Main().Open();
  BlankPicture picture;
  XlsxProjectPrint print(app.Main(), ui, picture, app.Bill());
  const std::string path = print.Run();
  std::vector<std::string> junctions;
  for (const JunctionEntry& entry : app.Main().Junctions().Entries()) junctions.push_back(entry.name);
  ASSERT_GE(junctions.size(), 2u);

  std::string output;
  // HOME and the UserInstallation profile point into the scratch folder, so the conversion uses a
  // fresh profile; timeout stops it after 180 seconds, and the PDF is written into the scratch
  // folder under the workbook's base name.
  RunCommand("cd '" + dir.string() + "' && HOME='" + dir.string() + "' timeout 180 /usr/bin/soffice --headless "
             "-env:UserInstallation=file://" + dir.string() + "/lo --convert-to pdf '" + path + "' 2>&1", output);
  const std::string pdf = (dir / "demo.pdf").string();
  ASSERT_TRUE(FileExists(pdf)) << output;
  // Page by page: the sheet name the footer prints in its middle.
  std::vector<std::string> pages;
  // Extracts one page at a time; the loop stops when pdftotext fails or returns empty text past
  // the last page.
  for (int page = 1;; ++page) {
    std::string text;
    if (!RunCommand("/usr/bin/pdftotext -enc Latin1 -f " + std::to_string(page) + " -l " + std::to_string(page) +
                        " '" + pdf + "' - 2>/dev/null",
                    text) || text.empty())
      break;
    pages.push_back(text);
  }
  // At least one page per junction plus one for the summary.
  ASSERT_GE(pages.size(), junctions.size() + 1);
  // Page j must belong to junction j, in order: it shows the "Punkte:" label, the junction's name
  // and the page footer.
  for (std::size_t j = 0; j < junctions.size(); ++j) {
    SCOPED_TRACE(junctions[j]);
    EXPECT_NE(pages[j].find("Punkte:"), std::string::npos) << pages[j];
    EXPECT_NE(pages[j].find(junctions[j]), std::string::npos) << pages[j];
    EXPECT_NE(pages[j].find("Seite "), std::string::npos) << "the footer\n" << pages[j];
  }
  // The page right after the junction pages is the summary.
  EXPECT_NE(pages[junctions.size()].find("Zusammenfassung"), std::string::npos) << pages[junctions.size()];
}

}  // namespace
}  // namespace ravovev::test
