/*
 * Implements the workbook as a model held in memory and written out in one go with libxlsxwriter.
 * Each worksheet keeps its cell texts keyed by (row, column), the set of wrapped cells, fitted
 * column widths, pictures and an optional page setup. The setters validate at once and raise
 * WorkbookError, while FitColumnWidth and RowHeight derive sizes from the stored text. Save has
 * WriteFile write everything into a temporary file beside the target and then commits it.
 * WriteFile hands the library column widths and page setup first, then rows in ascending order,
 * then pictures, as its constant-memory mode requires. Worksheets, rows and columns count from 1
 * here and from 0 in the library.
 */
#include "outputs/workbook/xlsx_workbook.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "outputs/output_file.h"
#include "util/codepage.h"
#include "util/directories.h"
#include "util/separated_text.h"
#include "util/text_file.h"

namespace ravovev {

namespace {

// Longest worksheet name a spreadsheet accepts, checked by WorksheetNameProblem.
constexpr std::size_t kMaxSheetName = 31;
constexpr double kMinimumColumnWidth = 8.43;  // the default width of a spreadsheet column

// A JPEG starts with the bytes FF D8 FF; shorter input is rejected before any byte is read.
bool IsJpeg(const std::string& b) {
  return b.size() > 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
         static_cast<unsigned char>(b[2]) == 0xFF;
}

// Compares the eight-byte PNG signature.
bool IsPng(const std::string& b) { return b.size() > 8 && b.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0; }

// Reading through unsigned char keeps each value in 0..255, so the shifts below never sign-extend.
int Byte(const std::string& b, std::size_t k) { return static_cast<unsigned char>(b[k]); }

// Width and height in pixels from a PNG header or a JPEG frame header; 0 x 0 when they
// cannot be found.
std::pair<int, int> PictureSize(const std::string& b) {
  // In a PNG the width and height are big-endian 32-bit values at offsets 16 and 20, inside the
  // IHDR chunk that must come first.
  if (IsPng(b) && b.size() >= 24)
    return {(Byte(b, 16) << 24) | (Byte(b, 17) << 16) | (Byte(b, 18) << 8) | Byte(b, 19),
            (Byte(b, 20) << 24) | (Byte(b, 21) << 16) | (Byte(b, 22) << 8) | Byte(b, 23)};
  // JPEG segments are walked from offset 2, just after the start marker; each holds FF, a marker
  // byte and a big-endian length that counts its own two bytes.
  std::size_t k = 2;
  // k + 9 < size keeps every byte read below, up to k + 8, inside the data.
  while (k + 9 < b.size()) {
    // A byte other than FF where a marker must stand ends the search with 0 x 0.
    if (Byte(b, k) != 0xFF) return {0, 0};
    const int marker = Byte(b, k + 1);
    const std::size_t length = static_cast<std::size_t>((Byte(b, k + 2) << 8) | Byte(b, k + 3));
    // Start-of-frame markers are C0 to CF without C4, C8 and CC. Their header holds the precision
    // at k + 4, then the height and the width, and the width is returned first.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
      return {(Byte(b, k + 7) << 8) | Byte(b, k + 8), (Byte(b, k + 5) << 8) | Byte(b, k + 6)};
    // Skips the marker bytes plus the segment length to reach the next marker.
    k += 2 + length;
  }
  return {0, 0};
}

// Pixels of a column of the given width in character units, as a spreadsheet with its
// default font shows it.
double ColumnPixels(double width) { return width < 1 ? width * 12 : static_cast<int>(width * 7 + 5); }

// Default row height in points; a row taller than one line gets a multiple of it.
constexpr double kDefaultRowPoints = 15;
// Same margin on all four sides of the printed page.
constexpr double kMarginInches = 0.6;

// Lines a text takes wrapped at blanks in a column of `width` character units.
int WrappedLines(const std::string& text, double width) {
  // Inverts FitColumnWidth's width = characters * 1.1 + 1 and allows at least 1 character. The
  // default width 8.43 gives (7.43) / 1.1 = 6.75, so 6 characters per line.
  const std::size_t per_line = static_cast<std::size_t>(std::max(1.0, (width - 1.0) / 1.1));
  int lines = 1;
  std::size_t used = 0;
  std::size_t pos = 0;
  // Empty text never enters the loop and counts as 1 line.
  while (pos < text.size()) {
    std::size_t end = text.find(' ', pos);
    if (end == std::string::npos) end = text.size();
    std::size_t word = end - pos;
    const std::size_t needed = used == 0 ? word : used + 1 + word;
    if (needed <= per_line) {
      used = needed;
    } else {
      // Example with 6 per line: after "ab" (used 2), a 14-character word adds a line, then two
      // more as it is cut to 8 and then 2 characters, which stay used.
      if (used > 0) ++lines;
      while (word > per_line) {
        ++lines;
        word -= per_line;
      }
      used = word;
    }
    pos = end + 1;
  }
  return lines;
}

// The project name and other texts in a header or footer: "&" stands for itself as "&&".
std::string FooterText(const std::string& text) {
  std::string out;
  // Doubling the ampersand keeps text such as "A&B" from being read as a header/footer code.
  for (char c : text) out += c == '&' ? std::string("&&") : std::string(1, c);
  return out;
}

// Frees the library's workbook unless it was closed.
class LibraryWorkbook {
 public:
  // RAII wrapper: the library workbook is freed on every exception path unless Close already
  // handed it back.
  explicit LibraryWorkbook(const std::string& file) {
    lxw_workbook_options options{};
    // Rows are handed over in order, so the library need not hold the sheets' cells.
    options.constant_memory = LXW_TRUE;
    // May give null, which WriteFile checks before any use.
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
    // workbook_close writes and releases the workbook, so the pointer is cleared to keep the
    // destructor from freeing it again.
    workbook_ = nullptr;
    return error;
  }

