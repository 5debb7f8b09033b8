#pragma once
// Number and date texts as a PDF file needs them, independent of the process number
// format (content-stream numbers always use '.').
#include <string>

namespace ravovev {

// A number of a content stream: rounded to two decimals (half a cent goes up to the
// next larger cent, for negative values too) and written in the shortest form with
// '.' ("596", "12.5", "0.85", "-3.1"). Never "-0"; a value that is no finite number
// is written as 0.
std::string FormatPdfNumber(double value);

struct PdfDateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The current local time.
PdfDateTime CurrentPdfDateTime();

// "D:" and the 14 digits YYYYMMDDHHMMSS, each part zero-padded.
std::string PdfDateText(const PdfDateTime& time);

}  // namespace ravovev
