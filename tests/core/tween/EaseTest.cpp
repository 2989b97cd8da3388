/*
 * Checks easing from the bottom up: the built-in formulas against a table of numbers, a keyed
 * curve on its own, the adapter that turns such a curve into an easing, and the lookup of custom
 * easings. The last test joins them by running three tween cases side by side, each with a
 * different kind of easing. Custom easings sit in a static registry that Ease::Init replaces as a
 * whole, so both tests that look one up call Init first.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/common/NameHash.h"
#include "core/tween/AnimationCurveEasingFunction.h"
#include "core/tween/Ease.h"
#include "engine/log/LogCapture.h"
#include "TweenFixture.h"

namespace tween_tests {
namespace {

using Brakmor::AnimationCurve;
using Brakmor::Ease;

// The order is tied to EasingRow::expected: column i of a row is the value at POINTS[i]. Both ends
// are included, and 0.25/0.75 and 0.4/0.6 mirror each other about the middle, so in the symmetric
// in-out rows those pairs add up to 1.
constexpr std::array<float, 8> POINTS{0.0f, 0.1f, 0.25f, 0.4f, 0.6f, 0.75f, 0.95f, 1.0f};

struct EasingRow {
  Ease::Type type;
  std::array<double, 8> expected;  // at POINTS, worked out in double precision from the closed forms
};

// Bounce segments in exact fractions: 121/16, 363/40 - 99/10 + 17/5,
// 4356/361 - 35442/1805 + 16061/1805, 54/5 - 513/25 + 268/25.
const std::vector<EasingRow> TABLE{
    {Ease::Type::Linear, {0, 0.1, 0.25, 0.4, 0.6, 0.75, 0.95, 1}},
    {Ease::Type::QuadIn, {0, 0.01, 0.0625, 0.16, 0.36, 0.5625, 0.9025, 1}},
    {Ease::Type::QuadOut, {0, 0.19, 0.4375, 0.64, 0.84, 0.9375, 0.9975, 1}},
    {Ease::Type::QuadOutIn, {0, 0.02, 0.125, 0.32, 0.68, 0.875, 0.995, 1}},
    {Ease::Type::CubicIn, {0, 0.001, 0.015625, 0.064, 0.216, 0.421875, 0.857375, 1}},
    {Ease::Type::CubicOut, {0, 0.271, 0.578125, 0.784, 0.936, 0.984375, 0.999875, 1}},
    {Ease::Type::CubicInOut, {0, 0.004, 0.0625, 0.256, 0.744, 0.9375, 0.9995, 1}},
    {Ease::Type::QuartIn, {0, 0.0001, 0.00390625, 0.0256, 0.1296, 0.31640625, 0.81450625, 1}},
    {Ease::Type::QuartOut, {0, 0.3439, 0.68359375, 0.8704, 0.9744, 0.99609375, 0.99999375, 1}},
    {Ease::Type::QuartInOut, {0, 0.0008, 0.03125, 0.2048, 0.7952, 0.96875, 0.99995, 1}},
    {Ease::Type::QuintIn, {0, 1e-05, 0.0009765625, 0.01024, 0.07776, 0.237304688, 0.773780937, 1}},
    {Ease::Type::QuintOut, {0, 0.40951, 0.762695312, 0.92224, 0.98976, 0.999023438, 0.999999688, 1}},
    {Ease::Type::QuintInOut, {0, 0.00016, 0.015625, 0.16384, 0.83616, 0.984375, 0.999995, 1}},
    {Ease::Type::SineIn, {0, 0.0123116594, 0.0761204675, 0.190983006, 0.412214748, 0.617316568, 0.921540904, 1}},
    {Ease::Type::SineOut, {0, 0.156434465, 0.382683432, 0.587785252, 0.809016994, 0.923879533, 0.996917334, 1}},
    {Ease::Type::SineInOut, {0, 0.0244717419, 0.146446609, 0.345491503, 0.654508497, 0.853553391, 0.99384417, 1}},
    {Ease::Type::CircIn, {0, 0.00501256289, 0.0317541634, 0.083484861, 0.2, 0.338562172, 0.6877501, 1}},
    {Ease::Type::CircOut, {0, 0.435889894, 0.661437828, 0.8, 0.916515139, 0.968245837, 0.998749218, 1}},
    {Ease::Type::CircInOut, {0, 0.0101020514, 0.0669872981, 0.2, 0.8, 0.933012702, 0.997493719, 1}},
    {Ease::Type::ExpoIn, {0, 0.001953125, 0.00552427173, 0.015625, 0.0625, 0.176776695, 0.707106781, 1}},
    {Ease::Type::ExpoOut, {0, 0.5, 0.823223305, 0.9375, 0.984375, 0.994475728, 0.998618932, 1}},
    {Ease::Type::ExpoInOut, {0, 0.001953125, 0.015625, 0.125, 0.875, 0.984375, 0.999023438, 1}},
    {Ease::Type::ElasticIn, {0, 0.00174024712, -0.00510376158, 0.0148602581, -0.0193135621, 0.0676495125, 0.369462278, 1}},
    {Ease::Type::ElasticOut, {0, 1.22699525, 0.932350487, 1.01931356, 0.985139742, 1.00510376, 0.998822446, 1}},
    {Ease::Type::ElastinInOut, {0, -0.00158011132, -0.0110485435, -0.0734731565, 1.07347316, 1.01104854, 0.999129876, 1}},
    {Ease::Type::BackIn, {0, -0.0299016994, -0.161151695, -0.316422607, -0.35463391, -0.108455086, 0.708762258, 1}},
    {Ease::Type::BackOut, {1.11022302e-16, 0.549115295, 1.10845509, 1.35463391, 1.31642261, 1.1611517, 1.00769672, 1}},
    {Ease::Type::BackInOut, {0, -0.0547785252, -0.1875, 0.0208858991, 0.979114101, 1.1875, 1.01495085, 1}},
    {Ease::Type::BounceIn, {-1.77635684e-15, -1.77635684e-15, 0.0411357341, 0.273, 0.108, 0.52734375, 0.98109375, 1}},
    {Ease::Type::BounceOut, {0, 0.075625, 0.47265625, 0.892, 0.727, 0.958864266, 0.973, 1}},
    {Ease::Type::BounceInOut, {-8.8817842e-16, 0.0438781163, 0.140625, 0.34875, 0.65125, 0.859375, 1, 1}},
};

// The size check comes first and is fatal, so a type added to the enum without a row stops the
// test here. The tolerance of 2e-5 covers float arithmetic compared with double results, and also
// the tiny nonzero values some rows hold at p = 0, such as -1.78e-15 for BounceIn.
TEST(EaseTest, EveryBuiltInEasingMatchesItsClosedForm) {
  ASSERT_EQ(TABLE.size(), static_cast<size_t>(Ease::TYPE_COUNT));
  for (const EasingRow& row : TABLE) {
    for (size_t i = 0; i < POINTS.size(); ++i) {
      EXPECT_NEAR(Ease::Interpolate(POINTS[i], row.type), row.expected[i], 2e-5)
          << "type " << static_cast<int>(row.type) << " at p = " << POINTS[i];
    }
  }
}

// In spite of its name the type starts and ends slowly: 2 * 0.25^2 = 0.125 in the first half and 1
// - 2 * 0.25^2 = 0.875 in the second. A real out-in curve would already stand at 0.375 at the
// first point.
TEST(EaseTest, QuadOutInIsAnInOutCurve) {
  EXPECT_FLOAT_EQ(Ease::Interpolate(0.25f, Ease::Type::QuadOutIn), 0.125f);
  EXPECT_FLOAT_EQ(Ease::Interpolate(0.75f, Ease::Type::QuadOutIn), 0.875f);
}

// Compares addresses, not results: asking twice for one type must give the same object, and two
// types must not share one.
TEST(EaseTest, BuiltInFunctionsAreShared) {
  EXPECT_EQ(Ease::GetFunction(Ease::Type::BackOut).get(), Ease::GetFunction(Ease::Type::BackOut).get());
  EXPECT_NE(Ease::GetFunction(Ease::Type::BackOut).get(), Ease::GetFunction(Ease::Type::BackIn).get());
}

// A key is time, value, arriving slope, leaving slope. Before the first key and after the last the
// curve holds the end value, and a curve without keys gives 0.
TEST(AnimationCurveTest, EvaluatesAsHermiteSplineAndHoldsOutsideItsKeys) {
  const AnimationCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
  EXPECT_FLOAT_EQ(smooth.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(3.0f), 1.0f);
  // Over two seconds, leaving 0 with slope 2: h10 * span * 2 + h01 * 4 at the middle.
  const AnimationCurve sloped({{0, 0, 0, 2}, {2, 4, 0, 0}});
  // At the middle h10 is 0.125 and h01 is 0.5, so 0.125 * 2 * 2 + 0.5 * 4 = 2.5.
  EXPECT_FLOAT_EQ(sloped.Evaluate(1.0f), 2.5f);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  // An infinite leaving slope makes a step: the left value 1 holds until the next key is reached,
  // with no blend towards 5.
  const AnimationCurve stepped({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
  EXPECT_FLOAT_EQ(stepped.Evaluate(0.9f), 1.0f);
}

// Progress 0 to 1 is stretched over the time span of the keys, here two seconds, so 0.5 reads the
// curve at time 1. The values are not scaled to 1: full progress gives 4, the value of the last
// key.
TEST(AnimationCurveTest, CurveEasingWalksTheWholeCurveOnce) {
  const Brakmor::AnimationCurveEasingFunction easing(AnimationCurve({{0, 0, 0, 2}, {2, 4, 0, 0}}));
  EXPECT_FLOAT_EQ(easing.Interpolate(0.5f), 2.5f);
  EXPECT_FLOAT_EQ(easing.Interpolate(1.0f), 4.0f);
}

TEST(EaseTest, CustomEasingsByNameAndHashFirstOfANameWins) {
  engine::LogCapture log;
  // The two entries differ so that the winner shows: the first gives 1 at half progress (time 2 of
  // 4), the second would give 4.5. The duplicate is dropped without a log line.
  Ease::Init({Brakmor::CustomEasingFunction("pop", AnimationCurve::Linear(0, 0, 4, 2)),
              Brakmor::CustomEasingFunction("pop", AnimationCurve::Linear(0, 0, 1, 9))});
  EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("pop")->Interpolate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction(Brakmor::NameHash("pop"))->Interpolate(1.0f), 2.0f);
  EXPECT_TRUE(log.Lines().empty());

  // A failed lookup still returns a usable easing. The message can name the easing only when the
  // lookup was by name; a hash alone gives the shorter text.
  auto fallback = Ease::GetCustomEasingFunction("missing");
  EXPECT_EQ(log.Count("[Tween]: Custom easing missing is missing!"), 1);
  EXPECT_FLOAT_EQ(fallback->Interpolate(0.3f), 0.3f);  // straight line
  Ease::GetCustomEasingFunction(12345);
  EXPECT_EQ(log.Count("[Tween]: Custom easing is missing!"), 1);
  // An empty Init clears the registry, so a name that was found above is now reported as missing.
  Ease::Init({});
  Ease::GetCustomEasingFunction("pop");
  EXPECT_EQ(log.Count("[Tween]: Custom easing pop is missing!"), 1);
}

// One frame covers a quarter of each case, and the range 0 to 1 makes the value equal to the eased
// progress: 0.25^2 for the square, 3s^2 - 2s^3 for the curve, and 0.25 * 0.5 for the custom line,
// which ends at 0.5.
TEST_F(TweenTest, CaseEasingSettersDriveTheValue) {
  Ease::Init({Brakmor::CustomEasingFunction("half", AnimationCurve::Linear(0, 0, 1, 0.5f))});
  float quad = 0.0f;
  float curve = 0.0f;
  float custom = 0.0f;
  Brakmor::Tween::DoFloat(0, 1, 1.0f, [&](float v) { quad = v; })->SetEasing(Ease::Type::QuadIn);
  Brakmor::Tween::DoFloat(0, 1, 1.0f, [&](float v) { curve = v; })
      ->SetCurveEasing(AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}));
  Brakmor::Tween::DoFloat(0, 1, 1.0f, [&](float v) { custom = v; })
      ->SetCustomEasing(Ease::GetCustomEasingFunction("half"));
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(quad, 0.0625f);
  EXPECT_FLOAT_EQ(curve, 0.15625f);
  EXPECT_FLOAT_EQ(custom, 0.125f);
}

}  // namespace
}  // namespace tween_tests
