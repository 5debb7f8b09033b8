#pragma once
// Point records and plain geometry shared by the drawing code and the editing commands.
#include <cstdint>

namespace ravovev {

// World coordinates in millimetres, y up; z is carried but always 0.
struct WorldPoint {
  double x = 0, y = 0, z = 0;
  friend bool operator==(const WorldPoint&, const WorldPoint&) = default;
};

// World positions and direction vectors where z is not needed.
struct PlanePoint {
  double x = 0, y = 0;
  friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

// Pixels on a drawing surface, y down.
struct ScreenPoint {
  std::int32_t x = 0, y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

inline constexpr double kDegToRad = 0.017453292519943295769;

inline WorldPoint Point3D(double x, double y, double z) { return {x, y, z}; }
inline PlanePoint Point2D(double x, double y) { return {x, y}; }

WorldPoint MidPoint(const WorldPoint& a, const WorldPoint& b);

// Scales v to unit length into out; a zero vector leaves out as it was.
void Normalize(const PlanePoint& v, PlanePoint& out);

// Direction of a unit vector in whole degrees counter-clockwise from +x, 0..360
// (a vector just below +x can give 360; callers use it modulo 360).
int DirectionAngle(const PlanePoint& v);

double Distance(const PlanePoint& a, const PlanePoint& b);

// Differences and squares in 32-bit integers, the root in floating point.
double IntDistance(const ScreenPoint& a, const ScreenPoint& b);

}  // namespace ravovev
