#pragma once
// The ranges that positions, sizes and scales read from files are clamped to, so that sums
// and products of them stay far from overflowing, and conversions to integers that cannot
// overflow (a float beyond the range of int is undefined behaviour in C++).
#include <cmath>
#include <cstdint>
#include <limits>

namespace TLimits {

// Positions and offsets, in pixels or scene units.
constexpr float kPosition = 16384.0f;
// Scale factors.
constexpr float kScale = 100.0f;
// Pointer positions given by a file (harness events, input recordings): far outside any
// window, with room to move and to be made relative to the screen without overflowing.
constexpr int kPointer = 1000000;

// The value clamped to [low, high]; NaN gives "fallback".
inline float Clamp(float value, float low, float high, float fallback = 0.0f) {
  if (std::isnan(value)) return fallback;
  return value < low ? low : (value > high ? high : value);
}

// The value truncated toward zero, clamped to the range of int32_t; NaN gives 0.
inline int32_t ToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (value >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return int32_t(value);
}

// A 64-bit integer clamped to the range of int32_t.
inline int32_t ToInt(int64_t value) {
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return int32_t(value);
}

}  // namespace TLimits
