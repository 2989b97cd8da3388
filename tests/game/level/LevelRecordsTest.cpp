// Reading the level records from their JSON form, and what they answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordText.h"
#include "game/level/LevelData.h"

namespace Brakmor {
namespace {

// A number must match a named shape, not just fall between the lowest and highest: 7 and 9 are
// refused although 6 and 10 are accepted. 0 is refused too, as it is the value of a type that was
// never set.
TEST(PlankType, ContentNamesShapesByNameOrNumber) {
  struct Case {
    std::string value;
    bool ok;
    PlankType expected;
  };
  const Case cases[] = {
      {R"("Normal_size_3")", true, PlankType::Normal_size_3},
      {R"("Custom_shape_Star")", true, PlankType::Custom_shape_Star},
      {"6", true, PlankType::Normal_size_6},
      {"10", true, PlankType::Custom_size_C},
      {"0", false, PlankType{}},
      {"7", false, PlankType{}},
      {"9", false, PlankType{}},
      {"24", false, PlankType{}},
      {R"("")", false, PlankType{}},
      {R"("Normal_size_7")", false, PlankType{}},
  };
  for (const Case& c : cases) {
    PlankLevelData plank;
    // The reader is used directly because ReadRecord would turn the expected problems into test
    // failures.
    engine::JsonReader reader(true);
    reader.ReadText(R"({"plankType":)" + c.value + "}", plank);
    EXPECT_EQ(reader.Ok(), c.ok) << c.value;
    // A refused value leaves the field at PlankType{}, so code that ignores the reader's problems
    // still sees an unset type.
    EXPECT_EQ(plank.PlankType(), c.expected) << c.value;
    if (!c.ok) {
      ASSERT_EQ(reader.Problems().size(), 1u);
      EXPECT_EQ(reader.Problems()[0].path, "plankType");
    }
  }
}

// Level files may omit these fields, so changing a default changes the levels that rely on it.
// Scale in particular has to default to 1, since a scale of 0 is a fault to the validator.
TEST(LevelRecords, LeftOutFieldsTakeTheirDefaults) {
  const auto level = level_test::ReadRecord<LevelData>(R"({"stages":[{"planksData":[{"plankType":1}]}]})");
  EXPECT_TRUE(level.UseInRandomizer());
  EXPECT_FALSE(level.OverrideLevelReward().enabled);
  EXPECT_TRUE(level.PowerUpsReward().empty());
  const StageData& stage = level.Stages()[0];
  EXPECT_FALSE(stage.TimerOverrideEnabled());
  EXPECT_EQ(stage.TimerOverride(), 0.0f);
  const PlankLevelData& plank = stage.PlanksData()[0];
  EXPECT_EQ(plank.PlankLayer(), 0);
  EXPECT_EQ(plank.Scale(), glm::vec3(1.0f));
  EXPECT_EQ(plank.Rotation(), glm::vec3(0.0f));
}

// The getter goes through the enabled flag: the stored 42.5 comes back as 0 when the override is
// off. A caller cannot reach the stored value that way.
TEST(LevelRecords, TimerOverrideAnswersZeroWhenDisabled) {
  const auto on = level_test::ReadRecord<StageData>(R"({"timerOverride":{"enabled":true,"value":42.5}})");
  EXPECT_TRUE(on.TimerOverrideEnabled());
  EXPECT_EQ(on.TimerOverride(), 42.5f);
  const auto off = level_test::ReadRecord<StageData>(R"({"timerOverride":{"enabled":false,"value":42.5}})");
  EXPECT_FALSE(off.TimerOverrideEnabled());
  EXPECT_EQ(off.TimerOverride(), 0.0f);
}

TEST(LevelRecords, RewardsReadBoosterNames) {
  const auto level = level_test::ReadRecord<LevelData>(
      R"({"overrideLevelReward":{"enabled":true,"value":120},
          "powerUpsReward":[{"powerUpType":"RemoveScrew","amount":2},{"powerUpType":3,"amount":1}]})");
  // The override is enabled, so its own 120 is answered instead of the 50 passed in.
  EXPECT_EQ(level.OverrideLevelReward().Handle(50), 120);
  ASSERT_EQ(level.PowerUpsReward().size(), 2u);
  EXPECT_EQ(level.PowerUpsReward()[0].powerUpType, PUType::RemoveScrew);
  EXPECT_EQ(level.PowerUpsReward()[0].amount, 2);
  // The number 3 reads as Timer, which makes the enum's numbers part of the level format;
  // renumbering them would change the meaning of existing files.
  EXPECT_EQ(level.PowerUpsReward()[1].powerUpType, PUType::Timer);
}

// Depth plays no part in the result: neither the plank's z of -5 nor the second hole's z of 7
// shows up in it.
TEST(LevelRecords, HoleOffsetsTurnWithThePlankAndIgnoreScale) {
  const auto plank = level_test::ReadRecord<PlankLevelData>(
      R"({"plankType":3,"position":[1,2,-5],"rotation":[0,0,90],"scale":[3,2,1],
          "screwsPositions":[[1,0,0],[0,0.5,7]]})");
  // Turned by 90 degrees, offset (1, 0) becomes (0, 1), and adding the position (1, 2) gives (1,
  // 3). Applying the x scale of 3 first would give (1, 5).
  const glm::vec2 first = plank.HoleBoardPosition(0);
  EXPECT_NEAR(first.x, 1.0f, 1e-5f);
  EXPECT_NEAR(first.y, 3.0f, 1e-5f);
  // Offset (0, 0.5) turns into (-0.5, 0), which lands on (0.5, 2).
  const glm::vec2 second = plank.HoleBoardPosition(1);
  EXPECT_NEAR(second.x, 0.5f, 1e-5f);
  EXPECT_NEAR(second.y, 2.0f, 1e-5f);
}

// The layers in file order are 2, 0, 1, 0. Types 2 and 4 share layer 0 and must keep their order,
// so the sort has to be stable; the expected result is 2, 4, 3, 1.
TEST(LevelRecords, SortByLayerKeepsFileOrderWithinALayer) {
  auto stage = level_test::ReadRecord<StageData>(R"({"planksData":[
      {"plankType":1,"plankLayer":2,"position":[0,0,0]},
      {"plankType":2,"plankLayer":0,"position":[1,0,0]},
      {"plankType":3,"plankLayer":1,"position":[2,0,0]},
      {"plankType":4,"plankLayer":0,"position":[3,0,0]}]})");
  stage.SortPlanksByLayer();
  std::vector<PlankType> order;
  for (const PlankLevelData& plank : stage.PlanksData()) order.push_back(plank.PlankType());
  EXPECT_EQ(order, (std::vector<PlankType>{PlankType::Normal_size_2, PlankType::Normal_size_4, PlankType::Normal_size_3,
                                           PlankType::Normal_size_1}));
}

TEST(LevelRecords, AddedHoleKeepsItsValues) {
  const HoleData hole(glm::vec3(1.5f, -2.0f, 0.0f), false);
  EXPECT_EQ(hole.Position(), glm::vec3(1.5f, -2.0f, 0.0f));
  EXPECT_FALSE(hole.HasScrew());
}

}  // namespace
}  // namespace Brakmor
