/*
 * Tests the tender-text output in layers, from single RTF paragraphs up to the whole command.
 * Small RTF documents built from paragraph lists check the paragraph fill rules, the variant
 * insertion, the gasket lookup name, the page-break rule, the page settings and the line wrap
 * count. Totals grids fed to a TenderTextCollector over a fixture catalogue and RTF folder check
 * which texts are found, what is reported and where page-break markers go. The TenderTextCommand
 * fixture opens a fixture project in a PlannerHarness, with a CountingBill standing in for the
 * analysis. It then checks the written file, the planner state afterwards and the errors.
 */
#include "outputs/tender_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../planner/planner_harness.h"
#include "output_test_support.h"
#include "test_support.h"
#include "util/text_file.h"

namespace ravovev::test {
namespace {

// Single code page 1252 bytes, so expected strings compare byte for byte with the parsed paragraph
// texts; kEuro is byte 128, the euro sign.
const std::string kUe = "\xFC";
const std::string kEuro = "\x80";

// Collects the paragraph texts in order, so a whole document can be checked with one vector
// comparison.
std::vector<std::string> Texts(const RtfDocument& doc) {
  std::vector<std::string> texts;
  for (int p = 0; p < doc.ParagraphCount(); ++p) texts.push_back(doc.ParagraphText(p));
  return texts;
}

// Builds a minimal code page 1252 RTF with one font, escapes each entry and ends it with \par,
// then parses it; the tests rely on each entry coming back as one paragraph.
RtfDocument DocumentOf(const std::vector<std::string>& paragraphs) {
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n\\pard\\f0\\fs20 ";
  for (const std::string& p : paragraphs) rtf += EscapeRtfText(p) + "\\par\r\n";
  return RtfDocument::Parse(rtf + "}");
}

// EXPECT_TRUE marks the test failed when the fixture cannot be read, but a Catalogue is still
// built from whatever lines were read.
Catalogue FixtureCatalogue() {
  std::vector<std::string> lines;
  EXPECT_TRUE(ReadTextLines(Fixture("tender/SUMGE.txt"), lines));
  return Catalogue(lines);
}

// Totals rows: quantity, name, DN, variant.
StringGrid Totals(const std::vector<std::vector<std::string>>& rows) {
  // Row 0 is left as the header, so the grid has one row more than the input; each input row must
  // have at least four entries, as they are indexed without a check.
  StringGrid grid(totals_col::kCount, static_cast<int>(rows.size()) + 1, 1);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const int r = static_cast<int>(k) + 1;
    grid.SetCell(totals_col::kQuantity, r, rows[k][0]);
    grid.SetCell(totals_col::kName, r, rows[k][1]);
    grid.SetCell(totals_col::kDn, r, rows[k][2]);
    grid.SetCell(totals_col::kVariant, r, rows[k][3]);
  }
  return grid;
}

// The plain text unrtf reads from an RTF file (UTF-8); empty when unrtf is missing.
std::string PlainText(const std::string& path) {
  // The result of RunCommand is ignored, so a failing unrtf also gives an empty text; callers
  // treat empty as "skip the plain-text checks".
  if (!FileExists("/usr/bin/unrtf")) return "";
  std::string text;
  RunCommand("/usr/bin/unrtf --text '" + path + "' 2>/dev/null", text);
  return text;
}

// Braces balance (escaped braces and backslashes excepted) and close only at the end.
bool BalancedRtf(const std::string& rtf) {
  if (rtf.rfind("{\\rtf1", 0) != 0) return false;
  int depth = 0;
  for (std::size_t k = 0; k < rtf.size(); ++k) {
    if (rtf[k] == '\\') {
      ++k;
      continue;
    }
    if (rtf[k] == '{') ++depth;
    if (rtf[k] == '}' && --depth == 0) return rtf.find_first_not_of("\r\n", k + 1) == std::string::npos;
    if (depth < 0) return false;
  }
  // Running out of text before the outer group closes counts as unbalanced.
  return false;
}

// Each case sits between two fixed paragraphs to show that only the middle one changes.
// FillTenderText gets DN "100", quantity "3", no variant and language 0. A DN paragraph is
// rewritten only when it begins exactly with "DN ", and a quantity paragraph only when it begins
// with the piece word followed by dots or blanks. A match then gets the quantity and the price
// columns.
TEST(TenderText, FillsDnAndQuantityParagraphs) {
  struct Case {
    std::string before;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"DN 80 - 200", "DN 100"},
      {"DN 80", "DN 100"},
      {"St" + kUe + "ck ........   " + kEuro + "/St" + kUe + "ck",
       "St" + kUe + "ck  3  " + kEuro + "/St" + kUe + "ck .........   " + kEuro + "/Pos. ......... "},
      {"Pc ........   x", "Pc 3   " + kEuro + "/Pc .........   " + kEuro + "/Item ........."},
      {"Pc... ....", "Pc 3   " + kEuro + "/Pc .........   " + kEuro + "/Item ........."},
      // Only the beginning counts, and exactly.
      {"Dimensions: DN 80/80", "Dimensions: DN 80/80"},
      {"DN80", "DN80"},
      {"dn 80", "dn 80"},
      {"Pc. 4", "Pc. 4"},
      {"Das St" + kUe + "ck", "Das St" + kUe + "ck"},
  };
  for (const Case& c : cases) {
    RtfDocument doc = DocumentOf({"Title", c.before, "End"});
    FillTenderText(doc, "100", "3", "", 0);
    EXPECT_EQ(Texts(doc), (std::vector<std::string>{"Title", c.after, "End"})) << c.before;
  }
}

