/*
 * Checks how the tuning record gets its values: from its built-in defaults, from the shipped
 * content file and from small JSON files written to a temporary directory. The tests that load
 * point the content root at a directory, then call Load, which fills the record passed to it and
 * returns its complaints as a list of strings, empty when the file is accepted. The root is static
 * state shared between tests, so a test that loads must set its own root first.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/json/ContentFile.h"
#include "game/GameData.h"
#include "support/TempDir.h"

namespace {

TEST(GameDataTest, ShippedTuningLoadsCleanly) {
  engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
  Brakmor::GameData data;
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // complaints themselves.
  EXPECT_EQ(Brakmor::GameData::Load(data), std::vector<std::string>{});
  EXPECT_TRUE(data.GameplayTimerEnabled());
  EXPECT_GT(data.GameplayTimerValue(), 0.0f);
}

TEST(GameDataTest, DefaultsOfANewRecord) {
  const Brakmor::GameData data;
  EXPECT_TRUE(data.ShowTutorial());
  EXPECT_FALSE(data.InfiniteLevels());
  EXPECT_EQ(data.CoinsRewardPerLevel(), 50);
  // The argument is 0, so a result of 20 has to come from the record and not from the value passed
  // in.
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
  // The whole list is compared, so order counts too: the wrong type comes before the unknown
  // field.
  EXPECT_EQ(problems, (std::vector<std::string>{file + ": gameplayTimer.value: expected a number, found string",
                                                file + ": screwSpeed: is not a known field"}));
  // The good field is still applied although two others in the same file were refused.
  EXPECT_EQ(data.CoinsRewardPerLevel(), 75);
}

TEST(GameDataTest, TuningValuesOutsideTheirRangeAreRefusedWithFileAndField) {
  struct Case {
    const char* json;
    const char* problem;
  };
  const Case cases[] = {
      {R"({"gameplayTimer": {"enabled": true, "value": -90}})", "gameplayTimer.value: must lie within 10 .. 3600, found -90"},
      // A countdown no player could beat is a content fault, not a hard level.
      {R"({"gameplayTimer": {"enabled": true, "value": 1.5}})", "gameplayTimer.value: must lie within 10 .. 3600, found 1.5"},
      {R"({"gameplayTimer": {"enabled": true, "value": 9.9}})", "gameplayTimer.value: must lie within 10 .. 3600, found 9.9"},
      {R"({"screwMovementDuration": -1})", "screwMovementDuration: must lie within 0.01 .. 5, found -1"},
      {R"({"highlightSizeMultiplier": -1e30})", "highlightSizeMultiplier: must lie within 0.5 .. 5, found -1e+30"},
      {R"({"holeVisibleAmountToEnableScrew": 1.5})", "holeVisibleAmountToEnableScrew: must lie within 0 .. 1, found 1.5"},
      {R"({"unscrewAnimationSpeedMultiplier": 0})", "unscrewAnimationSpeedMultiplier: must lie within 0.05 .. 20"},
      {R"({"replayingLevelRewardPercent": {"enabled": true, "value": 250}})", "replayingLevelRewardPercent.value: must lie within 0 .. 100"},
      {R"({"coinsRewardPerLevel": -5})", "coinsRewardPerLevel: must lie within 0 .. 1000000, found -5"},
      {R"({"additionalTimerTimeOnFail": 0})", "additionalTimerTimeOnFail: must lie within 1 .. 3600, found 0"},
  };
  testing_support::TempDir dir;
  engine::ContentFile::SetRoot(dir.Path());
  const std::string file = dir.File(Brakmor::GameData::FILE_NAME);
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(file, std::ios::trunc) << c.json;
    // A fresh record for each case keeps values from an earlier one out.
    Brakmor::GameData data;
    const std::vector<std::string> problems = Brakmor::GameData::Load(data);
    // Must stop the test on failure, since the next line indexes the first entry.
    ASSERT_EQ(problems.size(), 1u) << c.json;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // Cases whose expected text stops after the range leave the "found" part unchecked.
    EXPECT_EQ(problems[0].rfind(file + ": " + c.problem, 0), 0u) << problems[0];
  }
  // A switched-off countdown may keep any value.
  std::ofstream(file, std::ios::trunc) << R"({"gameplayTimer": {"enabled": false, "value": -90}})";
  Brakmor::GameData data;
  // The same -90 is refused in the first case above, so the enabled flag alone decides whether the
  // range applies.
  EXPECT_EQ(Brakmor::GameData::Load(data), std::vector<std::string>{});
}

}  // namespace
