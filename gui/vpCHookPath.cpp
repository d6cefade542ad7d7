/*
 * Lays out the knots of a spline once, in the constructor, and then walks the curve by elapsed
 * time. Progress is kept in the curve object, so Advance expects the time since the last call, not
 * a total.
 */
#include "gui/vpCHookPath.h"

#include <cmath>
#include <vector>

namespace {

constexpr float kQuarterTurn = 1.5707964f;  // pi / 2 in single precision

}  // namespace

TVec2 vpCHookPath::BentMidpoint(const TVec2& start, const TVec2& end) {
  const float dx = start.x - end.x, dy = start.y - end.y;
  const float d = std::sqrt(dx * dx + dy * dy);
  const TVec2 mid(start.x + (end.x - start.x) * 0.5f, start.y + (end.y - start.y) * 0.5f);
  // Written as a negated test so that a NaN distance leaves here too, before the divisions.
  if (!(d > 0.0f)) return mid;
  const float ux = static_cast<float>(double(dx) / double(d));
  const float uy = static_cast<float>(double(dy) / double(d));
  const float offset = d / 5.0f;
  // The two cases make the bow fall on the same side in both directions: (0,0) to (100,0) and the
  // way back both give (50,-20).
  if (start.x > end.x) return TVec2(mid.x + offset * uy, mid.y - offset * ux);
  return TVec2(mid.x - offset * uy, mid.y + offset * ux);
}

vpCHookPath::vpCHookPath(const TVec2& start, const TVec2& end, float durationMs, float radiusX, float radiusY)
    : m_durationMs(std::isfinite(durationMs) ? durationMs : 0.0f) {
  std::vector<TVec2> knots{start};
  const float dx = start.x - end.x, dy = start.y - end.y;
  const float d = std::sqrt(dx * dx + dy * dy);
  if (!(d > 0.0f) || !std::isfinite(d)) {
    // Start and end in one place: no direction to bow or hook from.
    knots.push_back(end);
  } else {
    knots.push_back(BentMidpoint(start, end));
    if (radiusX > 0.0f || radiusY > 0.0f) {
      // The sign of the end's x coordinate decides which way round the circling goes.
      const float sign = end.x < 0.0f ? -1.0f : 1.0f;
      const float ux = static_cast<float>(double(dx) / double(d));
      const float uy = static_cast<float>(double(dy) / double(d));
      float angle = std::atan2(ux, uy);
      // The knots lie a quarter turn apart around the end point, which is not a knot itself.
      for (int i = 0; i < 12; ++i) {
        knots.emplace_back(end.x + radiusX * std::cos(angle), end.y + radiusY * std::sin(angle));
        angle = static_cast<float>(double(angle) + double(sign * kQuarterTurn));
      }
    } else {
      knots.push_back(end);
    }
  }
  m_curve = std::make_unique<HookPathSpline>(std::move(knots), m_durationMs);
}

vpCHookPath::~vpCHookPath() = default;

TVec2 vpCHookPath::GetStartPoint() { return m_curve->knots.front(); }

bool vpCHookPath::IsFinished() { return m_curve->elapsedMs >= m_curve->durationMs; }

TVec2 vpCHookPath::Advance(uint32_t ms) {
  HookPathSpline& c = *m_curve;
  c.elapsedMs += static_cast<float>(ms);
  // Leaving here also keeps a zero duration out of the division below.
  if (c.elapsedMs >= c.durationMs) return c.GetEndPoint();
  float f = c.elapsedMs / c.durationMs;
  // Taking off the shares of the finished segments leaves the progress within this one. With
  // shares 0.25 and 0.75, an overall 0.4 in the second segment leaves 0.15, so t is 0.2.
  for (uint32_t i = 0; i < c.segmentIndex; ++i) f -= c.fractions[i];
  const float share = c.fractions[c.segmentIndex];
  const float t = share > 0.0f ? f / share : 1.0f;
  const TVec2 point = c.PointOnSegment(c.segmentIndex, t);
  // One segment a call: after a long frame the next calls catch up.
  if (f > share && c.segmentIndex + 1 < c.GetSegmentCount()) ++c.segmentIndex;
  return point;
}
