#pragma once
// One product of the skin store: the skin it sells, its tab, and its price
// in a currency or in rewarded videos. Dummies are placeholder tiles that
// can never be bought or selected.
#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "economy/CurrencyType.h"
#include "engine/json/Fields.h"
#include "ui/store/SkinStoreProductSave.h"
#include "ui/store/SkinStoreTypes.h"

namespace Brakmor {

class SkinStoreProductData {
 public:
  // Bought with a currency, or unlocked by watching `cost` rewarded videos.
  enum class PurchaseType : std::int32_t { InGameCurrency = 0, RewardedVideo = 1 };

  const std::string& UniqueId() const { return uniqueId; }
  int Id() const { return id; }
  int TabId() const { return tabId; }
  bool IsDummy() const { return isDummy; }
  const std::string& Name() const { return name; }
  const std::string& SkinId() const { return skinId; }
  PurchaseType GetPurchaseType() const { return purchaseType; }
  CurrencyType Currency() const { return currency; }
  int Cost() const { return cost; }

  // Fetches the video record from the save system (kept for the run without one).
  void LoadSave();
  int RewardedVideoWatchedAmount() const { return save != nullptr ? save->rewardedVideoWatchedAmount : unsaved; }
  void SetRewardedVideoWatchedAmount(int amount);

  static constexpr auto Fields() {
    using engine::Field;
    return std::tuple{Field("uniqueId", &SkinStoreProductData::uniqueId),
                      Field("id", &SkinStoreProductData::id, engine::Limits{0, 1'000'000}),
                      Field("tabId", &SkinStoreProductData::tabId, engine::Limits{0, 1000}),
                      Field("isDummy", &SkinStoreProductData::isDummy),
                      Field("name", &SkinStoreProductData::name),
                      Field("skinId", &SkinStoreProductData::skinId),
                      Field("purchaseType", &SkinStoreProductData::purchaseType),
                      Field("currency", &SkinStoreProductData::currency),
                      Field("cost", &SkinStoreProductData::cost, engine::Limits{0, 1'000'000})};
  }

 private:
  std::string uniqueId;
  int id = 0;
  int tabId = 0;
  bool isDummy = false;
  std::string name;
  std::string skinId;
  PurchaseType purchaseType = PurchaseType::InGameCurrency;
  CurrencyType currency = CurrencyType::Coins;
  int cost = 0;
  SkinStoreProductSave* save = nullptr;
  int unsaved = 0;
};

}  // namespace Brakmor

template <>
struct engine::EnumNames<Brakmor::SkinStoreProductData::PurchaseType> {
  static constexpr std::array names{"InGameCurrency", "RewardedVideo"};
};
