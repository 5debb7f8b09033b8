#pragma once
// The spreadsheet the project print fills: worksheets of text cells with pictures
// placed at their top-left cells. Worksheets, rows and columns count from 1; all text
// is code page 1252. Implementations raise WorkbookError for anything a spreadsheet
// application would refuse (a bad worksheet name, a cell outside the sheet, a file
// that is no picture), at the call that asks for it.
#include <stdexcept>
#include <string>

#include "util/text_file.h"

namespace ravovev {

class WorkbookError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Workbook {
 public:
  virtual ~Workbook() = default;

  // Appends a worksheet with a default name ("Sheet1", "Sheet2", ...); returns its index.
  virtual int AddWorksheet() = 0;
  virtual void RenameWorksheet(int sheet, const std::string& name) = 0;
  // An empty text empties the cell.
  virtual void SetCellText(int sheet, int row, int column, const std::string& text) = 0;
  // Cell text that wraps within the column's width; the row grows to show every line.
  virtual void SetWrappedCellText(int sheet, int row, int column, const std::string& text) = 0;
  // A JPEG or PNG picture given as its bytes.
  virtual void InsertPictureBytes(int sheet, int row, int column, std::string bytes) = 0;
  // A JPEG or PNG file; its content is taken at once, so the file may go afterwards.
  void InsertPicture(int sheet, int row, int column, const std::string& picture_path) {
    std::string bytes;
    if (!ReadFileBytes(picture_path, bytes)) throw WorkbookError("Cannot read picture " + picture_path);
    InsertPictureBytes(sheet, row, column, std::move(bytes));
  }
  // How the worksheet prints: always A4 portrait with margins, its content (cells and
  // pictures) as print area, one page wide; `one_page_tall` fits it on one page,
  // otherwise it runs to several pages and rows repeat_first .. repeat_last (0: none)
  // head each of them; the footer in the spreadsheet's header/footer codes.
  struct PageSetup {
    bool one_page_tall = true;
    int repeat_first = 0;
    int repeat_last = 0;
    std::string footer;
  };
  virtual void SetPageSetup(int sheet, const PageSetup& setup) = 0;
  // Sets the column as wide as the texts it holds at this moment; an empty column stays.
  virtual void FitColumnWidth(int sheet, int column) = 0;
  // The worksheet shown when the workbook is opened.
  virtual void SelectWorksheet(int sheet) = 0;
  // Writes the workbook; an existing file at path is replaced only by a complete one.
  virtual void Save(const std::string& path) = 0;
};

// Empty when name is a valid worksheet name, otherwise why not: empty, longer than 31
// characters, holding one of : \ / ? * [ ], or starting or ending with an apostrophe.
std::string WorksheetNameProblem(const std::string& name);

}  // namespace ravovev
