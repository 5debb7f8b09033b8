#include "junction/placement.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev {

Placement ParsePlacement(const std::string& text) {
  Placement p;
  p.yscale = GetField(text, '|', 1) == "-1" ? -1 : 1;
  p.angle = StrToIntMibo(GetField(text, '|', 2));
  p.xscale = GetField(text, '|', 3) == "-1" ? -1 : 1;
  return p;
}

bool IsUsableAngle(double degrees) { return std::isfinite(degrees) && std::fabs(degrees) <= kMaxAngle; }

bool IsUsableAngleText(const std::string& text) {
  std::string lower, plain;  // plain: without blanks, '.' as decimal separator
  for (char c : text) {
    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (c != ' ') plain.push_back(c == ',' ? '.' : c);
  }
  // The lenient readers drop letters, so these would read as some small number.
  if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos) return false;
  if (!plain.empty() && plain[0] == '+') plain.erase(0, 1);
  double written = 0;
  const char* end = plain.data() + plain.size();
  const auto [ptr, ec] = std::from_chars(plain.data(), end, written);
  if (ptr == end && !plain.empty() && (ec != std::errc() || !IsUsableAngle(written))) return false;
  try {
    if (!IsUsableAngle(StrToFloatMibo(text))) return false;
    return std::abs(static_cast<long long>(StrToIntMibo(text))) <= static_cast<long long>(kMaxAngle);
  } catch (const ConversionError&) {
    return false;
  }
}

std::string FormatPlacement(const Placement& placement) {
  return std::to_string(placement.yscale) + "|" + std::to_string(placement.angle) + "|" +
         std::to_string(placement.xscale);
}

namespace {

// Cosine and sine of an angle in degrees, exact for the right angles the program
// mostly uses, so that a quarter turn of a whole-millimetre point stays whole and the
// ties-to-even rounding of the placed points sees the exact value.
void CosSinDegrees(double degrees, double& c, double& s) {
  const double quarter = degrees / 90.0;
  if (quarter == std::floor(quarter) && std::fabs(quarter) < 1e9) {
    static constexpr double kCos[4] = {1, 0, -1, 0};
    static constexpr double kSin[4] = {0, 1, 0, -1};
    const long long q = static_cast<long long>(quarter);
    const int k = static_cast<int>(((q % 4) + 4) % 4);
    c = kCos[k];
    s = kSin[k];
    return;
  }
  const double a = degrees * kDegToRad;
  c = std::cos(a);
  s = std::sin(a);
}

}  // namespace

PlanePoint TurnOffset(int xscale, int yscale, double angle_degrees, double x, double y) {
  double c = 1, s = 0;
  CosSinDegrees(angle_degrees, c, s);
  const double mx = x * xscale, my = y * yscale;
  return {mx * c + my * s, -mx * s + my * c};
}

PlacementTransform::PlacementTransform(const Placement& placement, PlanePoint position)
    : xscale(placement.xscale), yscale(placement.yscale), origin(position) {
  CosSinDegrees(placement.angle, c, s);
}

PlanePoint PlacePoint(const Placement& placement, PlanePoint position, double x, double y) {
  const PlanePoint v = TurnOffset(placement.xscale, placement.yscale, placement.angle, x, y);
  return {v.x + position.x, v.y + position.y};
}

}  // namespace ravovev