 private:
  lxw_workbook* workbook_ = nullptr;
};

// Turns a library error code into a WorkbookError that carries the library's own description.
void Check(lxw_error error, const std::string& what) {
  if (error != LXW_NO_ERROR) throw WorkbookError(what + ": " + lxw_strerror(error));
}

}  // namespace

// Returns the first problem found, in this order; front() and back() are reached only after the
// empty check.
std::string WorksheetNameProblem(const std::string& name) {
  if (name.empty()) return "the name is empty";
  if (name.size() > kMaxSheetName) return "the name is longer than 31 characters";
  if (name.find_first_of(":\\/?*[]") != std::string::npos) return "the name contains one of : \\ / ? * [ ]";
  if (name.front() == '\'' || name.back() == '\'') return "the name starts or ends with an apostrophe";
  return "";
}

// The non-const overload reuses the const one, so the bounds check lives in one place.
XlsxWorkbook::Sheet& XlsxWorkbook::At(int sheet) {
  return const_cast<Sheet&>(static_cast<const XlsxWorkbook*>(this)->At(sheet));
}

const XlsxWorkbook::Sheet& XlsxWorkbook::At(int sheet) const {
  // Valid indices run from 1 to the sheet count; sheet n is stored at n - 1.
  if (sheet < 1 || sheet > WorksheetCount()) throw WorkbookError("There is no worksheet " + std::to_string(sheet));
  return sheets_[static_cast<std::size_t>(sheet - 1)];
}

// Rows and columns count from 1 and are bounded by the spreadsheet limits in kMaxRows and
// kMaxColumns.
void XlsxWorkbook::CheckCell(int row, int column) {
  if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
    throw WorkbookError("Cell (" + std::to_string(row) + ", " + std::to_string(column) + ") is outside the worksheet");
}

int XlsxWorkbook::AddWorksheet() {
  Sheet sheet;
  // Starts at count + 1 and climbs past names already taken in any letter case: with one sheet
  // renamed "SHEET2", the new sheet becomes "Sheet3".
  for (int n = WorksheetCount() + 1;; ++n) {
    sheet.name = "Sheet" + std::to_string(n);
    std::string upper = UpperCase(sheet.name);
    if (std::none_of(sheets_.begin(), sheets_.end(), [&](const Sheet& s) { return UpperCase(s.name) == upper; }))
      break;
  }
  sheets_.push_back(std::move(sheet));
  // The new sheet is the last one, so its 1-based index equals the new count.
  return WorksheetCount();
}

void XlsxWorkbook::RenameWorksheet(int sheet, const std::string& name) {
  Sheet& target = At(sheet);
  std::string problem = WorksheetNameProblem(name);
  std::string upper = UpperCase(name);
  // Names are compared in upper case, and the sheet itself is skipped so it can keep its own name;
  // a duplicate's message replaces any earlier problem.
  for (const Sheet& other : sheets_)
    if (&other != &target && UpperCase(other.name) == upper) problem = "another worksheet has this name";
  if (!problem.empty()) throw WorkbookError("Cannot name a worksheet '" + name + "': " + problem);
  target.name = name;
}

void XlsxWorkbook::SetCellText(int sheet, int row, int column, const std::string& text) {
  Sheet& target = At(sheet);
  CheckCell(row, column);
  if (text.size() > kMaxCellText) throw WorkbookError("Text too long for a cell (more than 32767 characters)");
  // Clearing the wrap mark first means plain text written over a wrapped cell stops wrapping.
  target.wrapped.erase({row, column});
  // An empty text removes the cell, so it neither reaches the file nor counts towards widths or
  // the extent.
  if (text.empty())
    target.cells.erase({row, column});
  else
    target.cells[{row, column}] = text;
}

void XlsxWorkbook::SetWrappedCellText(int sheet, int row, int column, const std::string& text) {
  SetCellText(sheet, row, column, text);
  // An empty text removes the cell, so nothing is marked for it.
  if (!text.empty()) At(sheet).wrapped.insert({row, column});
}

void XlsxWorkbook::SetPageSetup(int sheet, const PageSetup& setup) {
  Sheet& target = At(sheet);
  // 0 to 0 means no repeated rows; a reversed range or one past the sheet is refused now rather
  // than when writing.
  if (setup.repeat_first < 0 || setup.repeat_last < setup.repeat_first || setup.repeat_last > kMaxRows)
    throw WorkbookError("Rows " + std::to_string(setup.repeat_first) + " to " + std::to_string(setup.repeat_last) +
                        " cannot repeat on every page");
  target.has_page_setup = true;
  target.page_setup = setup;
}

double XlsxWorkbook::RowHeight(const Sheet& sheet, int row) {
  int lines = 0;
  // The set is ordered by (row, column), so lower_bound at column 0 reaches the row's first
  // wrapped cell and the loop stops at the next row.
  for (auto it = sheet.wrapped.lower_bound({row, 0}); it != sheet.wrapped.end() && it->first == row; ++it) {
    auto width = sheet.widths.find(it->second);
    const auto text = sheet.cells.find(*it);
    if (text == sheet.cells.end()) continue;
    // The tallest wrapped cell of the row decides; columns never fitted use the default width.
    lines = std::max(lines, WrappedLines(text->second, width == sheet.widths.end() ? kMinimumColumnWidth : width->second));
  }
  // Single-line rows return 0 so they keep the default height; 3 lines give 45 points.
  return lines > 1 ? lines * kDefaultRowPoints : 0;
}

std::pair<int, int> XlsxWorkbook::ContentExtent(const Sheet& sheet) {
  // The extent is never smaller than cell (1, 1), even for an empty sheet.
  int last_row = 1;
  int last_column = 1;
  for (const auto& [cell, text] : sheet.cells) {
    last_row = std::max(last_row, cell.first);
    last_column = std::max(last_column, cell.second);
  }
  auto column_pixels = [&](int column) {
    auto width = sheet.widths.find(column);
    return ColumnPixels(width == sheet.widths.end() ? kMinimumColumnWidth : width->second);
  };
  auto row_pixels = [&](int row) {
    const double points = RowHeight(sheet, row);
    // Points are converted to pixels at 4 / 3, so a default 15 point row is 20 pixels.
    return (points > 0 ? points : kDefaultRowPoints) * 4 / 3;
  };
  for (const Picture& picture : sheet.pictures) {
    const auto [width, height] = PictureSize(picture.bytes);
    int column = picture.column;
    // A picture extends the extent by the cells it covers from its anchor. A 200 pixel wide
    // picture in column 2, with default 64 pixel columns, covers columns 2 to 5; a picture of
    // unknown size (0 x 0) covers only its own cell.
    for (double x = column_pixels(column); x < width; x += column_pixels(column)) ++column;
    int row = picture.row;
    for (double y = row_pixels(row); y < height; y += row_pixels(row)) ++row;
    last_row = std::max(last_row, row);
    last_column = std::max(last_column, column);
  }
  return {last_row, last_column};
}

void XlsxWorkbook::InsertPictureBytes(int sheet, int row, int column, std::string bytes) {
  Sheet& target = At(sheet);
  CheckCell(row, column);
  // The type is checked at insertion, so an unusable picture fails at this call and not at Save.
  if (!IsJpeg(bytes) && !IsPng(bytes)) throw WorkbookError("Not a JPEG or PNG picture");
  target.pictures.push_back({row, column, std::move(bytes)});
}

// Uses the texts present at this call; texts written later do not widen the column.
void XlsxWorkbook::FitColumnWidth(int sheet, int column) {
  Sheet& target = At(sheet);
  CheckCell(1, column);
  std::size_t widest = 0;
  bool wraps = false;
  for (const auto& [cell, text] : target.cells)
    if (cell.second == column) {
      // Width is measured in bytes, one per code page 1252 character.
      widest = std::max(widest, text.size());
      wraps = wraps || target.wrapped.count(cell) > 0;
    }
  // A column without text keeps whatever width it already has.
  if (widest == 0) return;
  // About one unit per character plus a little margin, as the spreadsheet's own fit does;
  // wrapped text keeps its column within a page's width and takes more lines instead.
  double width = std::max(kMinimumColumnWidth, static_cast<double>(widest) * 1.1 + 1.0);
  // A column holding any wrapped cell is capped at kWrappedColumnWidth, so RowHeight then grows
  // its rows instead.
  if (wraps) width = std::min(width, kWrappedColumnWidth);
  target.widths[column] = width;
}

double XlsxWorkbook::ColumnWidth(int sheet, int column) const {
  const Sheet& target = At(sheet);
  auto it = target.widths.find(column);
  // 0 means the column was never fitted and keeps the spreadsheet's default.
  return it == target.widths.end() ? 0.0 : it->second;
}

void XlsxWorkbook::SelectWorksheet(int sheet) {
  // Called only for its range check, so an invalid index throws before selected_ changes.
  At(sheet);
  selected_ = sheet;
}

void XlsxWorkbook::WriteFile(const std::string& file) const {
  LibraryWorkbook workbook(file);
  if (!workbook.get()) throw WorkbookError("Cannot create workbook " + file);
  // One format shared by every wrapped cell: wrapping text, aligned to the cell's top.
  lxw_format* wrap = workbook_add_format(workbook.get());
  format_set_text_wrap(wrap);
  format_set_align(wrap, LXW_ALIGN_VERTICAL_TOP);
  // Counts from 1, to compare with the 1-based selected_.
  int index = 0;
  for (const Sheet& sheet : sheets_) {
    ++index;
    // The library takes UTF-8, so names and texts are converted from code page 1252.
    lxw_worksheet* ws = workbook_add_worksheet(workbook.get(), Cp1252ToUtf8(sheet.name).c_str());
    if (!ws) throw WorkbookError("Cannot add worksheet '" + sheet.name + "'");
    // Column widths and page setup first, then the rows in order, each row's height
    // before its cells: the library writes a row out as soon as a later one begins.
    for (const auto& [column, width] : sheet.widths)
      Check(worksheet_set_column(ws, static_cast<lxw_col_t>(column - 1), static_cast<lxw_col_t>(column - 1), width,
                                 nullptr),
            "Cannot set a column width of worksheet '" + sheet.name + "'");
    if (sheet.has_page_setup) WritePageSetup(ws, sheet);
    // Row 0 never occurs, so the first cell always triggers the height check for its row. Every
    // wrapped cell has text, so each row that needs a height has a cell here.
    int current_row = 0;
    for (const auto& [cell, text] : sheet.cells) {
      if (cell.first != current_row) {
        current_row = cell.first;
        const double height = RowHeight(sheet, current_row);
        if (height > 0)
          Check(worksheet_set_row(ws, static_cast<lxw_row_t>(current_row - 1), height, nullptr),
                "Cannot set a row height of worksheet '" + sheet.name + "'");
      }
      // Converts the 1-based coordinates to the library's 0-based ones.
      Check(worksheet_write_string(ws, static_cast<lxw_row_t>(cell.first - 1), static_cast<lxw_col_t>(cell.second - 1),
                                   Cp1252ToUtf8(text).c_str(), sheet.wrapped.count(cell) ? wrap : nullptr),
            "Cannot write a cell of worksheet '" + sheet.name + "'");
    }
    for (const Picture& picture : sheet.pictures)
      Check(worksheet_insert_image_buffer(ws, static_cast<lxw_row_t>(picture.row - 1),
                                          static_cast<lxw_col_t>(picture.column - 1),
                                          reinterpret_cast<const unsigned char*>(picture.bytes.data()),
                                          picture.bytes.size()),
            "Cannot place a picture on worksheet '" + sheet.name + "'");
    // Only the sheet whose index matches selected_ is activated.
    if (index == selected_) worksheet_activate(ws);
  }
  // Writing happens at close, so errors from writing the file appear here.
  Check(workbook.Close(), "Cannot write workbook " + file);
}

void XlsxWorkbook::WritePageSetup(lxw_worksheet* ws, const Sheet& sheet) {
  const PageSetup& setup = sheet.page_setup;
  const std::string what = "Cannot set up the pages of worksheet '" + sheet.name + "'";
  worksheet_set_paper(ws, 9);  // A4
  worksheet_set_portrait(ws);
  worksheet_set_margins(ws, kMarginInches, kMarginInches, kMarginInches, kMarginInches);
  // The print area runs from A1 to the last cell holding text or covered by a picture.
  const auto [last_row, last_column] = ContentExtent(sheet);
  Check(worksheet_print_area(ws, 0, 0, static_cast<lxw_row_t>(last_row - 1), static_cast<lxw_col_t>(last_column - 1)),
        what);
  // One page wide; a height of 0 lets the library use as many pages as the content needs.
  worksheet_fit_to_pages(ws, 1, setup.one_page_tall ? 1 : 0);
  // Rows repeat only when a range was set; SetPageSetup has already checked its bounds.
  if (setup.repeat_first > 0)
    Check(worksheet_repeat_rows(ws, static_cast<lxw_row_t>(setup.repeat_first - 1),
                                static_cast<lxw_row_t>(setup.repeat_last - 1)),
          what);
  if (!setup.footer.empty()) Check(worksheet_set_footer(ws, Cp1252ToUtf8(setup.footer).c_str()), what);
}

std::string WorkbookFooter(const std::string& project_name, const std::string& page_of_pages) {
  // The footer holds at most 255 characters; the project name gives way.
  const std::string rest = "&C&A&R" + page_of_pages;
  std::string name = FooterText(project_name);
  // Room left for the name after rest and the two characters of "&L". For example, a 13-character
  // page_of_pages makes rest 19 long, which leaves 255 - 19 - 2 = 234.
  const std::size_t room = 255 - rest.size() - 2;
  if (name.size() > room) {
    name.resize(room);
    while (!name.empty() && name.back() == '&') name.pop_back();  // never half of "&&"
  }
  return "&L" + name + rest;
}

void XlsxWorkbook::Save(const std::string& path) {
  // The file is written beside the target and renamed over it only when complete and
  // on disk.
  try {
    // OutputFileError from creating or committing the temporary file becomes a WorkbookError; a
    // WorkbookError raised by WriteFile passes through unchanged.
    AtomicOutputFile file(path);
    WriteFile(file.TemporaryPath());
    file.CommitWrittenByName();
  } catch (const OutputFileError& e) {
    throw WorkbookError(e.what());
  }
}

}  // namespace ravovev
