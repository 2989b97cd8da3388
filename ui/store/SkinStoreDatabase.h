#pragma once
// The skin store's content (content/store/store.json): its tabs, its
// products in display order, and what the coins-for-a-video button gives.
#include <string>
#include <tuple>
#include <vector>

#include "economy/CurrencyType.h"
#include "engine/json/Fields.h"
#include "ui/store/SkinStoreProductData.h"
#include "ui/store/TabData.h"

namespace Brakmor {

class PlanksSkinsDatabase;

class SkinStoreDatabase {
 public:
  static constexpr const char* FILE_NAME = "store/store.json";

  const std::vector<TabData>& Tabs() const { return tabs; }
  std::vector<SkinStoreProductData>& Products() { return products; }
  const std::vector<SkinStoreProductData>& Products() const { return products; }
  int CoinsForAdsAmount() const { return coinsForAdsAmount; }
  CurrencyType CurrencyForAds() const { return currencyForAds; }
  // Every tab kind, filled when the store is built.
  const std::vector<SkinTab>& TabTypes() const { return tabTypes; }
  void FillTabTypes();

  // Reads the file (below the content folder) and checks it against the
  // board skins: every product names a tab that exists and, unless it is a
  // dummy, a skin that exists and a price of at least 0 (at least 1 video);
  // unique ids are unique. Answers every problem as "FILE: FIELD: PROBLEM";
  // `out` is replaced only when there is none.
  static std::vector<std::string> Load(SkinStoreDatabase& out, const PlanksSkinsDatabase& skins,
                                       const std::string& file = FILE_NAME);

  static constexpr auto Fields() {
    using engine::Field;
    return std::tuple{Field("tabs", &SkinStoreDatabase::tabs), Field("products", &SkinStoreDatabase::products),
                      Field("coinsForAdsAmount", &SkinStoreDatabase::coinsForAdsAmount, engine::Limits{1, 1'000'000}),
                      Field("currencyForAds", &SkinStoreDatabase::currencyForAds)};
  }

 private:
  std::vector<TabData> tabs;
  std::vector<SkinStoreProductData> products;
  int coinsForAdsAmount = 100;
  CurrencyType currencyForAds = CurrencyType::Coins;
  std::vector<SkinTab> tabTypes;
};

}  // namespace Brakmor
