/*
 * Groups the database's products by tab and handles unlocking, paying for and selecting their
 * skins. Init must run first, since it sets the provider and fills the lists that the other
 * methods read. Purchases end in UnlockAndSelect, either at once or, for a video product, from
 * OnVideoWatched after enough videos. Changes reach the screen through RedrawPage.
 */
#include "ui/store/SkinStoreController.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "economy/CurrenciesController.h"
#include "engine/objects/ObjectId.h"
#include "ui/UIController.h"
#include "ui/store/UISkinStore.h"

namespace Brakmor {
namespace {

SkinStoreController*& InstanceSlot() {
  static SkinStoreController* instance = nullptr;
  return instance;
}

}  // namespace

SkinStoreController* SkinStoreController::Instance() { return InstanceSlot(); }

void SkinStoreController::OnDestroy() {
  // Clears the slot only if it still holds this object, so a controller that has since taken over
  // stays reachable.
  if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

void SkinStoreController::Init(ISkinsProvider& provider) {
  InstanceSlot() = this;
  skinsProvider = &provider;
  products.clear();
  tabOrder.clear();
  // Tabs are ordered by their first product.
  for (SkinStoreProductData& product : database->Products()) {
    const TabData* tab = GetTab(product.TabId());
    // A product whose tab index is out of range is left out of the store.
    if (tab == nullptr) continue;
    if (!products.contains(tab)) tabOrder.push_back(tab);
    product.LoadSave();
    // Containers point into the database's product list, which must not be resized afterwards.
    // Dummies carry no skin, so SkinData has to be checked before use.
    products[tab].push_back({&product, product.IsDummy() ? nullptr : provider.GetSkinData(product.SkinId())});
  }
  database->FillTabTypes();

  if (UISkinStore* page = UIController::GetPage<UISkinStore>()) {
    page->InitTabs([this](const TabData& tab) { OnTabClicked(tab); });
  }

  // Each tab kind gives its first product to every player.
  std::vector<SkinTab> seen;
  for (const TabData* tab : tabOrder) {
    // Goes by kind, not by tab: of two tabs with the same type, only the earlier in tabOrder gives
    // a skin. If its first product has none, that kind gives nothing, as it is already marked as
    // seen.
    if (std::find(seen.begin(), seen.end(), tab->type) != seen.end()) continue;
    seen.push_back(tab->type);
    SkinStoreProductContainer& first = products[tab].front();
    if (first.SkinData != nullptr && !first.SkinData->IsUnlocked()) provider.UnlockSkin(*first.SkinData, false);
  }
  selectedTabData = GetTab(0);
}

const TabData* SkinStoreController::GetTab(int tabId) const {
  const auto& tabs = database->Tabs();
  return tabId >= 0 && tabId < static_cast<int>(tabs.size()) ? &tabs[static_cast<size_t>(tabId)] : nullptr;
}

std::vector<SkinStoreProductContainer>& SkinStoreController::GetProducts(const TabData& tab) {
  const auto it = products.find(&tab);
  if (it != products.end()) return it->second;
  // Callers get a reference they can change, so the shared empty list is emptied again each time.
  noProducts.clear();
  return noProducts;
}

void SkinStoreController::OnTabClicked(const TabData& tab) {
  selectedTabData = &tab;
  if (UISkinStore* page = UIController::GetPage<UISkinStore>()) page->SetSelectedTab(tab);
}

bool SkinStoreController::SelectProduct(SkinStoreProductContainer& container) {
  if (!container.IsUnlocked()) return false;
  skinsProvider->SelectSkin(*container.SkinData);
  RedrawPage();
  return true;
}

void SkinStoreController::UnlockAndSelect(SkinStoreProductContainer& container, bool select) {
  if (container.SkinData == nullptr) return;
  skinsProvider->UnlockSkin(*container.SkinData, false);
  if (select) SelectProduct(container);
}

bool SkinStoreController::BuyProduct(SkinStoreProductContainer& container, bool select, bool free) {
  if (container.ProductData->IsDummy() || container.SkinData == nullptr) return false;
  // Comes before any payment, so an owned product is never charged again.
  if (container.IsUnlocked()) return SelectProduct(container);
  if (free) {
    UnlockAndSelect(container, select);
    return true;
  }
  const SkinStoreProductData& product = *container.ProductData;
  if (product.GetPurchaseType() == SkinStoreProductData::PurchaseType::InGameCurrency) {
    // A balance that is too low ends here with nothing taken.
    if (!CurrenciesController::HasAmount(product.Currency(), product.Cost())) return false;
    CurrenciesController::Substract(product.Currency(), product.Cost());
    UnlockAndSelect(container, select);
    return true;
  }
  // The container may be rebuilt while the video plays: find it again by its product.
  engine::Weak<SkinStoreController> self(this);
  const SkinStoreProductData* watched = &product;
  AdsManager::ShowRewardBasedVideo(
      [self, watched, select](bool rewarded) {
        SkinStoreController* store = self.Get();
        if (rewarded && store != nullptr) store->OnVideoWatched(*watched, select);
      },
      true);
  return false;
}

void SkinStoreController::OnVideoWatched(const SkinStoreProductData& product, bool select) {
  for (auto& [tab, list] : products) {
    for (SkinStoreProductContainer& container : list) {
      if (container.ProductData != &product) continue;
      SkinStoreProductData& data = *container.ProductData;
      data.SetRewardedVideoWatchedAmount(data.RewardedVideoWatchedAmount() + 1);
      // With a cost of 3, the first two videos only raise the count and redraw the page; the third
      // unlocks the skin.
      if (data.RewardedVideoWatchedAmount() >= data.Cost()) UnlockAndSelect(container, select);
      RedrawPage();
      return;
    }
  }
}

SkinStoreProductContainer* SkinStoreController::GetSelectedProductContainer() {
  if (selectedTabData == nullptr) return nullptr;
  for (SkinStoreProductContainer& container : GetProducts(*selectedTabData)) {
    if (container.SkinData != nullptr && skinsProvider->IsSkinSelected(*container.SkinData)) return &container;
  }
  return nullptr;
}

void SkinStoreController::RedrawPage() {
  UISkinStore* page = UIController::GetPage<UISkinStore>();
  // A page that is not on display is left alone.
  if (page != nullptr && page->IsPageDisplayed()) page->InitStoreUI(false);
}

}  // namespace Brakmor
