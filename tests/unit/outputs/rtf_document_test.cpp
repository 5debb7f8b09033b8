/*
 * Tests the RTF document model: loading paragraphs with the formatting in force, writing RTF that
 * parses back to equal paragraphs, replacing, inserting and appending paragraphs, and appending
 * whole documents with merged font and colour tables. It also covers reading special characters
 * and form feeds, and rejecting malformed input with RtfError. Most tests parse, change, write
 * with ToRtf and parse again, then compare paragraph lists. Fixtures come from the rtf folder, and
 * saved crash inputs from the fuzz folder.
 */
#include "outputs/rtf/rtf_document.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "test_support.h"
#include "util/separated_text.h"
#include "util/text_file.h"

namespace ravovev {

// Readable failure messages: a paragraph as the RTF line it is written as.
void PrintTo(const RtfParagraph& p, std::ostream* out) {
  RtfDocument doc;
  doc.AppendParagraph("");
  *out << "<" << p.format.ToRtf() << "|" << p.mark.ToRtf() << (p.page_break_before ? "|page" : "")
       << (p.terminated ? "" : "|open");
  // Each run shows its format controls and its text, plus its raw bytes when it holds any.
  for (const RtfRun& run : p.runs) *out << "{" << run.format.ToRtf() << " " << run.text << (run.raw.empty() ? "" : " raw:" + run.raw) << "}";
  *out << ">";
}

namespace {

using test::Fixture;

// Expected text, formatting at the start of the paragraph, and paragraph format; left_indent 283
// with first_indent -283 starts the first line at the margin and indents the rest.
struct ExpectedParagraph {
  std::string text;
  std::string font;
  int size;
  bool bold, italic, underline;
  RtfAlignment alignment;
  int left_indent, first_indent, space_before, space_after;
  bool page_break;
};

// The fixture's seven paragraphs. The second is justified with a hanging first line, the third
// uses the second font, and the last has a page break before it. The braces and backslash in the
// last are plain text once read.
const std::vector<ExpectedParagraph> kSchieber = {
    {"Absperrschieber", "Arial", 28, true, false, false, RtfAlignment::Center, 0, 0, 120, 60, false},
    {"Schieber aus duktilem Gu\xDF" "eisen, innen und au\xDF" "en epoxidbeschichtet, PN 16.", "Arial", 20, false, false,
     false, RtfAlignment::Justify, 283, -283, 0, 0, false},
    {"DN 100", "Times New Roman", 22, false, false, false, RtfAlignment::Left, 0, 0, 0, 0, false},
    {"St\xFC" "ck  1  \x80/St\xFC" "ck\tEnde", "Arial", 20, false, false, false, RtfAlignment::Left, 0, 0, 0, 0, false},
    {"z. B. mit Einbaugarnitur", "Arial", 20, false, false, false, RtfAlignment::Left, 0, 0, 0, 0, false},
    {"", "Arial", 20, false, false, false, RtfAlignment::Left, 0, 0, 0, 0, false},
    {"Letzter Absatz {mit} Klammern \\ und Ende", "Arial", 20, false, false, false, RtfAlignment::Left, 0, 0, 240, 0,
     true},
};

// Checks the count first, then each paragraph's text, its StartFormat (font compared by name
// through the document's font table) and its paragraph format.
void ExpectParagraphs(const RtfDocument& doc, const std::vector<ExpectedParagraph>& expected, const std::string& where) {
  ASSERT_EQ(doc.ParagraphCount(), static_cast<int>(expected.size())) << where;
  for (int i = 0; i < doc.ParagraphCount(); ++i) {
    const RtfParagraph& p = doc.Paragraph(i);
    const ExpectedParagraph& e = expected[static_cast<std::size_t>(i)];
    const RtfCharFormat& f = p.StartFormat();
    SCOPED_TRACE(where + " paragraph " + std::to_string(i));
    EXPECT_EQ(p.Text(), e.text);
    EXPECT_EQ(doc.FontName(f.font), e.font);
    EXPECT_EQ(f.size, e.size);
    EXPECT_EQ(f.bold, e.bold);
    EXPECT_EQ(f.italic, e.italic);
    EXPECT_EQ(f.underline, e.underline);
    EXPECT_EQ(p.format.alignment, e.alignment);
    EXPECT_EQ(p.format.left_indent, e.left_indent);
    EXPECT_EQ(p.format.first_indent, e.first_indent);
    EXPECT_EQ(p.format.space_before, e.space_before);
    EXPECT_EQ(p.format.space_after, e.space_after);
    EXPECT_EQ(p.page_break_before, e.page_break);
  }
}

// Runs "unrtf --text" on a file; false when unrtf is not installed.
bool UnrtfText(const std::string& path, std::string& text, int& status) {
  if (!FileExists("/usr/bin/unrtf")) return false;
  // Pipes the file through /usr/bin/unrtf with stderr discarded and collects standard output;
  // status is pclose's return value. The path goes inside single quotes, so it must not contain
  // one.
  FILE* pipe = popen(("/usr/bin/unrtf --text '" + path + "' 2>/dev/null").c_str(), "r");
  if (!pipe) return false;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
  status = pclose(pipe);
  return true;
}

// Paragraph 1 is split into runs wherever the character format changes, and the colour change
// stays among the extras as \cf1.
TEST(RtfDocument, ListsParagraphsWithTheFormattingInForce) {
  RtfDocument doc = RtfDocument::LoadFile(Fixture("rtf/schieber_de.rtf"));
  ExpectParagraphs(doc, kSchieber, "loaded");
  // Formatting inside a paragraph: runs keep their own.
  const RtfParagraph& p = doc.Paragraph(1);
  std::vector<std::pair<std::string, std::string>> styled;  // text, flags
  for (const RtfRun& run : p.runs) {
    std::string flags = std::string(run.format.italic ? "i" : "") + (run.format.underline ? "u" : "");
    for (const RtfControl& c : run.format.extras) flags += c.ToRtf();
    styled.push_back({run.text, flags});
  }
  EXPECT_EQ(styled, (std::vector<std::pair<std::string, std::string>>{{"Schieber aus duktilem Gu\xDF" "eisen, ", ""},
                                                                      {"innen und au\xDF" "en", "i"},
                                                                      {" ", ""},
                                                                      {"epoxidbeschichtet", "u"},
                                                                      {", ", ""},
                                                                      {"PN 16", "\\cf1"},
                                                                      {".", ""}}));
}

// The reparsed paragraphs must equal the first parse, and writing them again must give the same
// bytes. Groups the model does not interpret, such as the stylesheet, info, generator, bookmarks,
// font and colour entries and default language, must appear in the output as written.
TEST(RtfDocument, RoundTripKeepsTextFormattingAndUnknownPartsAndGivesValidRtf) {
  const std::string original = test::ReadBytes(Fixture("rtf/schieber_de.rtf"));
  RtfDocument doc = RtfDocument::Parse(original);
  std::string written = doc.ToRtf();
  RtfDocument again = RtfDocument::Parse(written);
  ExpectParagraphs(again, kSchieber, "reloaded");
  EXPECT_EQ(again.Paragraphs(), doc.Paragraphs());
  EXPECT_EQ(again.ToRtf(), written);  // writing is stable
  for (const char* kept : {"{\\stylesheet{\\s0\\snext0 Normal;}}", "{\\info{\\title Schieber Ausschreibung}{\\author RavoVEV}}",
                           "{\\*\\generator Handmade 1.0;}", "{\\*\\bkmkstart anker}", "{\\*\\bkmkend anker}",
                           "{\\f1\\froman\\fprq2\\fcharset0 Times New Roman;}", "\\red255\\green0\\blue0;", "\\deflang1031"})
    EXPECT_NE(written.find(kept), std::string::npos) << kept;
  EXPECT_EQ(written.rfind("{\\rtf1", 0), 0u);

  auto dir = test::MakeScratchDir("rtf_roundtrip");
  std::string path = (dir / "out.rtf").string();
  doc.Save(path);
  std::string text;
  int status = 0;
  // The unrtf check runs only where unrtf is installed; otherwise the test is skipped after the
  // round trip has already been checked.
  if (!UnrtfText(path, text, status)) GTEST_SKIP() << "unrtf not installed";
  EXPECT_EQ(status, 0);
  for (const char* words : {"Absperrschieber", "innen und au", "DN 100", "z. B. mit Einbaugarnitur",
                            "Letzter Absatz {mit} Klammern \\ und Ende"})
    EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
}

// Each case replaces one paragraph in a fresh copy of the fixture and reparses it. The paragraph
// format and page break must stay. The new text takes the format of the old first character, or
// that of the paragraph mark when the text is empty, and backslash, braces and tab must survive
// escaping.
TEST(RtfDocument, ReplacedTextKeepsTheParagraphFormattingAndIsEscaped) {
  struct Case {
    int index;
    std::string text;
  };
  const std::vector<Case> cases = {
      {2, "DN 150"},
      {3, "St\xFC" "ck  3  \x80/St\xFC" "ck .........   \x80/Pos. ......... "},
      {0, "a\\b{c}d\te"},
      {5, "Gew\xE4hlte Ausf\xFChrung: Typ 2"},
      {1, ""},
  };
  for (const Case& c : cases) {
    RtfDocument doc = RtfDocument::LoadFile(Fixture("rtf/schieber_de.rtf"));
    const RtfParagraph before = doc.Paragraph(c.index);
    doc.ReplaceParagraphText(c.index, c.text);
    RtfDocument again = RtfDocument::Parse(doc.ToRtf());
    const RtfParagraph& after = again.Paragraph(c.index);
    SCOPED_TRACE(c.text);
    EXPECT_EQ(after.Text(), c.text);
    EXPECT_EQ(after.format, before.format);
    EXPECT_EQ(after.StartFormat(), c.text.empty() ? before.mark : before.StartFormat());
    EXPECT_EQ(after.page_break_before, before.page_break_before);
    EXPECT_EQ(again.ParagraphCount(), static_cast<int>(kSchieber.size()));
    // A neighbouring paragraph must keep its text: paragraph 1 when paragraph 0 was replaced,
    // otherwise paragraph 0.
    EXPECT_EQ(again.ParagraphText(c.index == 0 ? 1 : 0), kSchieber[c.index == 0 ? 1 : 0].text);
  }
}

// Backslash and braces get a backslash, tab becomes "\tab ", and control bytes and bytes from 0x80
// up become \' followed by two lowercase hex digits.
TEST(RtfDocument, EscapesSpecialAndHighBytes) {
  struct Case {
    std::string text;
    std::string rtf;
  };
  const std::vector<Case> cases = {
      {"a\\b", "a\\\\b"},           {"{x}", "\\{x\\}"},
      {"\xE4\x80", "\\'e4\\'80"},   {"a\tb", "a\\tab b"},
      {"\x01", "\\'01"},            {"plain", "plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeRtfText(c.text), c.rtf) << c.text;
}

// After inserting at 5 and then at 0, the old paragraph 5 is at 6 and the empty one at 7, and
// three additions make ten paragraphs. An inserted paragraph copies the formatting of the one now
// after it; an appended one copies the last paragraph's formatting, but not its page break.
TEST(RtfDocument, InsertsAndAppendsParagraphsWithTheFormattingOfTheirPlace) {
  RtfDocument doc = RtfDocument::LoadFile(Fixture("rtf/schieber_de.rtf"));
  doc.InsertParagraph(5, "Gew\xE4hlte Ausf\xFChrung: A");  // before the empty paragraph
  doc.InsertParagraph(0, "Titel");
  doc.AppendParagraph("Nachsatz");
  RtfDocument again = RtfDocument::Parse(doc.ToRtf());
  ASSERT_EQ(again.ParagraphCount(), 10);
  std::vector<std::string> texts;
  for (const RtfParagraph& p : again.Paragraphs()) texts.push_back(p.Text());
  EXPECT_EQ(texts[0], "Titel");
  EXPECT_EQ(texts[6], "Gew\xE4hlte Ausf\xFChrung: A");
  EXPECT_EQ(texts[7], "");
  EXPECT_EQ(texts[8], kSchieber[6].text);  // the unterminated last paragraph got its end
  EXPECT_EQ(texts[9], "Nachsatz");
  EXPECT_EQ(again.Paragraph(0).format.alignment, RtfAlignment::Center);  // like old paragraph 0
  EXPECT_TRUE(again.Paragraph(0).StartFormat().bold);
  EXPECT_EQ(again.Paragraph(9).format.space_before, 240);  // like the last one
  EXPECT_FALSE(again.Paragraph(9).page_break_before);
  // Index 11 lies past the ten paragraphs and -1 before the first; both throw std::out_of_range.
  EXPECT_THROW(doc.InsertParagraph(11, "x"), std::out_of_range);
  EXPECT_THROW(doc.ReplaceParagraphText(-1, "x"), std::out_of_range);
}

// AppendDocument adds the other document's paragraphs and its fonts and colours to the collecting
// document, so each run still names the same font and colour; 1 + 7 + 3 + 1 paragraphs come out.
TEST(RtfDocument, AppendedDocumentKeepsItsFontsAndColours) {
  RtfDocument collected;  // new document: font 0 is Arial
  collected.AppendParagraph("");
  collected.AppendDocument(RtfDocument::LoadFile(Fixture("rtf/schieber_de.rtf")));
  collected.AppendDocument(RtfDocument::LoadFile(Fixture("rtf/valve_en.rtf")));
  collected.AppendParagraph("%%%NewPage");

  RtfDocument again = RtfDocument::Parse(collected.ToRtf());
  ASSERT_EQ(again.ParagraphCount(), 1 + 7 + 3 + 1);
  struct Case {
    int index;
    std::string text;
    std::string font;
    std::string colour;  // the colour table entry of the first run's \cf, "" without
  };
  const std::vector<Case> cases = {
      {1, "Absperrschieber", "Arial", ""},
      {3, "DN 100", "Times New Roman", ""},
      {8, "Gate valve", "Times New Roman", ""},
      {9, "DN 80", "Arial", "\\red0\\green128\\blue0"},
      {10, "Pc .. 1", "Arial", ""},
      {11, "%%%NewPage", "Arial", ""},
  };
  const std::string rtf = again.ToRtf();
  for (const Case& c : cases) {
    const RtfParagraph& p = again.Paragraph(c.index);
    EXPECT_EQ(p.Text(), c.text);
    EXPECT_EQ(again.FontName(p.StartFormat().font), c.font) << c.text;
    std::string colour;
    for (const RtfControl& x : p.StartFormat().extras)
      if (x.name == "cf") {
        // find entry number x.param in the written colour table
        auto start = rtf.find("{\\colortbl") + 10;
        // start skips the ten characters of "{\colortbl"; the table text runs to the next '}', and
        // entry x.param is read as a ';'-separated field.
        std::string table = rtf.substr(start, rtf.find('}', start) - start);
        colour = GetField(table, ';', x.param + 1);
      }
    EXPECT_EQ(colour, c.colour) << c.text;
  }
  // The red of the first document is still red.
  const RtfParagraph& pn = again.Paragraph(2);
  bool red = false;
  for (const RtfRun& run : pn.runs)
    for (const RtfControl& x : run.format.extras)
      if (x.name == "cf" && run.text == "PN 16") red = x.param == 1;
  EXPECT_TRUE(red);
}

// ToRtf writes each paragraph on its own line, so the marker paragraph's line can be swapped as a
// whole. Its "\par" ends an empty paragraph, and the "\page" then belongs to the next one, DN 80.
TEST(RtfDocument, EachParagraphIsOneSelfContainedLine) {
  // The page-break marker line can be swapped for "\par \page" and the file stays valid.
  RtfDocument doc = RtfDocument::LoadFile(Fixture("rtf/valve_en.rtf"));
  doc.InsertParagraph(1, "%%%NewPage");
  std::vector<std::string> lines = SplitLines(doc.ToRtf());
  int replaced = 0;
  for (std::string& line : lines)
    if (line.find("%%%NewPage") != std::string::npos) {
      line = "\\par \\page";
      ++replaced;
    }
  ASSERT_EQ(replaced, 1);
  std::string joined;
  for (const std::string& line : lines) joined += line + "\r\n";
  RtfDocument again = RtfDocument::Parse(joined);
  std::vector<std::string> texts;
  for (const RtfParagraph& p : again.Paragraphs()) texts.push_back(p.Text());
  EXPECT_EQ(texts, (std::vector<std::string>{"Gate valve", "", "DN 80", "Pc .. 1"}));
  EXPECT_TRUE(again.Paragraph(2).page_break_before);
}

TEST(RtfDocument, ReadsSpecialCharactersAndUnicode) {
  struct Case {
    std::string body;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"\\u8364?", "\x80"},
      {"\\uc2\\u228\\'61\\'62c", "\xE4" "c"},   // two fallback bytes skipped
      {"\\u8704?x", "?x"},                       // no code page form: kept as written
      {"\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote", "\x97\x96\x95\x91\x92\x93\x94"},
      {"a\\~b\\-c", "a\xA0" "b\xAD" "c"},
      {"x\\line y", "x\vy"},
      {"{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt y}}z", "z"},
      {"\\u-3? ", "? "},
  };
  for (const Case& c : cases) {
    RtfDocument doc = RtfDocument::Parse("{\\rtf1\\ansi " + c.body + "\\par}");
    ASSERT_EQ(doc.ParagraphCount(), 1) << c.body;
    EXPECT_EQ(doc.ParagraphText(0), c.text) << c.body;
    RtfDocument again = RtfDocument::Parse(doc.ToRtf());
    EXPECT_EQ(again.Paragraphs(), doc.Paragraphs()) << c.body;
  }
}

// The end of the written document's group is the end of the written text: no '}' closes
// the document early and none is missing (TokenizeRtf raises for that).
void ExpectBalancedDocument(const std::string& written, const std::string& where) {
  std::vector<RtfToken> tokens;
  ASSERT_NO_THROW(tokens = TokenizeRtf(written)) << where << "\n" << written;
  // TokenizeRtf throws on unbalanced braces, and the last token must end at the last character
  // before any trailing line ends.
  EXPECT_EQ(tokens.back().end, written.find_last_not_of("\r\n") + 1) << where << "\n" << written;
}

// Font tables with nested groups, bare entries and stray words must not leak text into paragraphs
// or lose braces. "saved:" names a file under tests/fuzz/crashes below RAVOVEV_SOURCE_DIR, which
// must end with a separator. Each document must reparse equally, write the same bytes again, and
// stay balanced when appended after a one-paragraph document.
TEST(RtfDocument, FontTablesOfAnyShapeAreWrittenBalancedAndKeepTheText) {
  struct Case {
    std::string name;
    std::string rtf;  // starts with "saved:" for an input stored beside the fuzz targets
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {"entry in an extra group", "saved:fuzz_rtf-font-entry-in-extra-group", {"Hello"}},
      {"entry without a group ending in one", "saved:fuzz_rtf-font-entry-without-group", {}},
      {"word between entry groups", "saved:fuzz_rtf-font-entry-text-moved-out", {}},
      {"extra group, then text", "{\\rtf1{\\fonttbl{{\\f0 Arial;}}}\\pard Hello\\par Welt\\par}", {"Hello", "Welt"}},
      {"word between groups, then text", "{\\rtf1{\\fonttbl{{\\f0}}\\f5\n{;}}\\pard A\\par B\\par}", {"A", "B"}},
      {"group closed inside the entry", "{\\rtf1{\\fonttbl{{\\f0\\fswiss}Arial;}}\\pard X\\par}", {"X"}},
      {"entries without groups", "{\\rtf1{\\fonttbl\\f0\\fswiss Arial;\\f1{\\*\\falt x}Times;}\\f1 Y\\par}", {"Y"}},
      {"open group after the name", "{\\rtf1{\\fonttbl\\f0 A{\\*\\x;}\\f1 B;}\\f1 Z\\par}", {"Z"}},
      {"usual table", "{\\rtf1{\\fonttbl{\\f0\\fswiss\\fcharset0\r\n Arial;}{\\f1 Courier;}}\\f1 W\\par}", {"W"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string rtf = c.rtf.rfind("saved:", 0) == 0
                                ? test::ReadBytes(std::string(RAVOVEV_SOURCE_DIR) + "tests/fuzz/crashes/" + c.rtf.substr(6))
                                : c.rtf;
    RtfDocument doc = RtfDocument::Parse(rtf);
    std::vector<std::string> texts;
    for (const RtfParagraph& p : doc.Paragraphs()) texts.push_back(p.Text());
    EXPECT_EQ(texts, c.texts);
    const std::string written = doc.ToRtf();
    ExpectBalancedDocument(written, "written");
    RtfDocument again = RtfDocument::Parse(written);
    EXPECT_EQ(again.Paragraphs(), doc.Paragraphs()) << written;
    EXPECT_EQ(again.ToRtf(), written);
    // Appended to another document the table merges and the result stays balanced.
    RtfDocument combined;
    combined.AppendParagraph("Kopf");
    combined.AppendDocument(doc);
    const std::string combined_rtf = combined.ToRtf();
    ExpectBalancedDocument(combined_rtf, "combined");
    std::vector<std::string> combined_texts;
    const RtfDocument combined_again = RtfDocument::Parse(combined_rtf);
    for (const RtfParagraph& p : combined_again.Paragraphs()) combined_texts.push_back(p.Text());
    texts.insert(texts.begin(), "Kopf");
    EXPECT_EQ(combined_texts, texts);
  }
}

// A \page at the very start of a paragraph becomes page_break_before. A \page after text or after
// a bookmark group, and every \'0c byte, becomes a form feed in the text, and both must read back
// the same once written.
TEST(RtfDocument, FormFeedsInTextComeBackAsTextAndPageBreaksAsPageBreaks) {
  struct Case {
    std::string name;
    std::string rtf;  // starts with "saved:" for an input stored beside the fuzz targets
    std::string text;
    bool page_break;
  };
  const std::vector<Case> cases = {
      {"saved input", "saved:fuzz_rtf-leading-form-feed", "\f", false},
      {"leading form feeds", "{\\rtf1 \\'0c\\'0cab\\par}", "\f\fab", false},
      {"page break, then a form feed", "{\\rtf1 \\page\\'0cx\\par}", "\fx", true},
      {"page break only", "{\\rtf1 A\\par\\page B\\par}", "B", true},
      {"form feed inside the text", "{\\rtf1 a\\page b\\par}", "a\fb", false},
      {"form feed after a bookmark", "{\\rtf1 \\pard{\\*\\bkmkstart m}\\page c\\par}", "\fc", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string rtf = c.rtf.rfind("saved:", 0) == 0
                                ? test::ReadBytes(std::string(RAVOVEV_SOURCE_DIR) + "tests/fuzz/crashes/" + c.rtf.substr(6))
                                : c.rtf;
    RtfDocument doc = RtfDocument::Parse(rtf);
    const RtfParagraph& last = doc.Paragraph(doc.ParagraphCount() - 1);
    EXPECT_EQ(last.Text(), c.text);
    EXPECT_EQ(last.page_break_before, c.page_break);
    const std::string written = doc.ToRtf();
    ExpectBalancedDocument(written, "written");
    EXPECT_EQ(RtfDocument::Parse(written).Paragraphs(), doc.Paragraphs()) << written;
  }

  // Replaced and inserted texts starting with form feeds keep them and the page break.
  RtfDocument doc = RtfDocument::Parse("{\\rtf1 \\page A\\par B\\par}");
  // Texts that start with form feeds must not turn into page breaks when read back: paragraph 0
  // keeps its break and both form feeds, and the inserted paragraph gets no break.
  doc.ReplaceParagraphText(0, "\f\fErste");
  doc.InsertParagraph(1, "\fZweite");
  RtfDocument again = RtfDocument::Parse(doc.ToRtf());
  ASSERT_EQ(again.ParagraphCount(), 3);
  EXPECT_EQ(again.ParagraphText(0), "\f\fErste");
  EXPECT_TRUE(again.Paragraph(0).page_break_before);
  EXPECT_EQ(again.ParagraphText(1), "\fZweite");
  EXPECT_FALSE(again.Paragraph(1).page_break_before);
  EXPECT_EQ(again.ParagraphText(2), "B");
}

// Each case must raise RtfError with a message containing the given part. The inputs cover a
// missing "{\rtf" start, unbalanced braces, bad hex escapes, \bin, a lone trailing backslash, an
// over-long control word or number, a number out of range, 20000 nested groups, and 300 distinct
// unknown control words.
TEST(RtfDocument, MalformedInputRaisesAClearError) {
  struct Case {
    std::string rtf;
    std::string message_part;
  };
  const std::vector<Case> cases = {
      {"", "does not begin"},
      {"plain text", "does not begin"},
      {"{\\foo bar}", "does not begin with '{\\rtf'"},
      {"{\\rtf1 abc", "missing '}'"},
      {"}{\\rtf1}", "does not begin"},
      {"{\\rtf1 \\'zq}", "hexadecimal"},
      {"{\\rtf1 \\'4", "hexadecimal"},
      {"{\\rtf1 \\bin99 ab}", "Binary data"},
      {"{\\rtf1 \\", "lone"},
      {"{\\rtf1 \\" + std::string(40, 'a') + "}", "too long"},
      {"{\\rtf1 \\fs123456789012}", "too long"},
      {"{\\rtf1 \\fs9999999999}", "out of range"},
      {"{\\rtf1 " + std::string(20000, '{') + std::string(20000, '}') + "}", "nested too deeply"},
      {"{\\rtf1 x" + [] {
         std::string s;
         // The names run "\zzaa", "\zzba" and so on, so none of the 300 repeats.
         for (int i = 0; i < 300; ++i)  // distinct unknown words
           s += std::string("\\zz") + static_cast<char>('a' + i % 26) + static_cast<char>('a' + i / 26) + " ";
         return s;
       }() + "}",
       "too many"},
  };
  for (const Case& c : cases) {
    try {
      RtfDocument::Parse(c.rtf);
      ADD_FAILURE() << "no error for " << c.rtf.substr(0, 40);
    } catch (const RtfError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
    }
  }
  // A missing file also raises RtfError.
  EXPECT_THROW(RtfDocument::LoadFile("/nonexistent/x.rtf"), RtfError);
}

// Mutation run with fixed seed 7: 3000 copies of the fixture each get one to four edits, each
// inserting a byte, deleting up to eight bytes or overwriting a byte with one RTF treats
// specially. Each copy must either parse and survive a write and reparse unchanged, or throw
// RtfError; any other exception fails the test.
TEST(RtfDocument, MutatedInputEitherParsesStablyOrRaisesRtfError) {
  const std::string original = test::ReadBytes(Fixture("rtf/schieber_de.rtf"));
  const std::string alphabet = "{}\\'; a0-*\r\n\x80";
  std::mt19937 random(7);
  int parsed = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string mutated = original;
    int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      // at may equal the size, so an insertion can land at the end; erasing and overwriting need a
      // byte there.
      std::size_t at = random() % (mutated.size() + 1);
      switch (random() % 3) {
        case 0:
          mutated.insert(at, 1, alphabet[random() % alphabet.size()]);
          break;
        case 1:
          if (at < mutated.size()) mutated.erase(at, 1 + random() % 8);
          break;
        default:
          if (at < mutated.size()) mutated[at] = alphabet[random() % alphabet.size()];
      }
    }
    try {
      RtfDocument doc = RtfDocument::Parse(mutated);
      ++parsed;
      RtfDocument again = RtfDocument::Parse(doc.ToRtf());
      ASSERT_EQ(again.Paragraphs(), doc.Paragraphs()) << mutated;
    } catch (const RtfError&) {
    }
  }
  // Requiring more than 100 parsed copies shows the run reached the parser's normal paths and did
  // not only collect errors.
  EXPECT_GT(parsed, 100);  // most small edits leave a readable document
}

}  // namespace
}  // namespace ravovev
