#pragma once
// Colours: TColor with four float channels (0..1 by convention), TColor32 as one ARGB word.
#include <cstdint>

struct TColor {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  TColor() = default;
  TColor(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  TColor operator*(const TColor& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const TColor& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// A pixel word: alpha in the top byte, then red, green, blue.
struct TColor32 {
  uint32_t argb = 0;
  TColor32() = default;
  explicit TColor32(uint32_t word) : argb(word) {}
  TColor32(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
      : argb(uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b)) {}
  uint8_t GetAlpha() const { return uint8_t(argb >> 24); }
  uint8_t GetRed() const { return uint8_t(argb >> 16); }
  uint8_t GetGreen() const { return uint8_t(argb >> 8); }
  uint8_t GetBlue() const { return uint8_t(argb); }
};
