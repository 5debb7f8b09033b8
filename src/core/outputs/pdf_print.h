#pragma once
// The PDF project print: one page per junction with the project data, the junction's
// name, its picture and its bill of materials (plus continuation pages for long bills),
// then the summary of the whole project. Runs on the Planner: stores the current
// junction, loads every junction in list order under the batch-output flag, and loads
// the junction that was current again at the end — also when the print fails.
#include <functional>
#include <string>
#include <vector>

#include "grid/string_grid.h"
#include "junction/analysis.h"
#include "outputs/junction_picture.h"
#include "pdf/pdf_format.h"
#include "outputs/output_ports.h"

namespace ravovev {

// The bills of materials the print reads: the summary of the loaded junction and the
// project totals.
class ProjectBill {
 public:
  virtual ~ProjectBill() = default;
  // Empties the project totals (stgSumSum).
  virtual void ClearTotals() = 0;
  // Analyses the junction in the element table and returns its summary (stgSum).
  virtual const StringGrid& AnalyseJunction(const ElementTable& table) = 0;
  // Adds the summary of the junction analysed last into the project totals.
  virtual void AccumulateTotals() = 0;
  virtual StringGrid& Totals() = 0;
};

// ProjectBill through the connection analysis. The references must outlive it; the
// catalogue lines and the gasket texts are read at each analysis, so a language switch
// between two prints is seen.
class AnalysisProjectBill : public ProjectBill {
 public:
  AnalysisProjectBill(JunctionAnalysis& tables, StringGrid& stgSumSum, const std::vector<std::string>& catalogue_lines,
                      std::function<GasketTexts()> gaskets)
      : tables_(tables), totals_(stgSumSum), catalogue_lines_(catalogue_lines), gaskets_(std::move(gaskets)) {}
  // The gasket texts kept up to date by their owner.
  AnalysisProjectBill(JunctionAnalysis& tables, StringGrid& stgSumSum, const std::vector<std::string>& catalogue_lines,
                      const GasketTexts& gaskets)
      : AnalysisProjectBill(tables, stgSumSum, catalogue_lines, [&gaskets] { return gaskets; }) {}

  void ClearTotals() override;
  const StringGrid& AnalyseJunction(const ElementTable& table) override;
  void AccumulateTotals() override;
  StringGrid& Totals() override { return totals_; }

 private:
  JunctionAnalysis& tables_;
  StringGrid& totals_;
  const std::vector<std::string>& catalogue_lines_;
  std::function<GasketTexts()> gaskets_;
};

// The three columns of a bill on a page, one line per row.
struct BillColumns {
  std::vector<std::string> quantities;
  std::vector<std::string> names;
  std::vector<std::string> dns;
};

// Rows first .. last of a junction summary. Quantity: "q (elements)", or "q (-)" for a
// row without element list (a gasket). Name: for a long bill (more than 23 rows)
// "name (variant)" when the row has a variant; otherwise "name variant" when the row
// has an element list; else the plain name. Rows past the grid's end are left out.
BillColumns JunctionBillColumns(const StringGrid& stgSum, int first, int last, bool long_bill);
// Rows first .. last of the project totals: quantity, "name (variant)" or the name, DN.
BillColumns TotalsColumns(const StringGrid& stgSumSum, int first, int last);

// The junction rows 1 .. n split over the junction page and its continuation pages:
// rows 1..23 first, then 44 per continuation page. A bill of n <= 23 rows gives one range.
struct RowRange {
  int first = 0;
  int last = -1;  // inclusive; last < first is an empty range
  friend bool operator==(const RowRange&, const RowRange&) = default;
};
std::vector<RowRange> JunctionPageRanges(int n);
// The summary pages for a totals grid of m rows including its heading row: up to 38
// rows give one page of rows 0 .. m-1; longer totals give rows 1..40 on the first page,
// then 42 per further page, with at least a second page (printed even when empty).
std::vector<RowRange> SummaryPageRanges(int m);

// The PDF's file name: the project file with the extension ".pdf". An older file of
// that name is deleted; when an empty file cannot be created there (folder missing or
// not writable, file held open), the name in the temporary directory instead.
std::string PdfOutputPath(const std::string& project_file, const std::string& temp_dir);

// The drawing panel size used when the panel has none (command line, tests).
inline constexpr int kDefaultPictureWidth = 1000;
inline constexpr int kDefaultPictureHeight = 700;

class PdfProjectPrint {
 public:
  // Everything must outlive the print. clock gives the document's dates.
  PdfProjectPrint(OutputProject& planner, OutputUi& ui, JunctionPicture& picture, ProjectBill& bill,
                  std::function<PdfDateTime()> clock = CurrentPdfDateTime)
      : planner_(planner), ui_(ui), picture_(picture), bill_(bill), clock_(std::move(clock)) {}

  // Writes the PDF, opens it through the UI port and returns its path. An error ends
  // the print with its message after the current junction, the batch-output flag and
  // the view are restored; the PDF is then not written (an older one is gone).
  std::string Run();

 private:
  void Diagnostic(const std::string& text);

  OutputProject& planner_;
  OutputUi& ui_;
  JunctionPicture& picture_;
  ProjectBill& bill_;
  std::function<PdfDateTime()> clock_;
};

}  // namespace ravovev
