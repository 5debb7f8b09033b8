/*
 * Writes the spreadsheet project print. Run picks the path and asks before replacing an existing
 * file. It then loads each junction through a ProjectOutputPass, draws it into one shared pixel
 * buffer and fills one worksheet per junction with the project data, the JPEG picture and the bill
 * rows. Each junction's bill is added to the bill's totals, and FillSummarySheet writes those
 * totals last. Worksheet names are settled up front by JunctionWorksheetNames. texts_ and footer_
 * are set at the start of Run and read by the fill methods, so those methods only work within Run.
 */
#include "outputs/xlsx_print.h"

#include <algorithm>
#include <cstdio>

#include "grid/grid_operations.h"
#include "junction/analysis.h"
#include "junction/completeness.h"
#include "outputs/bill_layout.h"
#include "outputs/output_path.h"
#include "outputs/project_output_pass.h"
#include "outputs/workbook/xlsx_workbook.h"
#include "util/separated_text.h"
#include "util/text_file.h"

namespace ravovev {

namespace {

// The spreadsheet's limit on a worksheet name. Both the cut of a junction name and the room left
// for a " (n)" suffix are measured against it.
constexpr std::size_t kMaxWorksheetName = 31;

std::string WithoutAny(const std::string& text, const char* characters) {
  std::string result;
  for (char c : text)
    if (!std::char_traits<char>::find(characters, std::char_traits<char>::length(characters), c)) result += c;
  return result;
}

// Both sides go through UpperCase, so "Summary" and "SUMMARY" count as the same name.
bool NameTaken(const std::string& name, const std::vector<std::string>& taken) {
  const std::string upper = UpperCase(name);
  return std::any_of(taken.begin(), taken.end(), [&](const std::string& t) { return UpperCase(t) == upper; });
}

}  // namespace

std::string JunctionWorksheetName(const std::string& junction_name) {
  // The cut comes before the removal, so a 31-character name containing one '/' comes out 30
  // characters long.
  return WithoutAny(junction_name.substr(0, std::min(junction_name.size(), kMaxWorksheetName)), "\\/*?[]");
}

std::vector<std::string> JunctionWorksheetNames(const std::vector<std::string>& junction_names,
                                                const std::vector<std::string>& reserved,
                                                const std::string& fallback_prefix) {
  std::vector<std::string> taken = reserved;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < junction_names.size(); ++i) {
    // ':' is dropped only here, after the 31-character cut, so the base can end up shorter than
    // 31.
    std::string base = WithoutAny(JunctionWorksheetName(junction_names[i]), ":");
    // Apostrophes are trimmed from both ends but kept inside: "'A'B'" becomes "A'B", and a name
    // made only of apostrophes becomes empty.
    const std::size_t first = base.find_first_not_of('\'');
    base = first == std::string::npos ? std::string() : base.substr(first, base.find_last_not_of('\'') - first + 1);
    // The fallback uses the 1-based junction number: prefix "P" for the third junction (i == 2)
    // gives "P 3". It is cut to 31 as well.
    if (base.empty()) base = (fallback_prefix + " " + std::to_string(i + 1)).substr(0, kMaxWorksheetName);
    std::string name = base;
    // Each attempt rebuilds the name from base, not from the previous try. With a 31-character
    // base, " (2)" takes 4 characters, so the base is cut to 27 and the result is 31 characters. A
    // cut name that is still taken moves on to " (3)".
    for (int n = 2; NameTaken(name, taken); ++n) {
      const std::string suffix = " (" + std::to_string(n) + ")";
      name = base.substr(0, kMaxWorksheetName - suffix.size()) + suffix;
    }
    // Every result joins the reserved names, so later junctions are also checked against earlier
    // junctions.
    taken.push_back(name);
    names.push_back(name);
  }
  return names;
}

XlsxPrintTexts XlsxPrintTextsFor(int language) {
  // Only 1 selects English; every other value gets the German texts.
  if (language == 1) return {"Projectname:", "Caption:", "Date:", "Author:", "Point:", " Piece ("};
  return {"Projektname:", "Benennung:", "Datum:", "Autor:", "Punkte:", " Stk. ("};
}

XlsxProjectPrint::XlsxProjectPrint(Planner& planner, UiPort& ui, JunctionPicture& picture, ProjectBill& bill,
                                   WorkbookFactory make_workbook)
    : planner_(planner), ui_(ui), picture_(picture), bill_(bill), make_workbook_(std::move(make_workbook)) {
  // An empty factory is replaced, so make_workbook_ is always callable in Run.
  if (!make_workbook_) make_workbook_ = [] { return std::make_unique<XlsxWorkbook>(); };
}

