#pragma once
// One level: its stages in play order and what completing it pays.
#include <span>
#include <tuple>
#include <vector>

#include "core/common/Toggle.h"
#include "engine/json/Fields.h"
#include "game/level/StageData.h"
#include "game/powerups/PUPrice.h"

namespace Brakmor {

class LevelData {
 public:
  const std::vector<StageData>& Stages() const { return stages; }
  // Mutable only so the stage loader can sort a stage's planks in place.
  std::span<StageData> Stages() { return stages; }
  // The level may be drawn when random levels are played.
  bool UseInRandomizer() const { return useInRandomizer; }
  // When enabled, its value replaces the game-wide coin reward.
  const IntToggle& OverrideLevelReward() const { return overrideLevelReward; }
  // Boosters granted when the level is completed for the first time.
  const std::vector<PUPrice>& PowerUpsReward() const { return powerUpsReward; }

  static constexpr auto Fields() {
    using engine::Field;
    return std::tuple{
        Field("stages", &LevelData::stages),
        Field("invalidStageIndex", &LevelData::invalidStageIndex, engine::Limits{0, 1000}),
        Field("presentHolesCount", &LevelData::presentHolesCount, engine::Limits{0, 2000}),
        Field("requiredHolesCount", &LevelData::requiredHolesCount, engine::Limits{0, 2000}),
        Field("useInRandomizer", &LevelData::useInRandomizer),
        Field("overrideLevelReward", &LevelData::overrideLevelReward, engine::Limits{0, 1'000'000}),
        Field("powerUpsReward", &LevelData::powerUpsReward),
    };
  }

 private:
  std::vector<StageData> stages;
  // Authoring notes kept with the level; the game does not read them.
  int invalidStageIndex = 0;
  int presentHolesCount = 0;
  int requiredHolesCount = 0;
  bool useInRandomizer = true;
  IntToggle overrideLevelReward;
  std::vector<PUPrice> powerUpsReward;
};

}  // namespace Brakmor
