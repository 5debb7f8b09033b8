/*
 * Converts between number text in a NumberFormat and doubles or integers. StrToFloatMibo filters
 * the text to candidate characters, NormaliseFloat checks them against the grammar and rewrites
 * them for std::from_chars, and failures raise ConversionError; the formatters print with
 * snprintf, which writes '.', and then swap in the format's decimal character.
 */
#include "util/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "util/separated_text.h"

namespace ravovev {
namespace {

// Checks the kept characters of StrToFloatMibo against the number grammar
// [-]digits[sep digits][E[-]digits] with at least one mantissa digit, and builds the
// '.'-separated form std::from_chars reads.
bool NormaliseFloat(const std::string& kept, char decimal, std::string& out) {
  std::size_t i = 0, n = kept.size();
  out.clear();
  if (i < n && kept[i] == '-') out.push_back(kept[i++]);
  int mantissa_digits = 0;
  while (i < n && kept[i] >= '0' && kept[i] <= '9') { out.push_back(kept[i++]); ++mantissa_digits; }
  if (i < n && kept[i] == decimal) {
    out.push_back('.');
    ++i;
    while (i < n && kept[i] >= '0' && kept[i] <= '9') { out.push_back(kept[i++]); ++mantissa_digits; }
  }
  // Digits before and after the separator both count, so ",5" passes as ".5" while a lone ","
  // fails.
  if (mantissa_digits == 0) return false;
  if (i < n && kept[i] == 'E') {
    out.push_back('e');
    ++i;
    int exponent_digits = 0;
    while (i < n && kept[i] >= '0' && kept[i] <= '9') { out.push_back(kept[i++]); ++exponent_digits; }
    if (exponent_digits == 0) return false;
  }
  return i == n;
}

}  // namespace

double StrToFloatMibo(std::string_view text, const NumberFormat& format) {
  if (text.empty()) return 0.0;
  std::string s = ReplaceAll(text, std::string(1, format.thousands), "");
  // After this step only the format's decimal character remains as separator: with ',' as decimal,
  // "1 234.5 mm" becomes "1234,5mm".
  if (format.decimal == '.') s = ReplaceAll(s, ",", ".");
  else if (format.decimal == ',') s = ReplaceAll(s, ".", ",");

  std::string kept;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    bool digit = c >= '0' && c <= '9';
    // A '-' is kept only as the very first character of the thousands-free text, so "DN -5"
    // ("DN-5" by then) keeps just "5".
    bool ok = digit || c == ',' || c == '.' || c == 'E' || (i == 0 && c == '-');
    if (ok) kept.push_back(c);
  }
  if (kept.empty() || kept == "-") return 0.0;

  std::string normal;
  double value = 0.0;
  if (NormaliseFloat(kept, format.decimal, normal)) {
    auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec == std::errc() && ptr == normal.data() + normal.size() && std::isfinite(value)) return value;
  }
  throw ConversionError("'" + kept + "' is not a valid floating point value");
}

std::int32_t StrToIntMibo(std::string_view text) {
  auto dot = text.find('.');
  // Everything from the first '.' on is dropped, so "12.9" gives 12 without rounding.
  if (dot != std::string_view::npos) text = text.substr(0, dot);
  std::string kept;
  for (char c : text)
    if (c == '-' || (c >= '0' && c <= '9')) kept.push_back(c);
  if (kept.empty()) return 0;
  std::int64_t value = 0;
  if (!TryParseInt(kept, value) || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    throw ConversionError("'" + kept + "' is not a valid integer value");
  return static_cast<std::int32_t>(value);
}

bool TryParseInt(std::string_view text, std::int64_t& value) {
  if (text.empty()) return false;
  // from_chars reads the unsigned part; a magnitude above the int64 maximum fails there and gives
  // false.
  std::size_t start = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (start == text.size() || text[start] < '0' || text[start] > '9') return false;
  std::int64_t v = 0;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(first, last, v);
  if (ec != std::errc() || ptr != last) return false;
  value = text[0] == '-' ? -v : v;
  return true;
}

double RoundHalfEven(double value) {
  double r = std::round(value);
  // Ties go to the even neighbour: 2.5 gives 2*round(1.25) = 2, 3.5 gives 2*round(1.75) = 4, -2.5
  // gives -2.
  if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
  return r;
}

std::string FormatFixed0(double value) {
  double r = RoundHalfEven(value);
  // -0.0 compares equal to 0.0, so this assignment clears the sign: -0.4 rounds to -0 and prints
  // "0".
  if (r == 0.0) r = 0.0;  // no "-0"
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", r);
  return buffer;
}

std::string FormatFixed(double value, int decimals, const NumberFormat& format) {
  if (decimals <= 0) return FormatFixed0(value);
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string s(buffer);
  // A result made only of '-', '0' and '.' is a negative that rounded to zero: -0.001 with two
  // decimals prints "-0.00" and leaves as "0,00".
  if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);
  for (char& c : s)
    if (c == '.') c = format.decimal;
  return s;
}

std::string FormatGeneral(double value, int significant_digits, const NumberFormat& format) {
  if (significant_digits < 1) significant_digits = 1;
  if (value == 0.0 || !std::isfinite(value)) return "0";
  // Round to the precision first, then decide between plain and scientific form.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", significant_digits - 1, value);
  std::string sci(buffer);
  auto e_pos = sci.find('e');
  // stoi reads the exponent with its sign and leading zeros: "1.23e+04" gives 4.
  int exponent = std::stoi(sci.substr(e_pos + 1));
  std::string mantissa = sci.substr(0, e_pos);
  auto trim_zeros = [](std::string s) {
    if (s.find('.') != std::string::npos) {
      while (!s.empty() && s.back() == '0') s.pop_back();
      if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
  };
  std::string result;
  // 12345 with 3 digits gives "1.23e+04", exponent 4 >= 3, so "1,23E4"; 99999 rounds to "1.00e+05"
  // first and becomes "1E5".
  if (exponent >= significant_digits || exponent < -4) {
    result = trim_zeros(mantissa) + "E" + std::to_string(exponent);
  } else {
    // The decimals keep exactly the significant digits: 0.00012 with 3 digits has exponent -4 and
    // 3-1+4 = 6 decimals, "0.000120", trimmed to "0,00012".
    int decimals = significant_digits - 1 - exponent;
    if (decimals < 0) decimals = 0;
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    result = trim_zeros(buffer);
  }
  for (char& c : result)
    if (c == '.') c = format.decimal;
  return result;
}

}  // namespace ravovev
