#pragma once
// The skin store's data: its tabs with their products, the open tab, and
// buying and selecting through the skins provider. Each tab kind gives its
// first product free. Buying an unlocked product selects it; a currency
// product is paid when the balance allows; a video product counts watched
// videos and unlocks (and is selected) when they reach its cost.
//
// One component on the game scene's scripts holder; Instance() reaches it.
#include <map>
#include <vector>

#include "economy/CurrencyType.h"
#include "engine/objects/Component.h"
#include "skins/ISkinsProvider.h"
#include "ui/store/SkinStoreDatabase.h"
#include "ui/store/SkinStoreProductContainer.h"

namespace Brakmor {

class UISkinStore;

class SkinStoreController final : public engine::Component {
 public:
  // `database` must outlive the component.
  explicit SkinStoreController(SkinStoreDatabase& database) : database(&database) {}

  static SkinStoreController* Instance();

  const SkinStoreDatabase& Database() const { return *database; }
  int TabsCount() const { return static_cast<int>(database->Tabs().size()); }
  int CoinsForAdsAmount() const { return database->CoinsForAdsAmount(); }
  CurrencyType CoinsForAdsCurrency() const { return database->CurrencyForAds(); }
  ISkinsProvider* SkinsProvider() const { return skinsProvider; }
  const TabData* SelectedTabData() const { return selectedTabData; }

  // Builds the store (the provider must outlive the component).
  void Init(ISkinsProvider& provider);

  // nullptr for an index outside the tabs.
  const TabData* GetTab(int tabId) const;
  // The tab's products in database order (empty for a tab without any).
  std::vector<SkinStoreProductContainer>& GetProducts(const TabData& tab);
  // Tabs that hold products, in the order of their first product.
  const std::vector<const TabData*>& ProductTabs() const { return tabOrder; }

  void OnTabClicked(const TabData& tab);
  // Selects an unlocked product's skin and redraws the page; false (nothing
  // happens) for a locked one.
  bool SelectProduct(SkinStoreProductContainer& container);
  void UnlockAndSelect(SkinStoreProductContainer& container, bool select);
  // True when the product is (now) the player's. A video product asks for
  // a video and answers false; the video's end moves it on.
  bool BuyProduct(SkinStoreProductContainer& container, bool select, bool free);
  // The open tab's first product whose skin is selected, or nullptr.
  SkinStoreProductContainer* GetSelectedProductContainer();

 protected:
  void OnDestroy() override;

 private:
  void OnVideoWatched(const SkinStoreProductData& product, bool select);
  void RedrawPage();

  SkinStoreDatabase* database;
  ISkinsProvider* skinsProvider = nullptr;
  const TabData* selectedTabData = nullptr;
  std::map<const TabData*, std::vector<SkinStoreProductContainer>> products;
  std::vector<const TabData*> tabOrder;
  std::vector<SkinStoreProductContainer> noProducts;
};

}  // namespace Brakmor
