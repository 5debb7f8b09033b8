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
#include "outputs/bill_layout.h"
#include "outputs/junction_picture.h"
#include "pdf/pdf_format.h"
#include "pdf/pdf_report.h"
#include "shell/planner.h"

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

// The junction bill on pages: the junction page (23 lines, name column 273 points),
// then continuation pages (44 lines, 281 points). A bill of more than 23 parts names
// each part "name (variant)", a shorter one "name variant".
std::vector<BillColumns> JunctionBillPages(const StringGrid& stgSum);
// The project totals on summary pages: one page when they take up to 38 lines;
// otherwise 40 lines on the first page and 42 on each further one, with at least a
// second page (printed even when nothing is left for it).
std::vector<BillColumns> SummaryBillPages(const StringGrid& stgSumSum);

// The document information of the print: the project name as title, the author and
// the designation of the project data as author and subject, the program as creator.
PdfReportInfo PrintDocumentInfo(const ProjectData& data);

// The PDF's file name: the project file with the extension ".pdf"; the name in the
// temporary directory when it cannot be put there (see OutputPathBesideProject).
std::string PdfOutputPath(const std::string& project_file, const std::string& temp_dir);

// The drawing panel size used when the panel has none (command line, tests).
inline constexpr int kDefaultPictureWidth = 1000;
inline constexpr int kDefaultPictureHeight = 700;

class PdfProjectPrint {
 public:
  // Everything must outlive the print. clock gives the document's dates.
  PdfProjectPrint(Planner& planner, UiPort& ui, JunctionPicture& picture, ProjectBill& bill,
                  std::function<PdfDateTime()> clock = CurrentPdfDateTime)
      : planner_(planner), ui_(ui), picture_(picture), bill_(bill), clock_(std::move(clock)) {}

  // Writes the PDF to target (empty: beside the project, see PdfOutputPath), opens it
  // through the UI port and returns its path. The pages are written into a temporary
  // file as they are made, which replaces the target only once it is complete. An error
  // ends the print with its message after the current junction, the batch-output flag
  // and the view are restored; an older file at the target is then left as it was.
  std::string Run(const std::string& target = {});

 private:
  void Diagnostic(const std::string& text);

  Planner& planner_;
  UiPort& ui_;
  JunctionPicture& picture_;
  ProjectBill& bill_;
  std::function<PdfDateTime()> clock_;
};

}  // namespace ravovev
