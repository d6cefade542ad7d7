#pragma once
// A row of a 3x3 matrix, or a 2D point in homogeneous form (x, y, w).

struct TVec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  TVec3() = default;
  TVec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  TVec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  bool operator==(const TVec3& o) const { return x == o.x && y == o.y && z == o.z; }
};
