#pragma once
// The curve of a hook path: a smooth open Bézier spline through its knots (first and second
// derivatives continuous at every inner knot, no bending at either end), travelled in a
// time split over its segments by their chord lengths.
#include <cstdint>
#include <vector>

#include "engine/TVec2.h"

class HookPathSpline {
 public:
  // At least two knots.
  HookPathSpline(std::vector<TVec2> knotList, float duration);

  // The point of segment i at t (t may pass 1 a little).
  TVec2 PointOnSegment(uint32_t i, float t) const;
  uint32_t GetSegmentCount() const { return uint32_t(knots.size() - 1); }
  const TVec2& GetEndPoint() const { return knots.back(); }

  std::vector<TVec2> knots;
  std::vector<TVec2> firstControls;
  std::vector<TVec2> secondControls;
  uint32_t segmentIndex = 0;
  float totalLength = 0.0f;
  std::vector<float> fractions;
  float elapsedMs = 0.0f;
  float durationMs = 0.0f;

 private:
  void SolveControls();
};
