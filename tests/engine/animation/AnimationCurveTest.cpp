#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Interpolation;
using engine::Keyframe;

TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondItsKeys) {
  struct Case {
    std::vector<Keyframe> keys;
    Interpolation mode;
    float time, expected;
  };
  const std::vector<Keyframe> ramp{{0, 0}, {1, 1}};
  const std::vector<Keyframe> peak{{0, 0}, {1, 1}, {2, 0}};
  const std::vector<Keyframe> rising{{0, 0}, {1, 1}, {2, 3}};
  const Case cases[] = {
      {ramp, Interpolation::Linear, 0.25f, 0.25f},
      {ramp, Interpolation::Linear, -1.0f, 0.0f},  // held before the first key
      {ramp, Interpolation::Linear, 5.0f, 1.0f},   // and after the last
      {{{1, 1}, {0, 0}}, Interpolation::Linear, 0.75f, 0.75f},  // keys are sorted
      {ramp, Interpolation::Smooth, 0.25f, 0.15625f},  // eases out of the end keys
      {ramp, Interpolation::Smooth, 0.5f, 0.5f},
      {peak, Interpolation::Smooth, 1.0f, 1.0f},
      {peak, Interpolation::Smooth, 1.5f, 0.5f},  // flat at the peak: no overshoot
      // An interior key on a rise takes the slope of its neighbours (1.5 per s).
      {rising, Interpolation::Smooth, 0.5f, 0.3125f},
      {{{0.5f, 7.0f}}, Interpolation::Smooth, 0.0f, 7.0f},
      {{}, Interpolation::Linear, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "time " << c.time << ", " << c.keys.size() << " keys");
    EXPECT_NEAR(AnimationCurve(c.keys, c.mode).Evaluate(c.time), c.expected, 1e-6);
  }
}

TEST(AnimationCurveTest, SmoothPeakStaysWithinItsKeys) {
  const AnimationCurve curve({{0, 0}, {1, 1}, {1.2f, 1}, {3, 0}}, Interpolation::Smooth);
  for (float t = 0.0f; t <= 3.0f; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 1.0f + 1e-6f) << t;
}

}  // namespace