// When a variant is given, a "selected version" paragraph plus one extra empty paragraph goes in
// before the last empty paragraph at or after the example marker. With no such empty paragraph, it
// goes in before the last paragraph. For example, {"z. B. x", "", "a", "", "b"} gets the line
// before the empty paragraph at index 3, not the one at index 1.
TEST(TenderText, SelectedVersionGoesBeforeTheLastEmptyParagraphAfterTheExample) {
  struct Case {
    int language;
    std::string variant;
    std::vector<std::string> before;
    std::vector<std::string> after;
  };
  // Prefix of the inserted line for language 0; language 1 uses "Selected version: ".
  const std::string de = "Gew\xE4hlte Ausf\xFChrung: ";
  const std::vector<Case> cases = {
      {0, "Spindel 1,0 m", {"T", "z. B. Schieber", "", "Preis"}, {"T", "z. B. Schieber", de + "Spindel 1,0 m", "", "", "Preis"}},
      // The last empty paragraph at or after the example, not the first.
      {0, "V", {"z. B. x", "", "a", "", "b"}, {"z. B. x", "", "a", de + "V", "", "", "b"}},
      // Compared in upper case.
      {0, "V", {"Z. b. x", "", "p"}, {"Z. b. x", de + "V", "", "", "p"}},
      {1, "spindle", {"e.g. Valve", "", "Pc"}, {"e.g. Valve", "Selected version: spindle", "", "", "Pc"}},
      // English marker in a German run is no example.
      {0, "V", {"e.g. Valve", "", "Pc"}, {"e.g. Valve", "", "Pc"}},
      // No empty paragraph after the example: before the last paragraph.
      {0, "V", {"", "z. B. x", "a", "b"}, {"", "z. B. x", "a", de + "V", "", "b"}},
      // No variant, no insertion.
      {0, "", {"z. B. x", "", "p"}, {"z. B. x", "", "p"}},
  };
  for (const Case& c : cases) {
    RtfDocument doc = DocumentOf(c.before);
    FillTenderText(doc, "100", "1", c.variant, c.language);
    EXPECT_EQ(Texts(doc), c.after) << c.before[0];
  }
}

