/*
 * Turns numbers and dates into the text a PDF file needs. Numbers are rounded to whole cents in
 * integer arithmetic and printed without trailing zeros. Dates come from the local clock and are
 * printed as a fixed-width "D:" string.
 */
#include "pdf/pdf_format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace ravovev {

std::string FormatPdfNumber(double value) {
  if (!std::isfinite(value)) return "0";
  // floor(x + 0.5) rounds every half cent upwards; cutting towards zero instead would
  // turn -1.5 into -1.49.
  double cents_real = std::floor(value * 100.0 + 0.5);
  // Clamping before the cast keeps huge inputs such as 1e300 from overflowing std::int64_t.
  constexpr double kLimit = 9.0e15;  // keeps the integer conversion exact and defined
  if (cents_real > kLimit) cents_real = kLimit;
  if (cents_real < -kLimit) cents_real = -kLimit;
  auto cents = static_cast<std::int64_t>(cents_real);
  std::string text;
  if (cents < 0) {
    text += '-';
    cents = -cents;
  }
  // Whole part, then up to two decimals with trailing zeros dropped. For example, 12.5 gives 1250
  // cents, which prints as "12" then ".5", and -3.1 gives -310 cents, which prints as "-3.1".
  // -0.004 rounds to 0 cents, so no sign is written.
  text += std::to_string(cents / 100);
  const int fraction = static_cast<int>(cents % 100);
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

PdfDateTime CurrentPdfDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return PdfDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string PdfDateText(const PdfDateTime& time) {
  char buffer[64];
  // The %04d and %02d widths give the 14 digits only for values in range; the 64-byte buffer
  // leaves room for wider values.
  std::snprintf(buffer, sizeof buffer, "D:%04d%02d%02d%02d%02d%02d", time.year, time.month, time.day, time.hour,
                time.minute, time.second);
  return buffer;
}

}  // namespace ravovev
