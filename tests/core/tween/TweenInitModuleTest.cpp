/*
 * Checks the tween settings in two states: as a bare object with its built-in defaults, and after
 * JSON text has been read into it and CreateComponent has turned the values into a live driver.
 * The second state needs a running engine, because the list sizes, the log switch and the custom
 * easing are read back through static calls.
 */
#include <gtest/gtest.h>

#include "core/tween/Ease.h"
#include "core/tween/TweenInitModule.h"
#include "engine/json/JsonReader.h"
#include "support/EngineFixture.h"

namespace tween_tests {
namespace {

using Brakmor::Tween;
using Brakmor::UpdateMethod;

TEST(TweenInitModuleTest, DefaultsAreThreeHundredThirtyAndZeroSlots) {
  const Brakmor::TweenInitModule settings;
  EXPECT_STREQ(Brakmor::TweenInitModule::MODULE_NAME, "Tween");
  EXPECT_EQ(settings.tweensUpdateCount, 300);
  EXPECT_EQ(settings.tweensFixedUpdateCount, 30);
  EXPECT_EQ(settings.tweensLateUpdateCount, 0);
  EXPECT_FALSE(settings.verboseLogging);
  EXPECT_TRUE(settings.customEasingFunctions.empty());
}

// Has no driver yet, unlike TweenTest, whose SetUp already creates one from default settings.
class TweenInitModuleEngineTest : public testing_support::EngineTest {};

TEST_F(TweenInitModuleEngineTest, SettingsReadFromContentSizeTheListsAndEasings) {
  Brakmor::TweenInitModule settings;
  engine::JsonReader reader(true);
  reader.ReadText(R"({"customEasingFunctions": [{"name": "pop", "easingCurve": {"keys": [
                        {"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
                        {"time": 2, "value": 1, "inTangent": 0, "outTangent": 0}]}}],
                      "tweensUpdateCount": 12, "tweensFixedUpdateCount": 3, "tweensLateUpdateCount": 5,
                      "verboseLogging": true})",
                  settings);
  // Stops here on a reading problem, since the counts below would then compare defaults.
  ASSERT_TRUE(reader.Problems().empty());
  engine::GameObject* startup = engine::GameObject::Create("Initializer");
  settings.CreateComponent(*startup);
  EXPECT_EQ(Tween::List(UpdateMethod::Update).SlotCount(), 12);
  EXPECT_EQ(Tween::List(UpdateMethod::FixedUpdate).SlotCount(), 3);
  EXPECT_EQ(Tween::List(UpdateMethod::LateUpdate).SlotCount(), 5);
  EXPECT_TRUE(Tween::SystemLogs());
  // The curve spans two seconds; progress 0.5 samples its middle.
  EXPECT_FLOAT_EQ(Brakmor::Ease::GetCustomEasingFunction("pop")->Interpolate(0.5f), 0.5f);
  // The driver must sit on the very object handed to CreateComponent.
  EXPECT_EQ(Tween::Instance(), startup->GetComponent<Tween>());
}

}  // namespace
}  // namespace tween_tests
