/*
 * Adds, subtracts and compares points coordinate by coordinate, leaving both operands unchanged.
 */
#pragma once
// A 2D integer position: window positions, pointer positions and layout values.
#include <cstdint>

class vpPoint {
 public:
  vpPoint() = default;
  vpPoint(int32_t px, int32_t py) : x(px), y(py) {}
  vpPoint(const vpPoint&) = default;
  vpPoint& operator=(const vpPoint&) = default;
  virtual ~vpPoint() = default;

  // Plain signed arithmetic: the sums must fit in 32 bits.
  vpPoint operator+(const vpPoint& other) const { return vpPoint(x + other.x, y + other.y); }
  // The result may be negative: (5, 2) - (3, 7) gives (2, -5).
  vpPoint operator-(const vpPoint& other) const { return vpPoint(x - other.x, y - other.y); }
  bool operator==(const vpPoint& other) const { return x == other.x && y == other.y; }
  bool operator!=(const vpPoint& other) const { return !(*this == other); }

  int32_t x = 0;
  int32_t y = 0;
};
