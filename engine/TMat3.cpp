/*
 * Builds, combines, applies and inverts 3x3 matrices held as three rows, for points written as row
 * vectors. Products read left to right: in a * b, a acts on the point first.
 */
#include "engine/TMat3.h"

#include <cmath>

void TMat3::Identity() {
  m_row[0] = TVec3(1, 0, 0);
  m_row[1] = TVec3(0, 1, 0);
  m_row[2] = TVec3(0, 0, 1);
}

void TMat3::Rotate(float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  TMat3 r(TVec3(c, s, 0), TVec3(-s, c, 0), TVec3(0, 0, 1));
  *this = r * *this;
}

void TMat3::Scale(float sx, float sy) {
  m_row[0] = m_row[0] * sx;
  m_row[1] = m_row[1] * sy;
}

TMat3 TMat3::operator*(const TMat3& o) const {
  TMat3 r;
  for (int i = 0; i < 3; ++i) {
    const TVec3& a = m_row[i];
    r.m_row[i] = TVec3(a.x * o.m_row[0].x + a.y * o.m_row[1].x + a.z * o.m_row[2].x,
                       a.x * o.m_row[0].y + a.y * o.m_row[1].y + a.z * o.m_row[2].y,
                       a.x * o.m_row[0].z + a.y * o.m_row[1].z + a.z * o.m_row[2].z);
  }
  return r;
}

// The product is built in a separate matrix, so m *= m still reads only old values.
TMat3& TMat3::operator*=(const TMat3& o) {
  *this = *this * o;
  return *this;
}

TVec2 TMat3::Transform(const TVec2& p) const {
  return TVec2(p.x * m_row[0].x + p.y * m_row[1].x + m_row[2].x,
               p.x * m_row[0].y + p.y * m_row[1].y + m_row[2].y);
}

TMat3 TMat3::Inverse() const {
  const float a = m_row[0].x, b = m_row[0].y, c = m_row[0].z;
  const float d = m_row[1].x, e = m_row[1].y, f = m_row[1].z;
  const float g = m_row[2].x, h = m_row[2].y, i = m_row[2].z;
  // A, B and C are the cofactors of the first row; they give the determinant and, divided by it,
  // the first column of the inverse. Scaling x and y by 0.0000001 makes det about 1e-14, which
  // counts as singular.
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float det = a * A + b * B + c * C;
  if (std::fabs(det) < 1e-12f) return TMat3();
  const float k = 1.0f / det;
  return TMat3(TVec3(A * k, -(b * i - c * h) * k, (b * f - c * e) * k),
               TVec3(B * k, (a * i - c * g) * k, -(a * f - c * d) * k),
               TVec3(C * k, -(a * h - b * g) * k, (a * e - b * d) * k));
}
