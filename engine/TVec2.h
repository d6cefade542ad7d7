/*
 * Adds, subtracts and scales by component into new values, leaving the operands unchanged;
 * equality is exact, so a rounding difference makes two points unequal.
 */
#pragma once
// A 2D point or direction in floats.

struct TVec2 {
  float x = 0.0f;
  float y = 0.0f;
  TVec2() = default;
  TVec2(float x_, float y_) : x(x_), y(y_) {}
  TVec2 operator+(const TVec2& o) const { return {x + o.x, y + o.y}; }
  TVec2 operator-(const TVec2& o) const { return {x - o.x, y - o.y}; }
  TVec2 operator*(float s) const { return {x * s, y * s}; }
  bool operator==(const TVec2& o) const { return x == o.x && y == o.y; }
};
