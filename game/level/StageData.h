#pragma once
// One stage of a level: the board holes and the planks over them.
#include <tuple>
#include <vector>

#include "core/common/Toggle.h"
#include "engine/json/Fields.h"
#include "game/GameplayTimer.h"
#include "game/level/HoleData.h"
#include "game/level/PlankLevelData.h"

namespace Brakmor {

class StageData {
 public:
  // The board holes, in order; the order decides which screw comes first.
  const std::vector<HoleData>& HolePositions() const { return holePositions; }
  const std::vector<PlankLevelData>& PlanksData() const { return planksData; }
  bool TimerOverrideEnabled() const { return timerOverride.enabled; }
  // Seconds of this stage's countdown, or 0 when the game-wide one applies.
  float TimerOverride() const { return timerOverride.Handle(0.0f); }

  // Orders the planks by ascending layer, keeping the file order within a
  // layer. The stage loader does this the first time it builds the stage:
  // the only change the game ever makes to content.
  void SortPlanksByLayer();

  static constexpr auto Fields() {
    using engine::Field;
    return std::tuple{Field("holePositions", &StageData::holePositions), Field("planksData", &StageData::planksData),
                      Field("timerOverride", &StageData::timerOverride, GameplayTimer::CONTENT_SECONDS)};
  }

 private:
  std::vector<HoleData> holePositions;
  std::vector<PlankLevelData> planksData;
  FloatToggle timerOverride;
};

}  // namespace Brakmor
