/*
 * Builds the project's tender-text RTF document. Run loads every junction and accumulates the bill
 * totals, then hands them to TenderTextCollector::Collect. Collect looks up a tender-text file for
 * each named row, fills it in with FillTenderText and appends it to one document. While doing so
 * it keeps a running count of wrapped lines (WrappedLineCount over WrapStretch) and appends a
 * page-break marker paragraph whenever PageBreakDue says so. TenderTextFileContent then turns
 * every line holding that marker into the page-break line of the written file.
 */
#include "outputs/tender_texts.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "junction/analysis.h"
#include "outputs/bill_layout.h"
#include "outputs/output_file.h"
#include "outputs/output_path.h"
#include "outputs/project_output_pass.h"
#include "outputs/rtf/rtf_tokens.h"
#include "util/separated_text.h"
#include "util/standard_fonts.h"
#include "util/text_file.h"

namespace ravovev {

namespace {

// The column the collected document is measured in.
constexpr double kColumnWidthPixels = 393.0;
// Font size in pixels; CharWidth scales the font's widths, given per 1000 units, by it, so a
// character of 500 units is 6.5 pixels wide.
constexpr double kFontPixels = 13.0;

// The literal is split so that the hex escape cannot swallow the following 'c', which is itself a
// hex digit.
const char* const kStueck = "St\xFC" "ck";
// Indexed by the language that FillTenderText narrows to 0 (German) or 1 (English); the same index
// selects kSelectedVersion.
const char* const kExampleMarker[] = {"z. B.", "e.g."};
const char* const kSelectedVersion[] = {"Gew\xE4hlte Ausf\xFChrung: ", "Selected version: "};

bool BeginsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

double CharWidth(const StandardFontMetrics& font, unsigned char code) {
  // Tabs are measured as blanks.
  if (code == '\t') code = ' ';
  return StandardCharWidth(font, code) * kFontPixels / 1000.0;
}

// Lines one stretch without line breaks takes when wrapped at blanks; a word wider
// than the column is broken wherever it reaches the edge.
int WrapStretch(std::string_view text, const StandardFontMetrics& font) {
  int lines = 1;
  double used = 0.0;
  const double space = CharWidth(font, ' ');
  std::size_t pos = 0;
  bool first_word = true;
  // Each pass measures one blank-separated word and pos runs one past the blank, so a stretch
  // ending in a blank ends with an empty word; an empty stretch is a single word of width 0 and
  // gives 1 line.
  while (pos <= text.size()) {
    std::size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    double word = 0.0;
    for (std::size_t k = pos; k < end; ++k) word += CharWidth(font, static_cast<unsigned char>(text[k]));
    // The first word needs no leading blank; every later one needs one blank's width before it.
    const double needed = first_word ? word : used + space + word;
    if (needed <= kColumnWidthPixels) {
      used = needed;
    } else if (word <= kColumnWidthPixels) {
      ++lines;
      used = word;
    } else {
      // A word longer than the column: it starts on a line of its own and runs on.
      if (!first_word && used > 0.0) ++lines;
      // Example: a 900 pixel word gives extra = ceil(900 / 393) - 1 = 2 further lines, and 900 -
      // 786 = 114 pixels stay used on its last line for the next word.
      const int extra = static_cast<int>(std::ceil(word / kColumnWidthPixels)) - 1;
      lines += extra;
      used = word - extra * kColumnWidthPixels;
    }
    first_word = false;
    pos = end + 1;
  }
  return lines;
}

// The euro sign as the single code page 1252 byte in which the tender texts are written.
std::string Euro() { return std::string(1, '\x80'); }

}  // namespace

TenderPageSettings ReadTenderPageSettings(const SettingsLocation& settings) {
  TenderPageSettings page;
  const int lines = settings.ReadInt(settings::kPage);
  const int level = settings.ReadInt(settings::kNewPage);
  // Zero or negative values fall back to the setting's default.
  page.lines_per_page = lines > 0 ? lines : settings::kPage.default_int;
  page.new_page_level = level > 0 ? level : settings::kNewPage.default_int;
  return page;
}

bool PageBreakDue(int lines_since_mark, const TenderPageSettings& page) {
  // Guards the modulo against a zero or negative page length. Example with 56 and 44: 50 lines
  // since the mark gives 50 % 56 = 50 > 44, so a break is due; 60 lines gives 4, so none is.
  const int lines_per_page = page.lines_per_page > 0 ? page.lines_per_page : settings::kPage.default_int;
  return page.new_page_level < lines_since_mark % lines_per_page;
}

int WrappedLineCount(std::string_view text) {
  // Looked up once; when no font is found, every stretch counts as a single line.
  static const StandardFontMetrics* font = FindStandardFont(StandardBaseFont("Arial"));
  int lines = 0;
  std::size_t pos = 0;
  for (;;) {
    // Each '\v' ends one stretch; text without one is a single stretch, and empty text counts as 1
    // line.
    std::size_t end = text.find('\v', pos);
    if (end == std::string_view::npos) end = text.size();
    lines += font ? WrapStretch(text.substr(pos, end - pos), *font) : 1;
    if (end == text.size()) break;
    pos = end + 1;
  }
  return lines;
}

std::string TenderLookupName(const std::string& name) {
  // With no '+', find gives npos and substr keeps the whole name before trimming.
  if (!Contains(name, "GKS")) return name;
  return TrimSpaces(name.substr(0, name.find('+')));
}

void FillTenderText(RtfDocument& text, const std::string& dn, const std::string& quantity,
                    const std::string& variant, int language) {
  // Any language other than 0 is treated as English.
  const int lang = language == 0 ? 0 : 1;
  for (int p = 0; p < text.ParagraphCount(); ++p) {
    const std::string current = text.ParagraphText(p);
    // Matching is by prefix only; the paragraph keeps its place, but its whole former text is
    // replaced.
    if (BeginsWith(current, "DN ")) {
      text.ReplaceParagraphText(p, "DN " + dn);
    } else if (BeginsWith(current, kStueck)) {
      text.ReplaceParagraphText(p, std::string(kStueck) + "  " + quantity + "  " + Euro() + "/" + kStueck +
                                       " .........   " + Euro() + "/Pos. ......... ");
    } else if (BeginsWith(current, "Pc ..") || BeginsWith(current, "Pc...")) {
      text.ReplaceParagraphText(p, "Pc " + quantity + "   " + Euro() + "/Pc .........   " + Euro() + "/Item .........");
    }
  }
  if (variant.empty()) return;

  // Paragraphs are upper-cased as well, so the marker matches in any letter case.
  const std::string marker = UpperCase(kExampleMarker[lang]);
  std::vector<int> examples;
  for (int p = 0; p < text.ParagraphCount(); ++p)
    if (Contains(UpperCase(text.ParagraphText(p)), marker)) examples.push_back(p);
  // From the last example upwards, so that an insertion never moves an example still
  // to be handled.
  for (auto it = examples.rbegin(); it != examples.rend(); ++it) {
    int at = -1;
    // at ends as the last empty paragraph between the example and the document's end, not the
    // first one after the example.
    for (int p = *it; p < text.ParagraphCount(); ++p)
      if (text.ParagraphText(p).empty()) at = p;
    if (at < 0) at = text.ParagraphCount() - 1;
    // The variant line goes before that empty paragraph and a new empty one follows it, pushing
    // the found paragraph down by two.
    text.InsertParagraph(at, std::string(kSelectedVersion[lang]) + variant);
    text.InsertParagraph(at + 1, "");
  }
}

RtfDocument TenderTextCollector::Collect(const StringGrid& stgSumSum) const {
  RtfDocument collected;
  int lines = 0;      // lines of the collected document so far
  int page_mark = 0;  // line index of the last page-break marker
  // Every paragraph appended through this lambda also advances the line count, so markers and the
  // blank separators count as lines.
  auto append_paragraph = [&](std::string_view text) {
    collected.AppendParagraph(text);
    lines += WrappedLineCount(text);
  };

  for (int r = 0; r < stgSumSum.RowCount(); ++r) {
    const std::string name = TenderLookupName(stgSumSum.Cell(totals_col::kName, r));
    if (name.empty()) continue;
    // "0" is the selector's value of a part without a variant choice: no variant.
    const std::string variant = PrintedVariant(stgSumSum.Cell(totals_col::kVariant, r));
    const std::optional<std::string> file = catalogue_.TenderTextFile(name, variant, language_);
    // A missing definition is only reported; the row still takes part in the page-break check
    // below before it is skipped.
    if (!file && inform_) inform_("No sales text for " + name);

    // The check runs before each named row's text, so a marker always falls between texts, never
    // inside one.
    if (PageBreakDue(lines - page_mark, page_)) {
      page_mark = lines;
      append_paragraph(kPageBreakMarker);
    }

    // An empty file name from the catalogue also contributes no text.
    if (!file || file->empty()) continue;
    const std::string path = rtf_folder_ + *file;
    RtfDocument text;
    // Existence is checked first so that a missing file gets its own message; parse errors are
    // rethrown with the path and the part's name.
    if (!FileExists(path))
      throw TenderTextError("The tender text file \"" + path + "\" of \"" + name + "\" is missing.");
    try {
      text = RtfDocument::LoadFile(path);
    } catch (const RtfError& e) {
      throw TenderTextError("The tender text file \"" + path + "\" of \"" + name + "\" cannot be read: " + e.what());
    }
    FillTenderText(text, stgSumSum.Cell(totals_col::kDn, r), stgSumSum.Cell(totals_col::kQuantity, r), variant,
                   language_);
    // Each text is framed by one empty paragraph before and one after, and each of them counts as
    // a line.
    append_paragraph("");
    collected.AppendDocument(text);
    // AppendDocument does not count lines, so the appended paragraphs are counted here one by one.
    for (const RtfParagraph& p : text.Paragraphs()) lines += WrappedLineCount(p.Text());
    append_paragraph("");
  }
  return collected;
}

std::string TenderTextFileContent(const RtfDocument& collected) {
  // The text is split after each '\n', which stays with its line; a final line without one is
  // copied as it is.
  const std::string rtf = collected.ToRtf();
  std::string out;
  out.reserve(rtf.size());
  std::size_t pos = 0;
  while (pos < rtf.size()) {
    std::size_t end = rtf.find('\n', pos);
    const std::size_t next = end == std::string::npos ? rtf.size() : end + 1;
    std::string_view line(rtf.data() + pos, next - pos);
    // The whole line is replaced, including anything else on it, and it ends in "\r\n" whatever
    // its former ending was.
    if (Contains(line, kPageBreakMarker)) {
      out += kPageBreakLine;
      out += "\r\n";
    } else {
      out += line;
    }
    pos = next;
  }
  return out;
}

// ---------------------------------------------------------------- the command

void TenderTextOutput::Diagnostic(const std::string& text) { ProjectOutputPass::Diagnostic(planner_, ui_, text); }

std::string TenderTextOutput::Run(const std::string& target) {
  Diagnostic("Start RTF Szerkeszt\xE9s");
  const SettingsLocation& settings = planner_.Settings();
  ProjectOutputPass pass(planner_, ui_);

  std::string path;
  // Totals are cleared first, so each run sums the junctions afresh.
  bill_.ClearTotals();
  Diagnostic("iOld kap \xE9rt\xE9ket");
  const TenderPageSettings page = ReadTenderPageSettings(settings);
  for (int i = 0; i < planner_.Junctions().Count(); ++i) {
    // Elements are cleared before each load, so one junction's parts never enter the next
    // junction's bill.
    planner_.Elements().Clear();
    Diagnostic("OpenPoint" + std::to_string(i));
    pass.Load(i);
    bill_.AnalyseJunction(planner_.Elements());
    bill_.AccumulateTotals();
  }
  TenderTextCollector collector(catalogue_, settings.app_dir + "resources/rtf/", planner_.ActiveLanguage(), page,
                                [this](const std::string& text) { ui_.Inform(text); });
  const RtfDocument collected = collector.Collect(bill_.Totals());
  // The path is chosen and the file written only after collecting succeeded, so a failing
  // tender-text file writes nothing.
  path = target.empty() ? OutputPathBesideProject(planner_.ProjectFileName(), ".rtf", settings.temp_dir) : target;
  WriteOutputFile(path, TenderTextFileContent(collected));
  pass.Finish();
  ui_.OpenDocument(path);
  return path;
}

}  // namespace ravovev
