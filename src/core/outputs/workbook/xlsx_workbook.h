#pragma once
// The workbook as an .xlsx file. The writer library produces the whole file at once,
// so the workbook's texts are kept and written out in Save, row by row in the library's
// constant-memory mode.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "outputs/workbook/workbook.h"

struct lxw_worksheet;

namespace ravovev {

// A footer: the project name on the left, the sheet name in the middle and
// page_of_pages ("Seite &P von &N") on the right, within the 255 characters a footer
// holds.
std::string WorkbookFooter(const std::string& project_name, const std::string& page_of_pages);

class XlsxWorkbook : public Workbook {
 public:
  static constexpr int kMaxRows = 1048576;
  static constexpr int kMaxColumns = 16384;
  static constexpr std::size_t kMaxCellText = 32767;

  int AddWorksheet() override;
  void RenameWorksheet(int sheet, const std::string& name) override;
  void SetCellText(int sheet, int row, int column, const std::string& text) override;
  void SetWrappedCellText(int sheet, int row, int column, const std::string& text) override;
  void InsertPictureBytes(int sheet, int row, int column, std::string bytes) override;
  void SetPageSetup(int sheet, const PageSetup& setup) override;
  void FitColumnWidth(int sheet, int column) override;
  void SelectWorksheet(int sheet) override;
  void Save(const std::string& path) override;

  int WorksheetCount() const { return static_cast<int>(sheets_.size()); }
  const std::string& WorksheetName(int sheet) const { return At(sheet).name; }
  // Width in character units set by FitColumnWidth; 0 when never fitted.
  double ColumnWidth(int sheet, int column) const;
  // A column holding wrapped text is fitted no wider than this.
  static constexpr double kWrappedColumnWidth = 60;

 private:
  struct Picture {
    int row;
    int column;
    std::string bytes;
  };
  struct Sheet {
    std::string name;
    std::map<std::pair<int, int>, std::string> cells;  // (row, column) -> text
    std::set<std::pair<int, int>> wrapped;              // cells whose text wraps
    std::vector<Picture> pictures;
    std::map<int, double> widths;
    bool has_page_setup = false;
    PageSetup page_setup;
  };
  // Rows the sheet's content reaches down to and columns it reaches across, pictures
  // included (their pixel size over the column widths and the default row height).
  static std::pair<int, int> ContentExtent(const Sheet& sheet);
  static double RowHeight(const Sheet& sheet, int row);

  Sheet& At(int sheet);
  const Sheet& At(int sheet) const;
  static void CheckCell(int row, int column);
  void WriteFile(const std::string& file) const;
  static void WritePageSetup(lxw_worksheet* ws, const Sheet& sheet);

  std::vector<Sheet> sheets_;
  int selected_ = 1;
};

}  // namespace ravovev
