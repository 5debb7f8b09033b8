#include "outputs/workbook/xlsx_workbook.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "util/codepage.h"
#include "util/directories.h"
#include "util/separated_text.h"
#include "util/text_file.h"

namespace ravovev {

namespace {

constexpr std::size_t kMaxSheetName = 31;
constexpr double kMinimumColumnWidth = 8.43;  // the default width of a spreadsheet column

bool IsJpeg(const std::string& b) {
  return b.size() > 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
         static_cast<unsigned char>(b[2]) == 0xFF;
}

bool IsPng(const std::string& b) { return b.size() > 8 && b.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0; }

// Frees the library's workbook unless it was closed.
class LibraryWorkbook {
 public:
  explicit LibraryWorkbook(const std::string& file) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    workbook_ = workbook_new_opt(file.c_str(), &options);
  }
  ~LibraryWorkbook() {
    if (workbook_) lxw_workbook_free(workbook_);
  }
  LibraryWorkbook(const LibraryWorkbook&) = delete;
  LibraryWorkbook& operator=(const LibraryWorkbook&) = delete;

  lxw_workbook* get() const { return workbook_; }
  lxw_error Close() {
    lxw_error error = workbook_close(workbook_);
    workbook_ = nullptr;
    return error;
  }

 private:
  lxw_workbook* workbook_ = nullptr;
};

void Check(lxw_error error, const std::string& what) {
  if (error != LXW_NO_ERROR) throw WorkbookError(what + ": " + lxw_strerror(error));
}

}  // namespace

std::string WorksheetNameProblem(const std::string& name) {
  if (name.empty()) return "the name is empty";
  if (name.size() > kMaxSheetName) return "the name is longer than 31 characters";
  if (name.find_first_of(":\\/?*[]") != std::string::npos) return "the name contains one of : \\ / ? * [ ]";
  if (name.front() == '\'' || name.back() == '\'') return "the name starts or ends with an apostrophe";
  return "";
}

XlsxWorkbook::Sheet& XlsxWorkbook::At(int sheet) {
  return const_cast<Sheet&>(static_cast<const XlsxWorkbook*>(this)->At(sheet));
}

const XlsxWorkbook::Sheet& XlsxWorkbook::At(int sheet) const {
  if (sheet < 1 || sheet > WorksheetCount()) throw WorkbookError("There is no worksheet " + std::to_string(sheet));
  return sheets_[static_cast<std::size_t>(sheet - 1)];
}

void XlsxWorkbook::CheckCell(int row, int column) {
  if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
    throw WorkbookError("Cell (" + std::to_string(row) + ", " + std::to_string(column) + ") is outside the worksheet");
}

int XlsxWorkbook::AddWorksheet() {
  Sheet sheet;
  for (int n = WorksheetCount() + 1;; ++n) {
    sheet.name = "Sheet" + std::to_string(n);
    std::string upper = UpperCase(sheet.name);
    if (std::none_of(sheets_.begin(), sheets_.end(), [&](const Sheet& s) { return UpperCase(s.name) == upper; }))
      break;
  }
  sheets_.push_back(std::move(sheet));
  return WorksheetCount();
}

void XlsxWorkbook::RenameWorksheet(int sheet, const std::string& name) {
  Sheet& target = At(sheet);
  std::string problem = WorksheetNameProblem(name);
  std::string upper = UpperCase(name);
  for (const Sheet& other : sheets_)
    if (&other != &target && UpperCase(other.name) == upper) problem = "another worksheet has this name";
  if (!problem.empty()) throw WorkbookError("Cannot name a worksheet '" + name + "': " + problem);
  target.name = name;
}

void XlsxWorkbook::SetCellText(int sheet, int row, int column, const std::string& text) {
  Sheet& target = At(sheet);
  CheckCell(row, column);
  if (text.size() > kMaxCellText) throw WorkbookError("Text too long for a cell (more than 32767 characters)");
  if (text.empty())
    target.cells.erase({row, column});
  else
    target.cells[{row, column}] = text;
}

