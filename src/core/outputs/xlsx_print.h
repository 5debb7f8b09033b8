#pragma once
// The spreadsheet project print: a workbook with one worksheet per junction (project
// data, the junction's name, the logo, a picture of the junction and its bill of
// materials from row 41) and a summary worksheet with the bill of the whole project
// (from row 9). It is written as an .xlsx file beside the project file and opened with
// the desktop's spreadsheet application.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/string_grid.h"
#include "outputs/junction_picture.h"
#include "outputs/pdf_print.h"
#include "outputs/workbook/workbook.h"
#include "shell/planner.h"
#include "shell/ui_port.h"

namespace ravovev {

// The worksheet name of a junction as a spreadsheet application derives it: the name
// cut to its first 31 characters, then without any "\", "/", "*", "?", "[" and "]".
std::string JunctionWorksheetName(const std::string& junction_name);

// The names of the junction worksheets, in junction order: each derived as above, then
// made acceptable to a spreadsheet, so that no worksheet is refused and the workbook is
// always complete: a ':' is dropped, apostrophes at either end are dropped, a name left
// empty becomes `fallback_prefix` + " " + the junction's number (1-based), and a name
// that equals (regardless of case) an earlier one or one of `reserved` gets " (2)",
// " (3)", ... appended, shortened so that the whole stays within 31 characters.
std::vector<std::string> JunctionWorksheetNames(const std::vector<std::string>& junction_names,
                                                const std::vector<std::string>& reserved,
                                                const std::string& fallback_prefix);

// The first column's cell texts of a junction worksheet and the bill's quantity text.
struct XlsxPrintTexts {
  std::string project_name_label;  // (1, 1)
  std::string caption_label;       // (2, 1)
  std::string date_label;          // (3, 1)
  std::string author_label;        // (4, 1)
  std::string junction_label;      // (6, 1)
  std::string piece_in_bill;       // between quantity and element list: " Stk. ("
};
// language: 0 German, 1 English.
XlsxPrintTexts XlsxPrintTextsFor(int language);

class XlsxProjectPrint {
 public:
  // The pictures are drawn at the size the drawing panel has while the main window is
  // 800 x 800 pixels (the selection panel on the left and the lists below take the
  // rest), with a fixed line width.
  static constexpr int kPictureWidth = 600;
  static constexpr int kPictureHeight = 460;
  static constexpr int kPictureLineWidth = 2;
  // A new workbook brings three worksheets; those beyond the junctions and the summary
  // stay empty.
  static constexpr int kNewWorkbookSheets = 3;
  static constexpr int kFirstBillRow = 41;
  static constexpr int kFirstSummaryRow = 9;

  using WorkbookFactory = std::function<std::unique_ptr<Workbook>()>;

  // Everything must outlive the print. make_workbook gives the empty workbook to fill
  // (default: an .xlsx file).
  XlsxProjectPrint(Planner& planner, UiPort& ui, JunctionPicture& picture, ProjectBill& bill,
                   WorkbookFactory make_workbook = {});

  // Writes the workbook to target (empty: beside the project, or in the temporary
  // directory when it cannot go there), opens it through the UI port and returns its
  // path. A workbook already at that path may hold the user's edits: with
  // ask_before_replacing the UI port is asked first, and when the answer is not Yes
  // nothing is done and the result is empty. The junction that was current is loaded
  // again at the end, also when the print fails; an error (a picture or the file that
  // cannot be written) is then raised with its message and an older workbook stays as
  // it was. The pictures go into the workbook from memory; no picture file is written.
  std::string Run(const std::string& target = {}, bool ask_before_replacing = true);

 private:
  void FillJunctionSheet(Workbook& book, int sheet, int junction, std::string picture_jpeg, const std::string& logo);
  void FillSummarySheet(Workbook& book, int sheet, const std::string& logo);
  void WriteProjectData(Workbook& book, int sheet);

  Planner& planner_;
  UiPort& ui_;
  JunctionPicture& picture_;
  ProjectBill& bill_;
  WorkbookFactory make_workbook_;
  XlsxPrintTexts texts_;
  std::string footer_;
};

}  // namespace ravovev