// Fills rows 1 to 4, labels in column 1 and values in column 2. Both the junction sheets and the
// summary sheet begin with these rows.
void XlsxProjectPrint::WriteProjectData(Workbook& book, int sheet) {
  const ProjectData& data = planner_.Data();
  book.SetCellText(sheet, 1, 1, texts_.project_name_label);
  book.SetCellText(sheet, 1, 2, data.name);
  book.SetCellText(sheet, 2, 1, texts_.caption_label);
  book.SetCellText(sheet, 2, 2, data.designation);
  book.SetCellText(sheet, 3, 1, texts_.date_label);
  book.SetCellText(sheet, 3, 2, data.date);
  book.SetCellText(sheet, 4, 1, texts_.author_label);
  book.SetCellText(sheet, 4, 2, data.author);
}

void XlsxProjectPrint::FillJunctionSheet(Workbook& book, int sheet, int junction, std::string picture_jpeg,
                                         const std::string& logo) {
  WriteProjectData(book, sheet);
  const JunctionEntry& entry = planner_.Junctions().Entry(junction);
  book.SetCellText(sheet, 6, 1, texts_.junction_label);
  book.SetCellText(sheet, 7, 1, planner_.Translate("@Hinweiss"));
  // The logo is inserted only when Run could read the file; on the summary sheet it goes to column
  // 4 instead.
  if (!logo.empty()) book.InsertPictureBytes(sheet, 3, 3, logo);
  std::string title = entry.name;
  // An incomplete junction's title gets the translated marker appended after a blank.
  if (entry.icon == kIncompleteJunction) title += " " + planner_.Translate("@PointnotOKCaption");
  book.SetCellText(sheet, 6, 2, title);

  // The analysis and the accumulation run once per junction, in this order. The totals were
  // cleared at the start of Run, so they collect only this run's junctions.
  const StringGrid& stgSum = bill_.AnalyseJunction(planner_.Elements());
  bill_.AccumulateTotals();
  book.InsertPictureBytes(sheet, 8, 1, std::move(picture_jpeg));
  // The bill names its parts as the PDF does; a row without any part (a junction that
  // starts with a pipe end has one) is left out and the rows below close up.
  const bool long_bill = IsLongBill(stgSum);
  int row = kFirstBillRow;
  // Grid row 0 is never written. The sheet row counts only written rows, starting at kFirstBillRow
  // (41), which leaves rows 8 to 40 below the picture's anchor.
  for (int r = 1; r < stgSum.RowCount(); ++r) {
    if (IsEmptySummaryRow(stgSum, r)) continue;
    // For quantity "2" and elements "3, 5" the German text is "2 Stk. (3, 5) ".
    book.SetCellText(sheet, row, 1,
                     stgSum.Cell(summary_col::kQuantity, r) + texts_.piece_in_bill +
                         stgSum.Cell(summary_col::kElements, r) + ") ");
    const bool variant = !PrintedVariant(stgSum.Cell(summary_col::kVariant, r)).empty();
    book.SetWrappedCellText(sheet, row, 2,
                            variant ? JunctionBillName(stgSum, r, long_bill) : stgSum.Cell(summary_col::kName, r));
    book.SetCellText(sheet, row, 3, "DN" + stgSum.Cell(summary_col::kDn, r));
    ++row;
  }
  // Columns 1 to 6 are fitted, although this sheet writes text only to columns 1 to 3 and pictures
  // to columns 1 and 3.
  for (int column = 1; column <= 6; ++column) book.FitColumnWidth(sheet, column);
  book.SetPageSetup(sheet, {true, 0, 0, footer_});
}

