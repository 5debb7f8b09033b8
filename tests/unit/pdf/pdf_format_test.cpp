/*
 * Checks the text the PDF writer uses for numbers and dates. FormatPdfNumber must round to cents,
 * drop trailing zeros and drop the minus sign on zero, whatever the C and C++ global locales say.
 * PdfDateText must write D: followed by fourteen zero-padded digits.
 */
#include "pdf/pdf_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <locale>

namespace ravovev {
namespace {

// The -0.005 and -2.005 cases expect a half cent to round upward, which is toward zero for
// negatives, while 0.125 rounds up to 0.13; NaN writes 0.
TEST(FormatPdfNumber, RoundsToCentsAndWritesTheShortestForm) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {596, "596"},       {12.5, "12.5"},     {0.85, "0.85"},     {761.5, "761.5"},   {8.5, "8.5"},
      {0.125, "0.13"},    {0.124, "0.12"},    {1.999, "2"},       {0, "0"},           {-0.0, "0"},
      {-0.004, "0"},      {-0.005, "0"},      {-1.5, "-1.5"},     {-1.234, "-1.23"},  {-1.236, "-1.24"},
      {-2.005, "-2"},     {128 / 255.0, "0.5"}, {1.0 / 255, "0"}, {100000.07, "100000.07"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPdfNumber(c.value), c.text) << c.value;
}

// A numpunct that writes ',' as decimal point, as the program's own number format does.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(FormatPdfNumber, IgnoresTheGlobalLocale) {
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  const char* c_previous = std::setlocale(LC_NUMERIC, nullptr);
  // The name that setlocale returns may be overwritten by its next call, so it is copied first.
  const std::string saved_c = c_previous ? c_previous : "C";
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // present on some machines only
  const std::string text = FormatPdfNumber(12.5) + " " + FormatPdfNumber(-0.85);
  // Both locales are restored before the check, so a failing expectation does not leave them
  // changed for later tests.
  std::setlocale(LC_NUMERIC, saved_c.c_str());
  std::locale::global(previous);
  EXPECT_EQ(text, "12.5 -0.85");
}

TEST(PdfDateText, FourteenZeroPaddedDigits) {
  EXPECT_EQ(PdfDateText({2024, 3, 7, 9, 5, 1}), "D:20240307090501");
  EXPECT_EQ(PdfDateText({1999, 12, 31, 23, 59, 59}), "D:19991231235959");
  const std::string now = PdfDateText(CurrentPdfDateTime());
  // D: plus fourteen digits makes 16 characters.
  ASSERT_EQ(now.size(), 16u);
  EXPECT_EQ(now.substr(0, 4), "D:20");
}

}  // namespace
}  // namespace ravovev
