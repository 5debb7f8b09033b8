/*
 * Produces the PDF project print. Run reads the translation table and the logo, then opens an
 * AtomicOutputFile. Junction by junction, through a ProjectOutputPass, it loads the junction,
 * draws and JPEG-encodes its picture, analyses its bill into the project totals and prints the
 * junction page plus any continuation pages. The summary pages of the totals follow, and only then
 * is the report finished and the file committed. AnalysisProjectBill forwards to the connection
 * analysis, and the page helpers split bills into the line counts of each page shape.
 */
#include "outputs/pdf_print.h"

#include <algorithm>
#include <optional>

#include "catalogue/jpeg_picture_loader.h"
#include "grid/grid_operations.h"
#include "i18n/language_table.h"
#include "junction/completeness.h"
#include "outputs/output_file.h"
#include "outputs/output_path.h"
#include "outputs/pdf_print_layout.h"
#include "outputs/project_output_pass.h"
#include "pdf/pdf_report.h"
#include "util/directories.h"
#include "util/text_file.h"

namespace ravovev {

// ---------------------------------------------------------------- bill

void AnalysisProjectBill::ClearTotals() { ClearGrid(totals_); }

const StringGrid& AnalysisProjectBill::AnalyseJunction(const ElementTable& table) {
  // An empty gasket function analyses with default GasketTexts.
  ravovev::AnalyseJunction(table, catalogue_lines_, gaskets_ ? gaskets_() : GasketTexts{}, tables_);
  return tables_.stgSum;
}

void AnalysisProjectBill::AccumulateTotals() { AccumulateProjectTotals(tables_.stgSum, totals_); }

// ---------------------------------------------------------------- pages

namespace {

constexpr double kBillFontSize = 10;

}  // namespace

std::vector<BillColumns> JunctionBillPages(const StringGrid& stgSum) {
  // IsLongBill chooses the name format before the rows are split; the first page uses the
  // junction-page shape and every further page the continuation shape.
  return LayOutBillPages(JunctionBillRows(stgSum, IsLongBill(stgSum)), {kJunctionPageLines, kJunctionNameWidth},
                         {kContinuationPageLines, kContinuationNameWidth}, kBillFontSize);
}

std::vector<BillColumns> SummaryBillPages(const StringGrid& stgSumSum) {
  const std::vector<BillRow> rows = TotalsRows(stgSumSum);
  const BillPageShape single{38, kSummaryNameWidth};
  std::vector<BillColumns> pages = LayOutBillPages(rows, single, single, kBillFontSize);
  // Rows that fit 38 lines print on one page; only when they do not are they laid out again with
  // the 40/42 shapes.
  if (pages.size() == 1) return pages;
  pages = LayOutBillPages(rows, {40, kSummaryNameWidth}, {kSummaryPageLines, kSummaryNameWidth}, kBillFontSize);
  // Example: 39 one-line rows overflow the single page but fit the 40-line first page, so an empty
  // second page is appended.
  if (pages.size() < 2) pages.emplace_back();
  return pages;
}

PdfReportInfo PrintDocumentInfo(const ProjectData& data) {
  PdfReportInfo info;
  info.title = data.name;
  info.author = data.author;
  info.subject = data.designation;
  info.creator = "RavoVEV";
  return info;
}

// ---------------------------------------------------------------- file name

std::string PdfOutputPath(const std::string& project_file, const std::string& temp_dir) {
  return OutputPathBesideProject(project_file, ".pdf", temp_dir);
}

// ---------------------------------------------------------------- the print

namespace {

void FillColumns(PageLayout& page, const char* quantity, const char* names, const char* dns,
                 BillColumns columns) {
  for (const char* item : {quantity, names, dns}) page.Item(item).keep_leading_lines = true;
  // Each call reuses the page's items, so the moved-in lines replace those of the page printed
  // before.
  page.Item(quantity).lines = std::move(columns.quantities);
  page.Item(names).lines = std::move(columns.names);
  page.Item(dns).lines = std::move(columns.dns);
}

std::optional<PalettePicture> LoadLogo(const std::string& program_dir) {
  std::string bytes;
  // A missing logo file, like an undecodable one, yields no logo, and the pages print without it.
  if (!ReadFileBytes(program_dir + "resources/jpg/logo.jpg", bytes)) return std::nullopt;
  try {
    return PalettePicture{DecodeJpeg(bytes), {}};
  } catch (const PictureLoadError&) {
    return std::nullopt;  // the pages are complete without the maker's logo
  }
}

}  // namespace

void PdfProjectPrint::Diagnostic(const std::string& text) { ProjectOutputPass::Diagnostic(planner_, ui_, text); }

std::string PdfProjectPrint::Run(const std::string& target) {
  Diagnostic("Start PDF");
  const SettingsLocation& settings = planner_.Settings();
  // Everything the print reads from the program folder is read before anything changes.
  const std::vector<std::string> words = LoadLanguageTable(LanguageTablePath(settings.app_dir, "frmPDF"));
  const std::optional<PalettePicture> logo = LoadLogo(settings.app_dir);

  ProjectOutputPass pass(planner_, ui_);

  // Cleared before the loop, since AccumulateTotals only adds; without this, totals of an earlier
  // print would remain.
  bill_.ClearTotals();
  Diagnostic("iOld kap \xE9rt\xE9ket");
  const std::string path = target.empty() ? PdfOutputPath(planner_.ProjectFileName(), settings.temp_dir) : target;
  // The pages go into a temporary file beside the target as they are made; an older
  // PDF stays until the new one is complete.
  AtomicOutputFile file(path);
  Diagnostic("Delete old pdf");

  PdfReport report(clock_);
  report.BeginDoc(PrintDocumentInfo(planner_.Data()), &file);
  int width = planner_.Panel().SurfaceWidth();
  int height = planner_.Panel().SurfaceHeight();
  // A panel without a size falls back to 1000 x 700, which keeps PictureBox from dividing by a
  // zero height.
  if (width <= 0 || height <= 0) {
    width = kDefaultPictureWidth;
    height = kDefaultPictureHeight;
  }
  const int language = settings.ReadInt(settings::kLang);
  const int line_width = settings.ReadInt(settings::kPrintLineWidth);
  const JunctionList& junctions = planner_.Junctions();
  RgbPicture drawing = RgbPicture::Sized(width, height);  // one buffer for every junction

  for (int i = 0; i < junctions.Count(); ++i) {
    planner_.Elements().Clear();
    Diagnostic("OpenPoint" + std::to_string(i));
    pass.Load(i);
    picture_.FitForPicture();

    // A fresh layout per junction starts from the language's captions and empty columns, so
    // nothing of the previous junction carries over.
    PdfPrintLayout layout(words);
    layout.SetLanguage(language);
    layout.SetProjectData(planner_.Data());
    PageLayout& page = layout.JunctionPage();
    PageLayout& continuation = layout.ContinuationPage();
    page.Item(PdfPrintLayout::kPicture).box = PictureBox(width, height);

    const JunctionEntry& entry = junctions.Entry(i);
    std::string title = entry.name;
    // A junction whose list icon marks it incomplete gets the translated notice appended to its
    // title on both page kinds.
    if (entry.icon == kIncompleteJunction) title += " " + planner_.Translate("@PointnotOKCaption");
    page.Item(PdfPrintLayout::kJunctionTitle).text = title;
    continuation.Item(PdfPrintLayout::kContinuationTitle).text = title;

    // The picture goes from the pixel buffer straight into the page as JPEG bytes.
    picture_.DrawInto(drawing, line_width);
    // Encoded once; the string is moved into the first page, and continuation pages get none, so
    // the picture appears only on the junction page.
    std::string jpeg = EncodeJpeg(drawing, kJpegQuality);

    const StringGrid& stgSum = bill_.AnalyseJunction(planner_.Elements());
    // Must follow AnalyseJunction, because it adds the summary analysed last.
    bill_.AccumulateTotals();

    std::vector<BillColumns> pages = JunctionBillPages(stgSum);
    for (std::size_t p = 0; p < pages.size(); ++p) {
      if (p == 0) {
        FillColumns(page, PdfPrintLayout::kQuantity1, PdfPrintLayout::kNames1, PdfPrintLayout::kDns1,
                    std::move(pages[p]));
        PrintLayoutPage(report, page, std::move(jpeg), logo ? &*logo : nullptr);
      } else {
        FillColumns(continuation, PdfPrintLayout::kQuantity2, PdfPrintLayout::kNames2, PdfPrintLayout::kDns2,
                    std::move(pages[p]));
        PrintLayoutPage(report, continuation, {}, logo ? &*logo : nullptr);
      }
    }
  }

  StringGrid& totals = bill_.Totals();
  FitColumns(totals, 0);
  PdfPrintLayout layout(words);
  layout.SetLanguage(language);
  layout.SetProjectData(planner_.Data());
  PageLayout& summary = layout.SummaryPage();
  // One summary layout serves every summary page; each pass replaces the column lines, while
  // headers and project data stay.
  for (BillColumns& columns : SummaryBillPages(totals)) {
    FillColumns(summary, PdfPrintLayout::kQuantity3, PdfPrintLayout::kNames3, PdfPrintLayout::kDns3,
                std::move(columns));
    PrintLayoutPage(report, summary, {}, logo ? &*logo : nullptr);
  }

  // The report is finished before Commit, so the rename only publishes a complete PDF; an
  // exception anywhere earlier leaves the temporary for the file's destructor to remove.
  report.Finish();
  file.Commit();
  Diagnostic("Pdf k\xE9sz");
  pass.Finish();
  if (FileExists(path)) ui_.OpenDocument(path);
  planner_.View().ZoomAll();
  return path;
}

}  // namespace ravovev
