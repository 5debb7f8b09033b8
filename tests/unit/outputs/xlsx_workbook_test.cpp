/*
 * Tests XlsxWorkbook by building workbooks through its public calls, saving them, and checking the
 * saved file against expectations. The first test has python3 with openpyxl read the saved file
 * back, and compares that report line by line with the sheets, cells and pictures the test put in.
 * Worksheets are numbered from 1 throughout. Other tests check which names, cell positions, texts
 * and pictures the workbook rejects with WorkbookError, how column fitting computes widths, and
 * that a failed Save leaves the target untouched and no temporary file behind.
 */
#include "outputs/workbook/xlsx_workbook.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"
#include "util/text_file.h"

namespace ravovev {
namespace {

// The length is given explicitly because the bytes contain NULs, which would end a plain C-string
// construction early.
const std::string kPng(
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x02\x00\x00"
    "\x00\x7B\x40\xE8\xDD\x00\x00\x00\x0E\x49\x44\x41\x54\x78\x9C\x63\xF8\xCF\x00\x04\x40\x02\x00\x0A\xFE\x01\xFF\x54"
    "\xC6\x43\x83\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82",
    71);

// A small grey JPEG file.
void WriteJpeg(const std::string& path, int width, int height) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  // The standard error manager must be installed before jpeg_create_compress, which reports errors
  // through it.
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  FILE* file = std::fopen(path.c_str(), "wb");
  // In a void helper, a failed ASSERT only returns from this function, so the calling test carries
  // on without the file.
  ASSERT_NE(file, nullptr);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so the colour space and component count have to be set
  // before this call.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  // A single row of 3 bytes per pixel, every byte 128, is written for every scanline, giving a
  // uniform grey image.
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3, 128);
  // next_scanline advances by one per write, so the loop runs exactly image_height times.
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  // Finishing flushes the remaining compressed data to the file; it must come before the destroy
  // call and fclose.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}

// What openpyxl reads from a workbook, one fact per line; false without python/openpyxl.
bool ReadBack(const std::string& path, std::string& report) {
  // Returning false makes the caller skip the test rather than fail it.
  if (!FileExists("/usr/bin/python3")) return false;
  // Titles and values are printed as hex of their cp1252 bytes, so the report can be compared byte
  // for byte with Hex() of the test's own strings. Picture anchors are zero-based in openpyxl,
  // hence the +1.
  const std::string script =
      "import sys\n"
      "try:\n"
      "    import openpyxl\n"
      "except ImportError:\n"
      "    print('NO-OPENPYXL'); sys.exit(0)\n"
      "wb = openpyxl.load_workbook(sys.argv[1])\n"
      "print('active', wb.active.title.encode('cp1252').hex())\n"
      "for ws in wb.worksheets:\n"
      "    print('sheet', ws.title.encode('cp1252').hex())\n"
      "    for row in ws.iter_rows():\n"
      "        for c in row:\n"
      "            if c.value is not None:\n"
      "                print('cell', ws.title.encode('cp1252').hex(), c.row, c.column, type(c.value).__name__,"
      " str(c.value).encode('cp1252').hex())\n"
      "    for img in ws._images:\n"
      "        print('picture', ws.title.encode('cp1252').hex(), img.anchor._from.row + 1, img.anchor._from.col + 1)\n";
  auto dir = test::MakeScratchDir("xlsx_readback");
  std::string script_path = (dir / "read.py").string();
  test::WriteBytes(script_path, script);
  // stderr is merged into the report, so a Python traceback ends up in the compared text and makes
  // the comparison fail visibly.
  FILE* pipe = popen(("/usr/bin/python3 '" + script_path + "' '" + path + "' 2>&1").c_str(), "r");
  if (!pipe) return false;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) report.append(buffer, n);
  pclose(pipe);
  // Only a missing openpyxl counts as unavailable; any other failure still returns true and is
  // caught by the comparison.
  return report.find("NO-OPENPYXL") == std::string::npos;
}

// Produces lowercase hex to match Python's bytes.hex(); for example the byte 0x41 becomes "41".
std::string Hex(const std::string& bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 15]);
  }
  return out;
}

