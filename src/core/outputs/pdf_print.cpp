#include "outputs/pdf_print.h"

#include <algorithm>
#include <optional>

#include "catalogue/jpeg_picture_loader.h"
#include "grid/grid_operations.h"
#include "i18n/language_table.h"
#include "junction/completeness.h"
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
  ravovev::AnalyseJunction(table, catalogue_lines_, gaskets_ ? gaskets_() : GasketTexts{}, tables_);
  return tables_.stgSum;
}

void AnalysisProjectBill::AccumulateTotals() { AccumulateProjectTotals(tables_.stgSum, totals_); }

// ---------------------------------------------------------------- columns

namespace {

std::string QuantityText(const std::string& quantity, const std::string& elements) {
  return elements.empty() ? quantity + " (-)" : quantity + " (" + elements + ")";
}

std::string NameWithVariant(const std::string& name, const std::string& variant) {
  return variant.empty() ? name : name + " (" + variant + ")";
}

}  // namespace

BillColumns JunctionBillColumns(const StringGrid& stgSum, int first, int last, bool long_bill) {
  BillColumns columns;
  last = std::min(last, stgSum.RowCount() - 1);
  for (int r = std::max(first, 0); r <= last; ++r) {
    const std::string& elements = stgSum.Cell(summary_col::kElements, r);
    const std::string& name = stgSum.Cell(summary_col::kName, r);
    const std::string& variant = stgSum.Cell(summary_col::kVariant, r);
    columns.quantities.push_back(QuantityText(stgSum.Cell(summary_col::kQuantity, r), elements));
    if (long_bill)
      columns.names.push_back(NameWithVariant(name, variant));
    else
      columns.names.push_back(elements.empty() ? name : name + " " + variant);
    columns.dns.push_back(stgSum.Cell(summary_col::kDn, r));
  }
  return columns;
}

BillColumns TotalsColumns(const StringGrid& stgSumSum, int first, int last) {
  BillColumns columns;
  last = std::min(last, stgSumSum.RowCount() - 1);
  for (int r = std::max(first, 0); r <= last; ++r) {
    columns.quantities.push_back(stgSumSum.Cell(totals_col::kQuantity, r));
    columns.names.push_back(
        NameWithVariant(stgSumSum.Cell(totals_col::kName, r), stgSumSum.Cell(totals_col::kVariant, r)));
    columns.dns.push_back(stgSumSum.Cell(totals_col::kDn, r));
  }
  return columns;
}

// A bill never loses rows: what does not fit the fixed pages goes on further pages of
// the same kind, where a fixed page count would cut it off at the box's capacity.
std::vector<RowRange> JunctionPageRanges(int n) {
  if (n <= kJunctionPageLines) return {{1, n}};
  std::vector<RowRange> ranges{{1, kJunctionPageLines}};
  for (int first = kJunctionPageLines + 1; first <= n; first += kContinuationPageLines)
    ranges.push_back({first, std::min(n, first + kContinuationPageLines - 1)});
  return ranges;
}

std::vector<RowRange> SummaryPageRanges(int m) {
  if (m <= 39) return {{0, m - 1}};
  std::vector<RowRange> ranges{{1, std::min(40, m - 1)}};
  int first = 41;
  do {
    ranges.push_back({first, std::min(m - 1, first + kSummaryPageLines - 1)});
    first += kSummaryPageLines;
  } while (first <= m - 1);
  return ranges;
}

// ---------------------------------------------------------------- file name

std::string PdfOutputPath(const std::string& project_file, const std::string& temp_dir) {
  return OutputPathBesideProject(project_file, ".pdf", temp_dir);
}

// ---------------------------------------------------------------- the print

namespace {

void FillColumns(PageLayout& page, const char* quantity, const char* names, const char* dns,
                 BillColumns columns) {
  page.Item(quantity).lines = std::move(columns.quantities);
  page.Item(names).lines = std::move(columns.names);
  page.Item(dns).lines = std::move(columns.dns);
}

std::optional<PalettePicture> LoadLogo(const std::string& program_dir) {
  std::string bytes;
  if (!ReadFileBytes(program_dir + "resources/jpg/logo.jpg", bytes)) return std::nullopt;
  try {
    return PalettePicture{DecodeJpeg(bytes), {}};
  } catch (const PictureLoadError&) {
    return std::nullopt;  // the pages are complete without the maker's logo
  }
}

}  // namespace

