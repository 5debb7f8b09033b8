#pragma once
// The workbook as an .xlsx file. The writer library produces the whole file at once,
// so the workbook is kept in memory and written out in Save.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "outputs/workbook/workbook.h"

namespace ravovev {

class XlsxWorkbook : public Workbook {
 public:
  static constexpr int kMaxRows = 1048576;
  static constexpr int kMaxColumns = 16384;
  static constexpr std::size_t kMaxCellText = 32767;

  int AddWorksheet() override;
  void RenameWorksheet(int sheet, const std::string& name) override;
  void SetCellText(int sheet, int row, int column, const std::string& text) override;
  void InsertPicture(int sheet, int row, int column, const std::string& picture_path) override;
  void FitColumnWidth(int sheet, int column) override;
  void SelectWorksheet(int sheet) override;
  void Save(const std::string& path) override;

  int WorksheetCount() const { return static_cast<int>(sheets_.size()); }
  const std::string& WorksheetName(int sheet) const { return At(sheet).name; }
  // Width in character units set by FitColumnWidth; 0 when never fitted.
  double ColumnWidth(int sheet, int column) const;

 private:
  struct Picture {
    int row;
    int column;
    std::string bytes;
  };
  struct Sheet {
    std::string name;
    std::map<std::pair<int, int>, std::string> cells;  // (row, column) -> text
    std::vector<Picture> pictures;
    std::map<int, double> widths;
  };

  Sheet& At(int sheet);
  const Sheet& At(int sheet) const;
  static void CheckCell(int row, int column);
  void WriteFile(const std::string& file) const;

  std::vector<Sheet> sheets_;
  int selected_ = 1;
};

}  // namespace ravovev