TEST(XlsxWorkbook, WritesSheetsCellsAndPicturesThatASpreadsheetReaderSees) {
  auto dir = test::MakeScratchDir("xlsx");
  const std::string jpeg = (dir / "0.jpg").string();
  const std::string png = (dir / "logo.png").string();
  WriteJpeg(jpeg, 40, 30);
  test::WriteBytes(png, kPng);

  XlsxWorkbook book;
  struct Sheet {
    std::string name;
    std::vector<std::tuple<int, int, std::string>> cells;
    std::vector<std::pair<int, int>> pictures;
  };
  const std::vector<Sheet> sheets = {
      {"Knoten A/1", {}, {}},  // renamed below to a valid name
      {"Schacht S\xFC" "d", {{1, 1, "Projektname:"}, {41, 1, "2 Stk. (1,3) "}, {41, 3, "DN100"}, {6, 2, "100"}},
       {{3, 3}, {8, 1}}},
      {"Zusammenfassung", {{9, 2, "Stk."}, {9, 3, "Stra\xDF" "enkappe \x80"}}, {{3, 4}}},
  };
  for (const Sheet& s : sheets) {
    int index = book.AddWorksheet();
    // A slash is not allowed in a sheet name, so the first sheet is renamed to the same text
    // without it.
    book.RenameWorksheet(index, s.name == "Knoten A/1" ? "Knoten A1" : s.name);
    for (const auto& [row, column, text] : s.cells) book.SetCellText(index, row, column, text);
    // Only the picture at row 8 uses the JPEG; all the others use the small PNG.
    for (const auto& [row, column] : s.pictures) book.InsertPicture(index, row, column, row == 8 ? jpeg : png);
    // Fitting is done once per sheet, after its cells have been written.
    book.FitColumnWidth(index, 1);
  }
  book.SetCellText(2, 2, 2, "gone");
  // Setting empty text removes the cell, so openpyxl must not report any cell at sheet 2, row 2,
  // column 2.
  book.SetCellText(2, 2, 2, "");  // emptied again
  book.SelectWorksheet(1);
  // The picture is still expected after Save, so its data must already be held when InsertPicture
  // returns.
  std::filesystem::remove(jpeg);  // the picture was taken when inserted

  const std::string path = (dir / "project.xlsx").string();
  // Save has to replace this existing file, and must leave no "project.xlsx." temporary next to
  // it.
  test::WriteBytes(path, "old content");
  book.Save(path);
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find("project.xlsx."), std::string::npos) << "temporary left";

  std::string report;
  if (!ReadBack(path, report)) GTEST_SKIP() << "python3 with openpyxl not available";
  // The active sheet is expected to be "Knoten A1", the first sheet, which is the one selected as
  // worksheet 1.
  std::string expected = "active " + Hex("Knoten A1") + "\n";
  for (const Sheet& s : sheets) {
    std::string name = s.name == "Knoten A/1" ? "Knoten A1" : s.name;
    expected += "sheet " + Hex(name) + "\n";
    std::vector<std::tuple<int, int, std::string>> cells = s.cells;
    // openpyxl iterates row by row and column by column, so the expected cells are sorted the same
    // way. Pictures keep their insertion order.
    std::sort(cells.begin(), cells.end());
    for (const auto& [row, column, text] : cells)
      expected += "cell " + Hex(name) + " " + std::to_string(row) + " " + std::to_string(column) + " str " +
                  Hex(text) + "\n";
    for (const auto& [row, column] : s.pictures)
      expected += "picture " + Hex(name) + " " + std::to_string(row) + " " + std::to_string(column) + "\n";
  }
  EXPECT_EQ(report, expected);
}

