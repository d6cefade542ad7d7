/*
 * The constructor does all the solving once: it measures the chords, turns them into time shares
 * and computes two control points per segment, x and y independently. PointOnSegment afterwards
 * only evaluates the stored cubics. The controls and fractions belong to the knots given at
 * construction, so changing the knots later leaves them stale.
 */
#include "gui/HookPathSpline.h"

#include <cmath>

namespace {

// The controls of one axis, given as a getter over the knots.
template <typename Axis>
void SolveAxis(const std::vector<TVec2>& k, std::vector<TVec2>& first, std::vector<TVec2>& second,
               Axis axis) {
  const size_t n = k.size() - 1;
  if (n == 1) {
    const float c = (2.0f * axis(k[0]) + axis(k[1])) / 3.0f;
    axis(first[0]) = c;
    axis(second[0]) = 2.0f * c - axis(k[0]);
    return;
  }
  std::vector<float> r(n), c(n), t(n);
  // Smoothness at the inner knots links each first control to its neighbours, which gives a
  // tridiagonal system solved by one forward and one backward sweep. For knots 0, 3, 6: r is 6,
  // 15, the forward sweep gives 3, 4, the backward sweep 1, 4, and the second controls become 2,
  // 5.
  r[0] = axis(k[0]) + 2.0f * axis(k[1]);
  for (size_t i = 1; i + 1 < n; ++i) r[i] = 4.0f * axis(k[i]) + 2.0f * axis(k[i + 1]);
  r[n - 1] = (8.0f * axis(k[n - 1]) + axis(k[n])) / 2.0f;
  float b = 2.0f;
  c[0] = r[0] * 0.5f;
  for (size_t i = 1; i < n; ++i) {
    t[i] = 1.0f / b;
    b = (i < n - 1 ? 4.0f : 3.5f) - t[i];
    c[i] = (r[i] - c[i - 1]) / b;
  }
  for (size_t i = 1; i < n; ++i) c[n - i - 1] -= t[n - i] * c[n - i];
  for (size_t i = 0; i < n; ++i) {
    axis(first[i]) = c[i];
    axis(second[i]) = i + 1 < n ? 2.0f * axis(k[i + 1]) - c[i + 1] : (axis(k[n]) + c[n - 1]) * 0.5f;
  }
}

}  // namespace

HookPathSpline::HookPathSpline(std::vector<TVec2> knotList, float duration)
    : knots(std::move(knotList)), durationMs(duration) {
  // No knots become two default points and a single knot is doubled, so there is at least one
  // segment.
  if (knots.size() < 2) knots.resize(2, knots.empty() ? TVec2() : knots[0]);
  const size_t n = knots.size() - 1;
  std::vector<float> lengths(n);
  for (size_t i = 0; i < n; ++i) {
    const float dx = knots[i + 1].x - knots[i].x, dy = knots[i + 1].y - knots[i].y;
    lengths[i] = std::sqrt(dx * dx + dy * dy);
    totalLength += lengths[i];
  }
  // A curve of no length (all its knots in one place) spends its time evenly.
  fractions.resize(n);
  // Chords of 3 and 9 give shares of 0.25 and 0.75.
  for (size_t i = 0; i < n; ++i)
    fractions[i] = totalLength > 0.0f ? lengths[i] / totalLength : 1.0f / float(n);
  SolveControls();
}

void HookPathSpline::SolveControls() {
  firstControls.assign(knots.size() - 1, TVec2());
  secondControls.assign(knots.size() - 1, TVec2());
  SolveAxis(
      knots, firstControls, secondControls, [](auto& p) -> auto& { return p.x; });
  SolveAxis(
      knots, firstControls, secondControls, [](auto& p) -> auto& { return p.y; });
}

// The four weights add up to 1, with t = 0 giving knot i and t = 1 knot i + 1. The index is not
// checked and must be below GetSegmentCount().
TVec2 HookPathSpline::PointOnSegment(uint32_t i, float t) const {
  const float u = 1.0f - t;
  const float u2 = u * u, u3 = u2 * u;
  const float t2 = t * t, t3 = t2 * t;
  const TVec2 &k0 = knots[i], &c1 = firstControls[i], &c2 = secondControls[i], &k1 = knots[i + 1];
  auto axis = [&](float a0, float a1, float a2, float a3) {
    float sum = u3 * a0;
    sum = sum + 3.0f * u2 * t * a1;
    sum = sum + 3.0f * u * t2 * a2;
    sum = sum + t3 * a3;
    return sum;
  };
  return TVec2(axis(k0.x, c1.x, c2.x, k1.x), axis(k0.y, c1.y, c2.y, k1.y));
}
