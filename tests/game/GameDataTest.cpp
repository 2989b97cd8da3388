#include <gtest/gtest.h>

#include <fstream>

#include "engine/json/ContentFile.h"
#include "game/GameData.h"
#include "support/TempDir.h"

namespace {

TEST(GameDataTest, ShippedTuningLoadsCleanly) {
  engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
  Brakmor::GameData data;
  EXPECT_EQ(Brakmor::GameData::Load(data), std::vector<std::string>{});
  EXPECT_TRUE(data.GameplayTimerEnabled());
  EXPECT_GT(data.GameplayTimerValue(), 0.0f);
}

TEST(GameDataTest, DefaultsOfANewRecord) {
  const Brakmor::GameData data;
  EXPECT_TRUE(data.ShowTutorial());
  EXPECT_FALSE(data.InfiniteLevels());
  EXPECT_EQ(data.CoinsRewardPerLevel(), 50);
  EXPECT_EQ(data.ReplayingLevelRewardPercent().Handle(0), 20);
  EXPECT_EQ(data.ScrewHighlightColor(), engine::Color(0, 1, 0, 1));
  EXPECT_FLOAT_EQ(data.HighlightSizeMultiplier(), 1.4f);
  EXPECT_FLOAT_EQ(data.HoleVisibleAmountToEnableScrew(), 0.9f);
  EXPECT_FLOAT_EQ(data.AdditionalTimerTimeOnFail(), 30.0f);
}

TEST(GameDataTest, ABadFileNamesItsFieldAndKeepsTheRestOfTheDefaults) {
  testing_support::TempDir dir;
  std::ofstream(dir.File(Brakmor::GameData::FILE_NAME))
      << R"({"coinsRewardPerLevel": 75, "gameplayTimer": {"enabled": true, "value": "long"}, "screwSpeed": 2})";
  engine::ContentFile::SetRoot(dir.Path());
  Brakmor::GameData data;
  const std::vector<std::string> problems = Brakmor::GameData::Load(data);
  const std::string file = dir.File(Brakmor::GameData::FILE_NAME);
  EXPECT_EQ(problems, (std::vector<std::string>{file + ": gameplayTimer.value: expected a number, found string",
                                                file + ": screwSpeed: is not a known field"}));
  EXPECT_EQ(data.CoinsRewardPerLevel(), 75);
}

}  // namespace
