#pragma once
// A flight from a start point to an end point that bows to one side of the straight line
// by a fifth of its length and, when given radii, ends circling the end point three times
// (the hook). A start that equals the end gives no flight: the path stays there.
#include <memory>

#include "gui/HookPathSpline.h"
#include "gui/vpIPath.h"

class vpCHookPath : public vpIPath {
 public:
  vpCHookPath(const TVec2& start, const TVec2& end, float durationMs, float radiusX, float radiusY);
  ~vpCHookPath() override;

  TVec2 GetStartPoint() override;
  bool IsFinished() override;
  // The point reached after the further milliseconds; once the time is up, the curve's end.
  TVec2 Advance(uint32_t ms) override;

  // The midpoint of start and end moved off the line by a fifth of their distance.
  static TVec2 BentMidpoint(const TVec2& start, const TVec2& end);
  const HookPathSpline& GetCurve() const { return *m_curve; }

 private:
  std::unique_ptr<HookPathSpline> m_curve;
  float m_durationMs;
};