TEST(XlsxWorkbook, RefusesWhatASpreadsheetWouldRefuse) {
  auto dir = test::MakeScratchDir("xlsx_refuse");
  const std::string not_a_picture = (dir / "x.jpg").string();
  test::WriteBytes(not_a_picture, "GIF89a...");
  XlsxWorkbook book;
  book.AddWorksheet();
  book.AddWorksheet();
  book.RenameWorksheet(1, "Punkt 1");
  struct Case {
    std::string name;
    bool valid;
  };
  const std::vector<Case> names = {
      {"Punkt 2", true},           {"", false},
      {std::string(31, 'x'), true}, {std::string(32, 'x'), false},
      {"a:b", false},              {"a\\b", false},
      {"a/b", false},              {"a?b", false},
      {"a*b", false},              {"[a]", false},
      {"'a", false},               {"a'", false},
      {"PUNKT 1", false},          // same as worksheet 1, whatever the case
      {"Sheet2", true},            // its own name again
      {"Stra\xDF" "e", true},
  };
  for (const Case& c : names) {
    if (c.valid) {
      EXPECT_NO_THROW(book.RenameWorksheet(2, c.name)) << c.name;
      // After each accepted name the sheet is renamed back to "Sheet2", so the next case starts
      // from the same state.
      EXPECT_EQ(book.WorksheetName(2), c.name);
      book.RenameWorksheet(2, "Sheet2");
    } else {
      EXPECT_THROW(book.RenameWorksheet(2, c.name), WorkbookError) << c.name;
      // A rejected rename leaves the old name in place.
      EXPECT_EQ(book.WorksheetName(2), "Sheet2");
    }
  }
  EXPECT_THROW(book.SetCellText(3, 1, 1, "x"), WorkbookError);  // no worksheet 3
  // Valid rows run from 1 to 1048576 and valid columns from 1 to 16384; cell text may be at most
  // 32767 characters.
  EXPECT_THROW(book.SetCellText(1, 0, 1, "x"), WorkbookError);
  EXPECT_THROW(book.SetCellText(1, 1, 16385, "x"), WorkbookError);
  EXPECT_THROW(book.SetCellText(1, 1048577, 1, "x"), WorkbookError);
  EXPECT_THROW(book.SetCellText(1, 1, 1, std::string(32768, 'x')), WorkbookError);
  // The content is checked, not the ".jpg" extension.
  EXPECT_THROW(book.InsertPicture(1, 1, 1, not_a_picture), WorkbookError);
  EXPECT_THROW(book.InsertPicture(1, 1, 1, (dir / "missing.png").string()), WorkbookError);
  EXPECT_THROW(book.SelectWorksheet(0), WorkbookError);
  EXPECT_EQ(book.AddWorksheet(), 3);
  EXPECT_EQ(book.WorksheetName(3), "Sheet3");
}

TEST(XlsxWorkbook, ColumnWidthFollowsTheLongestTextAtTheTimeOfFitting) {
  XlsxWorkbook book;
  book.AddWorksheet();
  book.SetCellText(1, 1, 1, "Projektname:");                      // 12 characters
  book.SetCellText(1, 41, 1, "12 Stk. (1,2,3,4,5,6,7,8,9,10,11,12) ");  // 37 characters
  book.SetCellText(1, 2, 2, "ab");
  book.FitColumnWidth(1, 1);
  book.FitColumnWidth(1, 2);
  book.FitColumnWidth(1, 3);  // empty column: left alone
  // The width is 37 × 1.1 + 1 = 41.7 for the longest text in column 1.
  EXPECT_NEAR(book.ColumnWidth(1, 1), 37 * 1.1 + 1, 1e-9);
  // For "ab" the same formula gives 2 × 1.1 + 1 = 3.2, which is raised to 8.43.
  EXPECT_NEAR(book.ColumnWidth(1, 2), 8.43, 1e-9);  // never below the default width
  EXPECT_EQ(book.ColumnWidth(1, 3), 0.0);
  book.SetCellText(1, 50, 2, std::string(20, 'y'));  // later text does not refit by itself
  EXPECT_NEAR(book.ColumnWidth(1, 2), 8.43, 1e-9);
}

TEST(XlsxWorkbook, AFailedSaveLeavesTheOldFileAndNoTemporary) {
  auto dir = test::MakeScratchDir("xlsx_fail");
  XlsxWorkbook book;
  book.AddWorksheet();
  book.SetCellText(1, 1, 1, "x");
  // A folder where the file should be: the rename fails after the workbook was written.
  const std::string path = (dir / "blocked.xlsx").string();
  // A directory at the target path makes the final rename fail after the temporary file has been
  // written.
  std::filesystem::create_directory(path);
  test::WriteBytes(path + "/keep", "kept");
  EXPECT_THROW(book.Save(path), WorkbookError);
  EXPECT_EQ(test::ReadBytes(path + "/keep"), "kept");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++entries;
  // The only entry left in the directory is the blocking folder itself.
  EXPECT_EQ(entries, 1);  // no temporary left beside it
  EXPECT_THROW(book.Save((dir / "no/such/folder.xlsx").string()), WorkbookError);
}

}  // namespace
}  // namespace ravovev
