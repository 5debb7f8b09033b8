// Written documents opened by independent PDF readers (qpdf, poppler's pdftotext and
// pdfinfo); each test is skipped when its reader is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "pdf/pdf_report.h"
#include "test_pictures.h"
#include "test_support.h"

namespace ravovev {
namespace {

// The shell's command -v exits with 0 only when the tool is found; its output is discarded.
bool ToolPresent(const std::string& tool) {
  return std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) == 0;
}

// Runs a command; its standard output and exit code.
std::string RunCommand(const std::string& command, int& exit_code) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  // When the pipe cannot be opened, the exit code is -1 and the output is empty.
  if (!pipe) {
    exit_code = -1;
    return output;
  }
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  const int status = pclose(pipe);
  // A command ended by a signal rather than a normal exit also reports -1.
  exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

// A two-page document shaped like a project print page and its summary page.
std::string WriteSampleDocument() {
  // The static lambda writes the document once per test run, so all three reader tests open the
  // same file.
  static const std::string path = [] {
    const std::string file = (test::MakeScratchDir("readers") / "Projekt.pdf").string();
    PdfReport report;
    report.BeginDoc();
    report.NewPage();
    // Texts are single bytes such as 0xAE, 0xDF and 0xFC; the pdftotext test expects their UTF-8
    // forms back.
    report.Label({32, 24, 209, 17}, "KEM NURO\xAE plus", "Arial-Bold", 12);
    report.Label({40, 72, 113, 17}, "Projekt:", "Arial", 12);
    report.Label({160, 72, 225, 17}, "Stra\xDF" "e M\xFCnchen", "Arial", 12);
    std::vector<std::uint8_t> samples(40 * 20 * 3);
    // i × 7 wraps within a byte, giving varied samples for the JPEG.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::uint8_t>(i * 7);
    report.Picture({152, 176, 289, 289}, "Bild", test::EncodeJpeg(40, 20, 3, samples));
    PalettePicture logo;
    logo.bitmap = Bitmap::Make(13, 4, 4);
    logo.palette = {0x0000FF, 0xFFFFFF};
    report.Logo({456, 24, 137, 41}, "Logo", logo);
    report.TextBox({48, 504, 65, 329}, {"2 (1, 3)", "1 (-)"}, "Arial", 10, 14);
    report.TextBox({128, 504, 273, 329}, {"St\xFC" "ck (2)", "Schieber"}, "Arial", 10, 14);
    report.NewPage();
    report.Label({40, 160, 297, 17}, "Zusammenfassung aller Knotenpunkte:", "Arial-Bold", 12);
    PalettePicture rgb;
    rgb.bitmap = Bitmap::Make(5, 5, 24);
    report.Logo({456, 40, 129, 41}, "Logo", logo);
    // With false as the last argument, the picture gets its own fresh name instead of sharing one
    // object under the given name.
    report.Logo({0, 0, 5, 5}, "Farbe", rgb, false);
    report.EndDoc(file);
    return file;
  }();
  return path;
}

TEST(PdfReaders, QpdfFindsNoError) {
  if (!ToolPresent("qpdf")) GTEST_SKIP() << "qpdf is not installed";
  int code = 0;
  // The path is quoted for the shell and standard error is merged, so reader messages show on
  // failure.
  const std::string output = RunCommand("qpdf --check '" + WriteSampleDocument() + "' 2>&1", code);
  EXPECT_EQ(code, 0) << output;
  EXPECT_NE(output.find("No syntax or stream encoding errors found"), std::string::npos) << output;
}

TEST(PdfReaders, PdftotextFindsTheText) {
  if (!ToolPresent("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  int code = 0;
  // The dash sends the text to standard output, where RunCommand captures it.
  const std::string text = RunCommand("pdftotext -enc UTF-8 '" + WriteSampleDocument() + "' - 2>&1", code);
  EXPECT_EQ(code, 0) << text;
  for (const char* expected : {"KEM NURO\xC2\xAE plus", "Stra\xC3\x9F" "e M\xC3\xBCnchen", "St\xC3\xBC" "ck (2)",
                               "2 (1, 3)", "Zusammenfassung aller Knotenpunkte:"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST(PdfReaders, PdfinfoShowsVersionPagesAndProducer) {
  if (!ToolPresent("pdfinfo")) GTEST_SKIP() << "pdfinfo is not installed";
  int code = 0;
  const std::string info = RunCommand("pdfinfo '" + WriteSampleDocument() + "' 2>&1", code);
  EXPECT_EQ(code, 0) << info;
  // Each pattern is a regular expression: " +" allows the column padding pdfinfo adds, and the
  // dots are escaped.
  for (const char* expected : {"PDF version: +1\\.2\n", "Pages: +2\n", "Producer: +RavoVEV PDF 1\\.0\n",
                               "Page size: +596 x 842 pts"})
    EXPECT_TRUE(std::regex_search(info, std::regex(expected))) << expected << "\n" << info;
}

}  // namespace
}  // namespace ravovev