// Braces, a backslash and byte 128 in the variant must survive a write and a re-parse unchanged.
// The inserted line lands at paragraph 1, before the empty paragraph that follows the example.
TEST(TenderText, VariantWithRtfSpecialCharactersIsEscaped) {
  RtfDocument doc = DocumentOf({"z. B. x", "", "p"});
  FillTenderText(doc, "100", "1", "a{b}\\c \x80", 0);
  const RtfDocument again = RtfDocument::Parse(doc.ToRtf());
  EXPECT_EQ(again.ParagraphText(1), "Gew\xE4hlte Ausf\xFChrung: a{b}\\c \x80");
}

// The name is cut before the plus only when it starts, after leading blanks, with exactly "GKS";
// blanks around the cut go too. Other names with a plus, and a lower-case "gks", stay as they are.
TEST(TenderText, LookupNameCutsGasketNamesAtThePlus) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"GKS-Dichtung + Edelstahlst" + kUe + "tzh" + kUe + "lse", "GKS-Dichtung"},
      {"  GKS sealing +stainless", "GKS sealing"},
      {"GKS-Dichtung", "GKS-Dichtung"},
      {"Schieber + Spindel", "Schieber + Spindel"},
      {"gks-Dichtung + x", "gks-Dichtung + x"},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(TenderLookupName(name), expected) << name;
}

// With the default page of 56 lines and level 44, the cases fit "lines modulo 56 above 44": 45 and
// 55 are due, while 56 (0), 100 (44) and 101 (45) wrap to the next page.
TEST(TenderText, PageBreakRule) {
  const TenderPageSettings defaults;
  const std::vector<std::pair<int, bool>> cases = {{0, false}, {44, false}, {45, true}, {55, true},
                                                   {56, false}, {60, false}, {100, false}, {101, true}};
  for (const auto& [lines, due] : cases) EXPECT_EQ(PageBreakDue(lines, defaults), due) << lines;
  // A page length that is no positive number never divides by zero: the default counts.
  EXPECT_TRUE(PageBreakDue(50, TenderPageSettings{0, 44}));
  EXPECT_FALSE(PageBreakDue(57, TenderPageSettings{-3, 44}));
}

TEST(TenderText, PageSettingsFromTheProgramSettings) {
  struct Case {
    const char* page;
    const char* new_page;
    int lines;
    int level;
  };
  // Each value falls back to its default (56 lines, level 44) on its own: "0" for Page keeps
  // NewPage 20, and "-5" or "x" give both defaults.
  const std::vector<Case> cases = {{nullptr, nullptr, 56, 44}, {"30", "20", 30, 20}, {"0", "20", 56, 20}, {"-5", "x", 56, 44}};
  for (const Case& c : cases) {
    // A fresh harness per case keeps one case's program settings out of the next.
    PlannerHarness h("tender_settings");
    if (c.page) h.ProgramSetting("Setup", "Page", c.page);
    if (c.new_page) h.ProgramSetting("Setup", "NewPage", c.new_page);
    Planner& p = h.Make();
    TenderPageSettings s = ReadTenderPageSettings(p.Settings());
    EXPECT_EQ(s.lines_per_page, c.lines) << (c.page ? c.page : "-");
    EXPECT_EQ(s.new_page_level, c.level) << (c.page ? c.page : "-");
  }
}

// 109 characters are 54 + 54 + 1, so three lines. Two 30-character words with a blank make 61
// characters, so the second word wraps. Each \v starts a new line, and empty text still counts as
// one line.
TEST(TenderText, WrappedLinesInTheCollectedColumn) {
  // 'a' is 556/1000 of 13 pixels: 54 fit into 393 pixels, 55 do not.
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 1},
      {"short", 1},
      {std::string(54, 'a'), 1},
      {std::string(55, 'a'), 2},
      {std::string(109, 'a'), 3},
      {std::string(30, 'a') + " " + std::string(30, 'a'), 2},
      {std::string(20, 'a') + " " + std::string(20, 'a'), 1},
      {"one\vtwo\vthree", 3},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(WrappedLineCount(text), lines) << text.size();
}

