#pragma once
// A 3x3 transform for row vectors: a point p maps to p * M, so the translation is the
// third row. A node's world matrix is its own matrix times its parent's world matrix.
#include "engine/TVec2.h"
#include "engine/TVec3.h"

class TMat3 {
 public:
  TMat3() { Identity(); }
  TMat3(const TVec3& r0, const TVec3& r1, const TVec3& r2) : m_row{r0, r1, r2} {}

  void Identity();
  // Both operations act before what the matrix already holds (M := R * M, M := S * M),
  // so translation stays where it is and the object turns and scales about its origin.
  void Rotate(float radians);
  void Scale(float sx, float sy);

  TMat3 operator*(const TMat3& o) const;
  TMat3& operator*=(const TMat3& o);

  TVec2 Transform(const TVec2& p) const;
  // The inverse; identity when the matrix cannot be inverted.
  TMat3 Inverse() const;

  TVec3& operator[](int row) { return m_row[row]; }
  const TVec3& operator[](int row) const { return m_row[row]; }
  TVec3 GetTranslation() const { return m_row[2]; }
  void SetTranslation(const TVec3& t) { m_row[2] = t; }
  void SetTranslation(float x, float y) { m_row[2] = TVec3(x, y, 1.0f); }

  bool operator==(const TMat3& o) const {
    return m_row[0] == o.m_row[0] && m_row[1] == o.m_row[1] && m_row[2] == o.m_row[2];
  }

 private:
  TVec3 m_row[3];
};
