#pragma once
// A grant of boosters: `amount` boosters of one type (level rewards, booster rewards).
#include <tuple>

#include "engine/json/Fields.h"
#include "game/powerups/PUType.h"

namespace Brakmor {

struct PUPrice {
  PUType powerUpType = PUType::DestroyPlank;
  int amount = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("powerUpType", &PUPrice::powerUpType), engine::Field("amount", &PUPrice::amount, engine::Limits{1, 1000})};
  }
};

}  // namespace Brakmor