// The collector gets the catalogue, the RTF folder, the language, the default page settings and a
// callback for its messages. The cases check the variant text, the upper-case and English lookup,
// the reported unknown part and the silent skip.
TEST(TenderTextCollector, FindsFilesByLanguageAndVariantAndReportsUnknownParts) {
  const Catalogue catalogue = FixtureCatalogue();
  struct Case {
    int language;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> titles;  // first paragraph of each text, in order
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {0, {{"2", "Schieber MS", "100", ""}}, {"Schieber MS"}, {}},
      {0, {{"1", "Schieber MS", "100", "Spindel 1,0 m"}}, {"Schieber MS mit Spindel"}, {}},
      // "0" is the selector's value of a part without a variant choice: no variant.
      {0, {{"1", "Schieber MS", "100", "0"}}, {"Schieber MS"}, {}},
      // Looked up in upper case; the English name finds the same definition.
      {1, {{"1", "VALVE ms", "100", ""}}, {"Valve MS"}, {}},
      {0, {{"1", "Unbekannt", "80", ""}, {"1", "T-St" + kUe + "ck MM", "80", ""}},
       {"T-St" + kUe + "ck MM"}, {"No sales text for Unbekannt"}},
      // A definition without a line for the language contributes nothing, silently.
      {1, {{"1", "German only", "80", ""}}, {}, {}},
      // The last catalogue line never counts as a definition.
      {0, {{"1", "Schlusszeile", "80", ""}}, {}, {"No sales text for Schlusszeile"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> messages;
    TenderTextCollector collector(catalogue, Fixture("tender/rtf/"), c.language, TenderPageSettings{},
                                  [&](const std::string& m) { messages.push_back(m); });
    // An unknown part is reported but does not stop the rows after it from being collected.
    RtfDocument doc = collector.Collect(Totals(c.rows));
    // The titles are the bold paragraphs of the texts.
    std::vector<std::string> titles;
    for (int k = 0; k < doc.ParagraphCount(); ++k)
      if (doc.Paragraph(k).StartFormat().bold) titles.push_back(doc.ParagraphText(k));
    EXPECT_EQ(titles, c.titles) << c.rows[0][1];
    EXPECT_EQ(messages, c.messages) << c.rows[0][1];
  }
}

// The shipped catalogue must find the gasket text through the cut lookup name and report nothing.
// texts[0] is the framing empty paragraph, so the title is at index 1, with DN 100 and quantity 4
// filled in.
TEST(TenderTextCollector, GasketRowGetsTheGasketTextOfTheShippedCatalogue) {
  const Catalogue catalogue = Catalogue::LoadFromProgramDir(RAVOVEV_PROGRAM_DIR);
  std::vector<std::string> messages;
  TenderTextCollector collector(catalogue, std::string(RAVOVEV_PROGRAM_DIR) + "resources/rtf/", 0, TenderPageSettings{},
                                [&](const std::string& m) { messages.push_back(m); });
  RtfDocument doc =
      collector.Collect(Totals({{"4", "GKS-Dichtung + Edelstahlst" + kUe + "tzh" + kUe + "lse", "100", ""}}));
  EXPECT_TRUE(messages.empty());
  const std::vector<std::string> texts = Texts(doc);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[1], "GKS-Dichtung");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "DN 100"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      "St" + kUe + "ck  4  " + kEuro + "/St" + kUe + "ck .........   " + kEuro + "/Pos. ......... "),
            texts.end());
}

