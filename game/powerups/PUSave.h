#pragma once
// A booster's saved record, "powerUp_" followed by its type's name
// ("powerUp_Timer"): how many the player owns (-1 until the first start gives
// the default amount) and whether the player was shown it unlocked.
#include <cstdint>
#include <tuple>

#include "core/save/ISaveObject.h"
#include "core/save/SaveFieldClamp.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct PUSave : ISaveObject {
  static constexpr const char* SAVE_PREFIX = "powerUp_";

  std::int32_t Amount = -1;
  bool IsUnlocked = false;

  void ClampLoaded(SaveFieldClamp& clamp) override { clamp.Amount("Amount", Amount); }

  static constexpr auto Fields() {
    return std::tuple{engine::Field("Amount", &PUSave::Amount), engine::Field("IsUnlocked", &PUSave::IsUnlocked)};
  }
};

}  // namespace Brakmor