void PdfProjectPrint::Diagnostic(const std::string& text) { ProjectOutputPass::Diagnostic(planner_, ui_, text); }

std::string PdfProjectPrint::Run() {
  Diagnostic("Start PDF");
  const SettingsLocation& settings = planner_.Settings();
  // Everything the print reads from the program folder is read before anything changes.
  const std::vector<std::string> words = LoadLanguageTable(LanguageTablePath(settings.app_dir, "frmPDF"));
  const std::optional<PalettePicture> logo = LoadLogo(settings.app_dir);

  ProjectOutputPass pass(planner_, ui_);

  std::string path;
  bill_.ClearTotals();
  Diagnostic("iOld kap \xE9rt\xE9ket");
  path = PdfOutputPath(planner_.ProjectFileName(), settings.temp_dir);
  Diagnostic("Delete old pdf");

  PdfReport report(clock_);
  report.BeginDoc();
  int width = planner_.SurfaceWidth();
  int height = planner_.SurfaceHeight();
  if (width <= 0 || height <= 0) {
    width = kDefaultPictureWidth;
    height = kDefaultPictureHeight;
  }
  const int language = settings.ReadInt(settings::kLang);
  const int line_width = settings.ReadInt(settings::kPrintLineWidth);

  for (int i = 0; i < planner_.JunctionCount(); ++i) {
    planner_.Elements().Clear();
    Diagnostic("OpenPoint" + std::to_string(i));
    pass.Load(i);
    picture_.FitForPicture();

    PdfPrintLayout layout(words);
    layout.SetLanguage(language);
    layout.SetProjectData(planner_.Data());
    PageLayout& page = layout.JunctionPage();
    PageLayout& continuation = layout.ContinuationPage();
    page.Item(PdfPrintLayout::kPicture).box = PictureBox(width, height);

    std::string title = planner_.JunctionName(i);
    if (planner_.JunctionIcon(i) == kIncompleteJunction) title += " " + planner_.Translate("@PointnotOKCaption");
    page.Item(PdfPrintLayout::kJunctionTitle).text = title;
    continuation.Item(PdfPrintLayout::kContinuationTitle).text = title;

    const RgbPicture drawing = picture_.Draw(width, height, line_width);
    const std::string jpeg_path = settings.temp_dir + std::to_string(i) + ".jpg";
    SaveJpeg(drawing, jpeg_path);
    std::string jpeg;
    if (!ReadFileBytes(jpeg_path, jpeg)) throw JpegError("Cannot open file \"" + jpeg_path + "\".");

    const StringGrid& stgSum = bill_.AnalyseJunction(planner_.Elements());
    bill_.AccumulateTotals();

    const int n = stgSum.RowCount() - 1;
    const bool long_bill = n > kJunctionPageLines;
    const std::vector<RowRange> ranges = JunctionPageRanges(n);
    for (std::size_t p = 0; p < ranges.size(); ++p) {
      BillColumns columns = JunctionBillColumns(stgSum, ranges[p].first, ranges[p].last, long_bill);
      if (p == 0) {
        FillColumns(page, PdfPrintLayout::kQuantity1, PdfPrintLayout::kNames1, PdfPrintLayout::kDns1,
                    std::move(columns));
        PrintLayoutPage(report, page, jpeg, logo ? &*logo : nullptr);
      } else {
        FillColumns(continuation, PdfPrintLayout::kQuantity2, PdfPrintLayout::kNames2, PdfPrintLayout::kDns2,
                    std::move(columns));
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
  for (const RowRange& range : SummaryPageRanges(totals.RowCount())) {
    FillColumns(summary, PdfPrintLayout::kQuantity3, PdfPrintLayout::kNames3, PdfPrintLayout::kDns3,
                TotalsColumns(totals, range.first, range.last));
    PrintLayoutPage(report, summary, {}, logo ? &*logo : nullptr);
  }

  report.EndDoc(path);
  Diagnostic("Pdf k\xE9sz");
  pass.Finish();
  if (FileExists(path)) ui_.OpenDocument(path);
  planner_.ZoomAllView();
  return path;
}

}  // namespace ravovev