TEST(TenderTextCollector, PageBreakMarkersAtTheFillLevel) {
  const Catalogue catalogue = FixtureCatalogue();
  // Every fixture text is six short paragraphs; with its two framing empty paragraphs a
  // row adds eight lines. With 20 lines a page and a fill level of 12: rows start at
  // lines 0, 8, 16 (16 > 12: marker, mark 16), 25 (9 since the mark), 33 (17: marker).
  std::vector<std::vector<std::string>> rows(5, {"1", "Tee MM", "80", ""});
  TenderTextCollector collector(catalogue, Fixture("tender/rtf/"), 1, TenderPageSettings{20, 12}, {});
  const std::vector<std::string> texts = Texts(collector.Collect(Totals(rows)));
  std::vector<std::size_t> markers;
  for (std::size_t k = 0; k < texts.size(); ++k)
    if (texts[k] == kPageBreakMarker) markers.push_back(k);
  // 5 rows of 8 lines give 40 paragraphs, and the 2 markers make 42; the marker at 16 shifts later
  // rows by one, so the fifth row, and its marker, start at 33.
  EXPECT_EQ(markers, (std::vector<std::size_t>{16, 33}));
  EXPECT_EQ(texts.size(), 42u);
}

class TenderTextCommand : public ::testing::Test {
 protected:
  // The optional step runs on the harness before Make, because program settings have to be in
  // place when the planner is made. copy_file with default options throws when the target exists,
  // so Open is meant to run once per fixture.
  Planner& Open(const std::function<void(PlannerHarness&)>& before = {}) {
    if (before) before(h);
    Planner& p = h.Make();
    const std::string rtf = p.Settings().app_dir + "resources/rtf/";
    std::filesystem::create_directories(rtf);
    for (const auto& entry : std::filesystem::directory_iterator(Fixture("tender/rtf")))
      std::filesystem::copy_file(entry.path(), rtf + entry.path().filename().string());
    project = (MakeScratchDir("tender_project") / "project.nuro").string();
    WriteBytes(project, ReadBytes(Fixture("tender/project.nuro")));
    // Drops the ".nuro" suffix (5 characters), so output_path is the RTF file beside the project.
    output_path = project.substr(0, project.size() - 5) + ".rtf";
    // Queued as the answer to the open dialog that Open shows.
    h.ui.open_files.push_back(project);
    p.Open();
    return p;
  }

  PlannerHarness h{"tender_command"};
  CountingBill bill;
  Catalogue catalogue = FixtureCatalogue();
  std::string project;
  std::string output_path;
};

TEST_F(TenderTextCommand, WritesEveryPartOnceWithDnQuantityAndVariant) {
  // Page 20 and fill level 12 make the fixture project's texts long enough for exactly one page
  // break.
  Planner& p = Open([](PlannerHarness& harness) {
    harness.ProgramSetting("Setup", "Page", "20");
    harness.ProgramSetting("Setup", "NewPage", "12");
  });
  p.SelectJunction(1);
  ASSERT_EQ(p.CurrentJunctionName(), "Punkt B");
  // Stores junction 1 first, so the project lines after the run can be compared with a stored
  // state.
  p.StoreJunction(1);
  const std::vector<std::string> stored = p.Lines();
  TenderTextOutput output(p, h.ui, bill, catalogue);
  const std::string path = output.Run();

  EXPECT_EQ(path, output_path);
  EXPECT_EQ(h.ui.opened_documents, std::vector<std::string>{path});
  const std::string rtf = ReadBytes(path);
  EXPECT_TRUE(BalancedRtf(rtf));
  // The internal marker must have been turned into an RTF page break, never written as it is.
  EXPECT_EQ(rtf.find("%%%NewPage"), std::string::npos);
  EXPECT_EQ(CountOf(rtf, "\r\n\\par \\page\r\n"), 1u);
  EXPECT_NO_THROW(RtfDocument::Parse(rtf));
  // The euro sign is byte 128 of code page 1252, escaped.
  EXPECT_EQ(CountOf(rtf, "St\\'fcck  2  \\'80/St\\'fcck .........   \\'80/Pos. ......... "), 1u);

  // Restored: the remembered junction is loaded, the project lines are those stored.
  EXPECT_FALSE(p.BatchOutput());
  EXPECT_EQ(p.CurrentJunctionName(), "Punkt B");
  EXPECT_EQ(p.Junctions().Selected(), 1);
  ASSERT_EQ(p.Elements().Size(), 1u);
  EXPECT_EQ(p.Lines(), stored);
  // The count shows the run analysed exactly two junctions.
  EXPECT_EQ(bill.analyses, 2);

  const std::string text = PlainText(path);
  if (text.empty()) GTEST_SKIP() << "unrtf is not installed";
  // unrtf writes code page 1252 and runs of blanks as one. Schieber MS x2, T-Stueck
  // MM x1, Schieber MS with spindle x1: each once with its DN and quantity.
  EXPECT_EQ(CountOf(text, "Schieber MS\n"), 1u) << text;
  EXPECT_EQ(CountOf(text, "Schieber MS mit Spindel\n"), 1u);
  EXPECT_EQ(CountOf(text, "T-St\xFC" "ck MM\n"), 1u);
  EXPECT_EQ(CountOf(text, "DN 100\n"), 3u);
  EXPECT_EQ(CountOf(text, "\nSt\xFC" "ck 2 "), 1u);
  EXPECT_EQ(CountOf(text, "\nSt\xFC" "ck 1 "), 2u);
  EXPECT_EQ(CountOf(text, "Gew\xE4hlte Ausf\xFChrung: Spindel 1,0 m\n"), 1u);
  EXPECT_EQ(CountOf(text, "Gew\xE4hlte Ausf\xFChrung: "), 1u);
  EXPECT_EQ(CountOf(text, "%%%"), 0u);
}

