#pragma once
// Number parsing and formatting in the process number format. The program reads and
// writes numbers with ',' as decimal separator and a blank as thousands separator,
// whatever the machine's locale says; the C/C++ global locale is never touched, so
// libraries that write '.' (PDF, xlsx) keep doing so.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ravovev {

// The separators in force for number text.
struct NumberFormat {
  char decimal = ',';
  char thousands = ' ';
};

// The process number format fixed at start: ',' decimal, blank thousands.
constexpr NumberFormat kProcessNumberFormat{};

// Raised by the lenient converters when the filtered text is no number.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lenient float reader: drops thousands separators, accepts '.' and ',' alike, keeps
// a leading '-', digits, separators and 'E', ignores everything else ('DN 100' -> 100,
// '-12,5 mm' -> -12.5). Nothing or a lone '-' gives 0. Raises ConversionError
// "'%s' is not a valid floating point value" when the kept characters form no number.
double StrToFloatMibo(std::string_view text, const NumberFormat& format = kProcessNumberFormat);

// Lenient integer reader: cuts at the first '.', keeps '-' and digits wherever they
// stand ('Typ 3' -> 3, '12,7' -> 127). Raises ConversionError
// "'%s' is not a valid integer value" for texts such as '-5-'.
std::int32_t StrToIntMibo(std::string_view text);

// Strict decimal integer (optional sign, digits only); false when text is anything else.
bool TryParseInt(std::string_view text, std::int64_t& value);

// Fixed notation without decimals, rounded to the nearest integer with ties to even
// ("-0" never appears). Used for coordinates.
std::string FormatFixed0(double value);

// Fixed notation with the given number of decimals and the format's decimal separator.
std::string FormatFixed(double value, int decimals, const NumberFormat& format = kProcessNumberFormat);

// General format with the given significant digits: trailing zeros dropped, the
// scientific form "1,23E4" when the exponent is at least the precision or below -4.
std::string FormatGeneral(double value, int significant_digits,
                          const NumberFormat& format = kProcessNumberFormat);

// Rounds to the nearest integer, ties to even.
double RoundHalfEven(double value);

}  // namespace ravovev
