/*
 * Holds the game's tuning numbers in private fields that carry their own defaults, lets the game
 * read them through const getters, and ties them to JSON keys in one table, Fields(). Load takes
 * the record to fill as its argument and returns the problems as text, so the caller decides what
 * to do about them. A new value needs a field with a default, a getter and an entry in Fields();
 * without the entry its key is not part of the table.
 */
#pragma once
// Game-wide tuning values, read from content/game_data.json. A field the
// file leaves out keeps the default below; a number outside the range its
// field declares is refused (a countdown of -90 s, a screw that moves in -1 s).
#include <string>
#include <tuple>
#include <vector>

#include "core/common/Toggle.h"
#include "engine/json/Fields.h"
#include "engine/math/Color.h"
#include "game/GameplayTimer.h"

namespace Brakmor {

class GameData {
 public:
  static constexpr const char* FILE_NAME = "game_data.json";

  // Reads the record from the content folder; answers the problems found.
  static std::vector<std::string> Load(GameData& out);

  bool ShowTutorial() const { return showTutorial; }
  bool InfiniteLevels() const { return infiniteLevels; }
  bool GameplayTimerEnabled() const { return gameplayTimer.enabled; }
  // Seconds a stage lasts unless the stage overrides them. LevelController::InitTimer reads this
  // only when the toggle is on, so the default of 0 s, below the 10 s floor set for content, never
  // starts a clock.
  float GameplayTimerValue() const { return gameplayTimer.value; }
  int CoinsRewardPerLevel() const { return coinsRewardPerLevel; }
  // Share of the level's coins paid for a level already completed, in whole percent: 20 on a base
  // of 50 pays 10. LevelController rounds the result to tens.
  const IntToggle& ReplayingLevelRewardPercent() const { return replayingLevelRewardPercent; }
  int ReplayStageCost() const { return replayStageCost; }
  // Coins a hint costs; a player who has fewer may watch a rewarded video instead.
  int HintCost() const { return hintCost; }
  const engine::Color& ScrewShadowColor() const { return screwShadowColor; }
  const engine::Color& ScrewHighlightColor() const { return screwHighlightColor; }
  float HighlightSizeMultiplier() const { return highlightSizeMultiplier; }
  bool HighlightBreathingEffect() const { return highlightBreathingEffect; }
  float ScrewMovementDuration() const { return screwMovementDuration; }
  float UnscrewAnimationSpeedMultiplier() const { return unscrewAnimationSpeedMultiplier; }
  float ScrewInAnimationSpeedMultiplier() const { return screwInAnimationSpeedMultiplier; }
  float UnscrewPUAnimationSpeedMultiplier() const { return unscrewPUAnimationSpeedMultiplier; }
  float HoleVisibleAmountToEnableScrew() const { return holeVisibleAmountToEnableScrew; }
  float AdditionalTimerTimeOnFail() const { return additionalTimerTimeOnFail; }

  // The table has to be a member, because it takes the addresses of private fields. Its entries
  // hold pointers to members and not values, so one constexpr table serves any GameData object.
  static constexpr auto Fields() {
    using engine::Field;
    using engine::Limits;
    // The ranges of the duration and the speed multipliers start above zero, so a 0 there is
    // refused like a negative number. Entries without Limits are booleans and colours.
    return std::tuple{
        Field("showTutorial", &GameData::showTutorial),
        Field("infiniteLevels", &GameData::infiniteLevels),
        Field("gameplayTimer", &GameData::gameplayTimer, GameplayTimer::CONTENT_SECONDS),
        Field("coinsRewardPerLevel", &GameData::coinsRewardPerLevel, Limits{0, 1'000'000}),
        Field("replayingLevelRewardPercent", &GameData::replayingLevelRewardPercent, Limits{0, 100}),
        Field("replayStageCost", &GameData::replayStageCost, Limits{0, 1'000'000}),
        Field("hintCost", &GameData::hintCost, Limits{0, 1'000'000}),
        Field("screwShadowColor", &GameData::screwShadowColor),
        Field("screwHighlightColor", &GameData::screwHighlightColor),
        Field("highlightSizeMultiplier", &GameData::highlightSizeMultiplier, Limits{0.5, 5}),
        Field("highlightBreathingEffect", &GameData::highlightBreathingEffect),
        Field("screwMovementDuration", &GameData::screwMovementDuration, Limits{0.01, 5}),
        Field("unscrewAnimationSpeedMultiplier", &GameData::unscrewAnimationSpeedMultiplier, Limits{0.05, 20}),
        Field("screwInAnimationSpeedMultiplier", &GameData::screwInAnimationSpeedMultiplier, Limits{0.05, 20}),
        Field("unscrewPUAnimationSpeedMultiplier", &GameData::unscrewPUAnimationSpeedMultiplier, Limits{0.05, 20}),
        Field("holeVisibleAmountToEnableScrew", &GameData::holeVisibleAmountToEnableScrew, Limits{0, 1}),
        Field("additionalTimerTimeOnFail", &GameData::additionalTimerTimeOnFail, Limits{1, 3600}),
    };
  }

 private:
  bool showTutorial = true;
  bool infiniteLevels = false;
  // Designers always set the countdown; without a file it is off.
  FloatToggle gameplayTimer{false, 0.0f};
  int coinsRewardPerLevel = 50;
  IntToggle replayingLevelRewardPercent{true, 20};
  int replayStageCost = 0;
  int hintCost = 60;
  engine::Color screwShadowColor{0, 0, 0, 1};
  engine::Color screwHighlightColor{0, 1, 0, 1};
  float highlightSizeMultiplier = 1.4f;
  bool highlightBreathingEffect = false;
  float screwMovementDuration = 0.2f;
  float unscrewAnimationSpeedMultiplier = 1.0f;
  float screwInAnimationSpeedMultiplier = 1.0f;
  float unscrewPUAnimationSpeedMultiplier = 1.0f;
  // A fraction from 0 to 1, unlike the replay reward, which is written as a percent from 0 to 100.
  float holeVisibleAmountToEnableScrew = 0.9f;
  float additionalTimerTimeOnFail = 30.0f;
};

}  // namespace Brakmor
