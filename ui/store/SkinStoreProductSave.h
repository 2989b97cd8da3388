#pragma once
// How many rewarded videos the player watched towards one store product;
// saved as "Skin Store Product :" followed by the product's unique id. It
// only grows.
#include <string>
#include <tuple>

#include "core/save/ISaveObject.h"
#include "core/save/SaveFieldClamp.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct SkinStoreProductSave : ISaveObject {
  static constexpr const char* SAVE_PREFIX = "Skin Store Product :";
  static constexpr int MAX_WATCHED = 1'000'000;

  int rewardedVideoWatchedAmount = 0;

  static std::string SaveName(const std::string& uniqueId) { return SAVE_PREFIX + uniqueId; }

  void ClampLoaded(SaveFieldClamp& clamp) override {
    clamp.Range("rewardedVideoWatchedAmount", rewardedVideoWatchedAmount, 0, MAX_WATCHED);
  }

  static constexpr auto Fields() {
    return std::tuple{
        engine::Field("rewardedVideoWatchedAmount", &SkinStoreProductSave::rewardedVideoWatchedAmount)};
  }
};

}  // namespace Brakmor
