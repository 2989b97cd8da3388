#pragma once
// The player's place in the levels, saved under the name "level". The
// fields are written directly whenever they change, so Flush has nothing to
// prepare. The field order is the order of the saved JSON text.
#include <tuple>

#include "core/save/ISaveObject.h"
#include "core/save/SaveFieldClamp.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct LevelSave : ISaveObject {
  static constexpr const char* SAVE_NAME = "level";
  // Far past any level a player reaches, and far from overflowing the
  // additions made on these indices.
  static constexpr int MAX_LEVEL_INDEX = 1'000'000;

  // Highest displayed level reached: one more than the highest ever completed.
  int MaxReachedLevelIndex = 0;
  // Database index of the level behind DisplayLevelIndex; -1 = none chosen.
  int RealLevelIndex = 0;
  // The displayed level, 0-based (the screen shows it plus 1).
  int DisplayLevelIndex = 0;
  // The level behind DisplayLevelIndex was drawn at random and is not yet completed.
  bool IsPlayingRandomLevel = false;
  // Database index of the level started last; -1 = none yet.
  int LastPlayerLevelIndex = -1;

  void Flush() override {}

  void ClampLoaded(SaveFieldClamp& clamp) override {
    clamp.Range("MaxReachedLevelIndex", MaxReachedLevelIndex, 0, MAX_LEVEL_INDEX);
    clamp.Range("RealLevelIndex", RealLevelIndex, -1, MAX_LEVEL_INDEX);
    clamp.Range("DisplayLevelIndex", DisplayLevelIndex, 0, MAX_LEVEL_INDEX);
    clamp.Range("LastPlayerLevelIndex", LastPlayerLevelIndex, -1, MAX_LEVEL_INDEX);
  }

  static constexpr auto Fields() {
    using engine::Field;
    return std::tuple{
        Field("MaxReachedLevelIndex", &LevelSave::MaxReachedLevelIndex),
        Field("RealLevelIndex", &LevelSave::RealLevelIndex),
        Field("DisplayLevelIndex", &LevelSave::DisplayLevelIndex),
        Field("IsPlayingRandomLevel", &LevelSave::IsPlayingRandomLevel),
        Field("LastPlayerLevelIndex", &LevelSave::LastPlayerLevelIndex),
    };
  }
};

}  // namespace Brakmor
