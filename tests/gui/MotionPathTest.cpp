// Hook paths: the knots, the spline's controls and the positions at a few times, worked
// out by hand from the construction (bent midpoint, hook knots, natural cubic spline,
// chord-length time), including a start that equals the end.
#include <gtest/gtest.h>

#include <cmath>

#include "gui/HookPathSpline.h"
#include "gui/vpCHookPath.h"

namespace {

void ExpectPoint(const TVec2& got, float x, float y, const char* what) {
  EXPECT_NEAR(got.x, x, 0.01f) << what;
  EXPECT_NEAR(got.y, y, 0.01f) << what;
}

}  // namespace

TEST(MotionPathTest, AFlightWithoutHookBowsUpwardsThroughItsBentMidpoint) {
  // Both ways along the x axis the curve bows upwards (y grows downwards) by d / 5.
  ExpectPoint(vpCHookPath::BentMidpoint(TVec2(100, 0), TVec2(0, 0)), 50, -20, "leftwards");
  ExpectPoint(vpCHookPath::BentMidpoint(TVec2(0, 0), TVec2(100, 0)), 50, -20, "rightwards");

  vpCHookPath path(TVec2(100, 0), TVec2(0, 0), 1000.0f, 0.0f, 0.0f);
  const HookPathSpline& curve = path.GetCurve();
  ASSERT_EQ(curve.knots.size(), 3u);
  // The two segments are equally long, so each takes half the time. The controls of the
  // natural spline through x = 100, 50, 0 and y = 0, -20, 0:
  ExpectPoint(curve.firstControls[0], 83.333f, -10.0f, "first control of segment 0");
  ExpectPoint(curve.secondControls[0], 66.667f, -20.0f, "second control of segment 0");
  ExpectPoint(curve.firstControls[1], 33.333f, -20.0f, "first control of segment 1");
  ExpectPoint(curve.secondControls[1], 16.667f, -10.0f, "second control of segment 1");

  ExpectPoint(path.GetStartPoint(), 100, 0, "start");
  ExpectPoint(path.Advance(0), 100, 0, "at 0 ms");
  // Half-way along segment 0: (100 + 3 * 83.333 + 3 * 66.667 + 50) / 8, (3 * -10 + 4 * -20) / 8.
  ExpectPoint(path.Advance(250), 75.0f, -13.75f, "at 250 ms");
  ExpectPoint(path.Advance(250), 50, -20, "at 500 ms, the midpoint knot");
  EXPECT_FALSE(path.IsFinished());
  // A call passes one segment at most; the boundary itself still counts as segment 0.
  ExpectPoint(path.Advance(1), 49.9f, -20.0f, "just past the midpoint knot, going on left");
  const TVec2 late = path.Advance(498);
  EXPECT_LT(std::fabs(late.x) + std::fabs(late.y), 0.5f) << "just before the end, near the end point";
  ExpectPoint(path.Advance(1), 0, 0, "the time is up");
  EXPECT_TRUE(path.IsFinished());
}

TEST(MotionPathTest, TheEndValueIsTheCurvesEndPointAlsoForAHook) {
  vpCHookPath straight(TVec2(0, 0), TVec2(300, 200), 800.0f, 0.0f, 0.0f);
  ExpectPoint(straight.Advance(800), 300, 200, "the whole time at once: the end point, not (0, 0)");
  ExpectPoint(straight.Advance(16), 300, 200, "and it stays there");

  // With radii, twelve hook knots circle the end point and the last of them ends the
  // curve: the direction from the end back to the start, (-0.832, -0.555), gives the first
  // hook angle atan2(-0.832, -0.555); eleven quarter turns on, the knot is
  // (300 + 50 sin a, 200 - 10 cos a).
  vpCHookPath hook(TVec2(0, 0), TVec2(300, 200), 1000.0f, 50.0f, 10.0f);
  ASSERT_EQ(hook.GetCurve().knots.size(), 14u);
  const float a = std::atan2(-300.0f / std::sqrt(130000.0f), -200.0f / std::sqrt(130000.0f));
  ExpectPoint(hook.GetCurve().knots[2], 300 + 50 * std::cos(a), 200 + 10 * std::sin(a), "first hook knot");
  ExpectPoint(hook.GetCurve().knots[6], 300 + 50 * std::cos(a), 200 + 10 * std::sin(a), "the circle again");
  TVec2 last;
  for (int i = 0; i < 100; ++i) last = hook.Advance(10);
  EXPECT_TRUE(hook.IsFinished());
  ExpectPoint(last, 300 + 50 * std::sin(a), 200 - 10 * std::cos(a), "steps summing to the duration");
}

TEST(MotionPathTest, AStartThatEqualsTheEndStaysThere) {
  for (float radius : {0.0f, 50.0f}) {
    vpCHookPath path(TVec2(40, -30), TVec2(40, -30), 500.0f, radius, radius);
    for (int ms = 0; ms <= 520; ms += 26) {
      const TVec2 p = path.Advance(26);
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "radius " << radius;
      ExpectPoint(p, 40, -30, "no direction to fly in");
    }
    EXPECT_TRUE(path.IsFinished());
  }
}

TEST(MotionPathTest, ACurveOfTwoKnotsIsTheStraightCubic) {
  HookPathSpline curve({TVec2(0, 0), TVec2(90, 30)}, 100.0f);
  ExpectPoint(curve.firstControls[0], 30, 10, "a third of the way");
  ExpectPoint(curve.secondControls[0], 60, 20, "two thirds of the way");
  ExpectPoint(curve.PointOnSegment(0, 0.5f), 45, 15, "half-way");
}