void XlsxWorkbook::InsertPicture(int sheet, int row, int column, const std::string& picture_path) {
  Sheet& target = At(sheet);
  CheckCell(row, column);
  std::string bytes;
  if (!ReadFileBytes(picture_path, bytes)) throw WorkbookError("Cannot read picture " + picture_path);
  if (!IsJpeg(bytes) && !IsPng(bytes)) throw WorkbookError("Not a JPEG or PNG picture: " + picture_path);
  target.pictures.push_back({row, column, std::move(bytes)});
}

void XlsxWorkbook::FitColumnWidth(int sheet, int column) {
  Sheet& target = At(sheet);
  CheckCell(1, column);
  std::size_t widest = 0;
  for (const auto& [cell, text] : target.cells)
    if (cell.second == column) widest = std::max(widest, text.size());
  if (widest == 0) return;
  // About one unit per character plus a little margin, as the spreadsheet's own fit does.
  target.widths[column] = std::max(kMinimumColumnWidth, static_cast<double>(widest) * 1.1 + 1.0);
}

double XlsxWorkbook::ColumnWidth(int sheet, int column) const {
  const Sheet& target = At(sheet);
  auto it = target.widths.find(column);
  return it == target.widths.end() ? 0.0 : it->second;
}

void XlsxWorkbook::SelectWorksheet(int sheet) {
  At(sheet);
  selected_ = sheet;
}

void XlsxWorkbook::WriteFile(const std::string& file) const {
  LibraryWorkbook workbook(file);
  if (!workbook.get()) throw WorkbookError("Cannot create workbook " + file);
  int index = 0;
  for (const Sheet& sheet : sheets_) {
    ++index;
    lxw_worksheet* ws = workbook_add_worksheet(workbook.get(), Cp1252ToUtf8(sheet.name).c_str());
    if (!ws) throw WorkbookError("Cannot add worksheet '" + sheet.name + "'");
    for (const auto& [cell, text] : sheet.cells)
      Check(worksheet_write_string(ws, static_cast<lxw_row_t>(cell.first - 1), static_cast<lxw_col_t>(cell.second - 1),
                                   Cp1252ToUtf8(text).c_str(), nullptr),
            "Cannot write a cell of worksheet '" + sheet.name + "'");
    for (const Picture& picture : sheet.pictures)
      Check(worksheet_insert_image_buffer(ws, static_cast<lxw_row_t>(picture.row - 1),
                                          static_cast<lxw_col_t>(picture.column - 1),
                                          reinterpret_cast<const unsigned char*>(picture.bytes.data()),
                                          picture.bytes.size()),
            "Cannot place a picture on worksheet '" + sheet.name + "'");
    for (const auto& [column, width] : sheet.widths)
      Check(worksheet_set_column(ws, static_cast<lxw_col_t>(column - 1), static_cast<lxw_col_t>(column - 1), width,
                                 nullptr),
            "Cannot set a column width of worksheet '" + sheet.name + "'");
    if (index == selected_) worksheet_activate(ws);
  }
  Check(workbook.Close(), "Cannot write workbook " + file);
}

void XlsxWorkbook::Save(const std::string& path) {
  // The file is written beside the target and renamed over it only when complete.
  std::string pattern = path + ".XXXXXX";
  int fd = mkstemp(pattern.data());
  if (fd < 0) throw WorkbookError("Cannot write " + path);
  // mkstemp makes the file private; the workbook gets the usual permissions.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, static_cast<mode_t>(0666) & ~mask);
  close(fd);
  const std::string temporary = pattern;
  try {
    WriteFile(temporary);
    int sync_fd = open(temporary.c_str(), O_RDONLY);
    if (sync_fd >= 0) {
      fsync(sync_fd);
      close(sync_fd);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) throw WorkbookError("Cannot write " + path);
  } catch (...) {
    std::remove(temporary.c_str());
    throw;
  }
}

}  // namespace ravovev
