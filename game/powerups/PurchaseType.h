#pragma once
// How the purchase popup sells a booster: for currency or for a rewarded video.
#include <array>

#include "engine/json/EnumNames.h"

namespace Brakmor {

enum class PurchaseType : int { Currency = 0, RewardedVideo = 1 };

}  // namespace Brakmor

template <>
struct engine::EnumNames<Brakmor::PurchaseType> {
  static constexpr std::array names{"Currency", "RewardedVideo"};
};