TEST_F(TenderTextCommand, TheCurrentJunctionComesBackWhenAnotherEntryIsSelected) {
  Planner& p = Open();
  p.SelectJunction(1);
  // An entry selected without switching (as during another output), and an unsaved
  // change of the current junction.
  p.SetBatchOutput(true);
  p.SelectJunction(0);
  p.SetBatchOutput(false);
  ElementRow tee;
  tee.name = "T-St" + kUe + "ck MM";
  tee.dxf_name = "tee-100f.dxf";
  tee.dn = "100";
  tee.position = "700,0";
  tee.placement = "1|0|1";
  p.Elements().Append(tee);
  const std::vector<std::string> before = p.Lines();

  TenderTextOutput(p, h.ui, bill, catalogue).Run();
  EXPECT_EQ(p.CurrentJunctionName(), "Punkt B");
  ASSERT_EQ(p.Elements().Size(), 2u);
  EXPECT_EQ(p.Elements()[1].name, tee.name);
  EXPECT_EQ(p.Lines()[1], before[1]);
  EXPECT_NE(p.Lines()[2].find("tee-100f.dxf;100;700,0"), std::string::npos) << p.Lines()[2];
}

TEST_F(TenderTextCommand, DiagnosticMessagesOnlyAtLevelOne) {
  const std::vector<std::string> level_one = {"Start RTF Szerkeszt\xE9s", "iOld kap \xE9rt\xE9ket", "OpenPoint0",
                                              "OpenPoint1", "No sales text for Unbekannt", "ListView3 <- 0",
                                              "ListView3 <- iOld", "openpointfromlistbox(iOld)"};
  // Only DebugOK=1 yields the full trace; levels 0 and 2 show just the unknown-part message.
  for (const char* level : {"0", "1", "2"}) {
    PlannerHarness harness("tender_diagnostics");
    harness.ProgramSetting("Debug", "DebugOK", level);
    Planner& p = harness.Make();
    p.Create();
    const std::string project = (MakeScratchDir("tender_diagnostics") / "p.nuro").string();
    // A header and two junctions, the first holding one element the catalogue does not know, the
    // second empty.
    WriteBytes(project, "P#B#D#A#0#0#0\r\nEins#0>0>0#Unbekannt;u.dxf;80;0,0;1|0|1;;;#\r\nZwei#0>0>0#\r\n");
    harness.ui.open_files.push_back(project);
    p.Open();
    // Cleared so that only messages from the output run are compared.
    harness.ui.messages.clear();
    TenderTextOutput(p, harness.ui, bill, catalogue).Run();
    const std::vector<std::string> expected =
        std::string(level) == "1" ? level_one : std::vector<std::string>{"No sales text for Unbekannt"};
    EXPECT_EQ(harness.ui.messages, expected) << level;
  }
}