void XlsxProjectPrint::FillSummarySheet(Workbook& book, int sheet, const std::string& logo) {
  StringGrid& totals = bill_.Totals();
  // The totals grid is passed through FitColumns before its cells are read.
  FitColumns(totals, 0);
  WriteProjectData(book, sheet);
  if (!logo.empty()) book.InsertPictureBytes(sheet, 3, 4, logo);
  book.SetCellText(sheet, 6, 1, planner_.Translate("@Summary"));
  const std::string piece = planner_.Translate("@Stuck");
  for (int r = 1; r < totals.RowCount(); ++r) {
    const std::string& quantity = totals.Cell(totals_col::kQuantity, r);
    if (quantity.empty()) continue;  // the row stays empty; later rows keep their places
    // Grid row r always lands on sheet row 8 + r: row 1 on row 9 (kFirstSummaryRow), row 5 on row
    // 13, even when rows in between were skipped.
    const int row = kFirstSummaryRow - 1 + r;
    book.SetCellText(sheet, row, 1, quantity);
    book.SetCellText(sheet, row, 2, piece);
    book.SetWrappedCellText(sheet, row, 3,
                            NameWithVariant(totals.Cell(totals_col::kName, r), totals.Cell(totals_col::kVariant, r)));
    book.SetCellText(sheet, row, 4, "DN" + totals.Cell(totals_col::kDn, r));
  }
  for (int column = 1; column <= 4; ++column) book.FitColumnWidth(sheet, column);
  // The summary may run to several pages, each headed by the project data and title.
  book.SetPageSetup(sheet, {false, 1, kFirstSummaryRow - 1, footer_});
}

std::string XlsxProjectPrint::Run(const std::string& target, bool ask_before_replacing) {
  const SettingsLocation& settings = planner_.Settings();
  // The labels and the footer follow the active language and must be set before any sheet is
  // filled.
  texts_ = XlsxPrintTextsFor(planner_.ActiveLanguage());
  footer_ = WorkbookFooter(planner_.Data().name, planner_.ActiveLanguage() == 1 ? "Page &P of &N" : "Seite &P von &N");
  std::string logo;
  // A logo that cannot be read leaves logo empty, and the fill methods then insert no logo.
  if (!ReadFileBytes(settings.app_dir + "resources/jpg/logo.jpg", logo)) logo.clear();

  // The workbook is the user's to edit: one already there is replaced only when they
  // agree.
  const std::string path =
      target.empty() ? OutputPathBesideProject(planner_.ProjectFileName(), ".xlsx", settings.temp_dir) : target;
  // Declining returns before the ProjectOutputPass exists, so the project is not touched at all.
  if (ask_before_replacing && FileExists(path) &&
      ui_.Ask(path + " " + planner_.Translate("@ReplaceExisting"), AnswerButtons::YesNo) != Answer::Yes)
    return {};

  ProjectOutputPass pass(planner_, ui_, PassRestore::ZoomBeforeBatchEnds);

  // On an error the pass puts the project back as it was.
  const int count = planner_.Junctions().Count();
  {
    // Clearing first keeps totals from an earlier run out of this summary.
    bill_.ClearTotals();
    std::unique_ptr<Workbook> book = make_workbook_();
    const std::string summary_name = planner_.Translate("@Summary");
    std::vector<std::string> junction_names;
    for (const JunctionEntry& entry : planner_.Junctions().Entries()) junction_names.push_back(entry.name);
    // Reserving the summary name keeps every junction worksheet from taking it, whatever its case.
    const std::vector<std::string> sheet_names =
        JunctionWorksheetNames(junction_names, {summary_name}, planner_.Translate("@Punkt"));

    // One pixel buffer for every junction; each picture goes to its sheet as JPEG bytes.
    RgbPicture drawing = RgbPicture::Sized(kPictureWidth, kPictureHeight);
    // Each junction overwrites the shared drawing, so its JPEG is encoded before the next junction
    // is loaded.
    for (int i = 0; i < count; ++i) {
      planner_.Elements().Clear();
      pass.Load(i);
      picture_.FitForPicture();
      picture_.DrawInto(drawing, kPictureLineWidth);

      const int sheet = book->AddWorksheet();
      // sheet_names is indexed by junction, in the same order as the Entries read above.
      book->RenameWorksheet(sheet, sheet_names[static_cast<std::size_t>(i)]);
      FillJunctionSheet(*book, sheet, i, EncodeJpeg(drawing, kJpegQuality), logo);
    }
    // The summary is added after every junction, so the totals are complete by then.
    const int summary = book->AddWorksheet();
    book->RenameWorksheet(summary, summary_name);
    FillSummarySheet(*book, summary, logo);
    // The new workbook's own worksheets that no junction took stay as they come.
    for (int sheet = summary; sheet < kNewWorkbookSheets; ++sheet) book->AddWorksheet();
    book->SelectWorksheet(1);
    // The workbook is saved and destroyed inside this block, before the pass is finished.
    book->Save(path);
  }
  // Finish, OpenDocument and the returned path are reached only when nothing above threw.
  pass.Finish();
  ui_.OpenDocument(path);
  return path;
}

}  // namespace ravovev