// An unparsable tender file throws TenderTextError. Its message starts with the file path and the
// part name, and the parser's reason follows.
TEST_F(TenderTextCommand, BrokenTenderFileIsReported) {
  Planner& p = Open();
  WriteBytes(p.Settings().app_dir + "resources/rtf/tee_de.rtf", "{\\rtf1 {\\b unclosed");
  TenderTextOutput output(p, h.ui, bill, catalogue);
  try {
    output.Run();
    FAIL() << "no error";
  } catch (const TenderTextError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("The tender text file \"" + p.Settings().app_dir + "resources/rtf/tee_de.rtf\" of \"T-St" +
                                              kUe + "ck MM\" cannot be read: ", 0),
              0u)
        << e.what();
  }
  // After the error, batch output is off again and the junction open before the run, "Punkt A"
  // with its three elements, is loaded again.
  EXPECT_FALSE(p.BatchOutput());
  EXPECT_EQ(p.CurrentJunctionName(), "Punkt A");
  EXPECT_EQ(p.Elements().Size(), 3u);
}

// A missing tender file gives an exact message. The project is left exactly as stored, and no
// output file is written or opened.
TEST_F(TenderTextCommand, MissingTenderFileIsReportedAndTheProjectStaysAsItWas) {
  Planner& p = Open();
  std::filesystem::remove(p.Settings().app_dir + "resources/rtf/tee_de.rtf");
  p.SelectJunction(1);
  p.StoreJunction(1);
  const std::vector<std::string> stored = p.Lines();
  TenderTextOutput output(p, h.ui, bill, catalogue);
  try {
    output.Run();
    FAIL() << "no error";
  } catch (const TenderTextError& e) {
    EXPECT_EQ(std::string(e.what()), "The tender text file \"" + p.Settings().app_dir + "resources/rtf/tee_de.rtf\" of \"T-St" +
                                         kUe + "ck MM\" is missing.");
  }
  EXPECT_FALSE(p.BatchOutput());
  EXPECT_EQ(p.CurrentJunctionName(), "Punkt B");
  EXPECT_EQ(p.Junctions().Selected(), 1);
  ASSERT_EQ(p.Elements().Size(), 1u);
  EXPECT_EQ(p.Elements()[0].name, "Schieber MS");
  EXPECT_EQ(p.Lines(), stored);
  EXPECT_FALSE(FileExists(output_path));
  EXPECT_TRUE(h.ui.opened_documents.empty());
}

// Given a target, Run writes there and returns it, leaving an existing RTF beside the project
// untouched.
TEST_F(TenderTextCommand, WritingElsewhereLeavesTheFileBesideTheProjectAlone) {
  Planner& p = Open();
  WriteBytes(output_path, "{\\rtf1 the texts the user has already sent}");
  const std::string elsewhere = (std::filesystem::path(project).parent_path() / "copy.rtf").string();
  TenderTextOutput output(p, h.ui, bill, catalogue);
  EXPECT_EQ(output.Run(elsewhere), elsewhere);
  EXPECT_EQ(ReadBytes(output_path), "{\\rtf1 the texts the user has already sent}");
  EXPECT_TRUE(BalancedRtf(ReadBytes(elsewhere)));
  // Written whole: no temporary file stays beside it.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(project).parent_path()))
    EXPECT_TRUE(entry.path() == project || entry.path() == output_path || entry.path() == elsewhere) << entry.path();
}

}  // namespace
}  // namespace ravovev::test
