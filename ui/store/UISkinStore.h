#pragma once
// The skin store page: a large preview of the selected skin over the tab's
// background (a live board turning in depth, or a flat picture), the tabs,
// a panel with the product tiles that scrolls sideways when the tab has more
// than six, a coin counter, a button that gives coins for a rewarded video,
// and a close button. The panel slides up from below when the page opens and
// back down when it closes; the banner ad hides while the page is open.
//
// Reopened, the store shows the tab opened last, scrolled to its start.
#include <memory>
#include <string>
#include <vector>

#include "core/pool/PoolGeneric.h"
#include "economy/Currency.h"
#include "economy/ui/CurrencyUIPanelSimple.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIFadeAnimation.h"
#include "ui/UIPage.h"
#include "ui/store/SkinPreview3D.h"
#include "ui/store/StepScrollbar.h"
#include "ui/store/UISkinItem.h"
#include "ui/store/UISkinItemsGrid.h"
#include "ui/store/UISkinStoreTab.h"

namespace Brakmor {

class PlankSkinData;
class SkinStoreController;

class UISkinStore final : public UIPage {
 public:
  static constexpr float PANEL_BOTTOM_OFFSET_Y = -2000.0f;
  static constexpr const char* STORE_ITEM_POOL_NAME = "StoreItem";
  // Tiles that fit without scrolling (three columns of two rows).
  static constexpr int VISIBLE_PRODUCTS = 6;
  static constexpr int CLOUD_ICONS = 20;
  static constexpr const char* COINS_FOR_ADS_FORMAT = "GET {0}";

  std::shared_ptr<engine::Prefab> tabTemplate;
  engine::Weak<engine::RectTransform> tabContainer;
  engine::Weak<engine::RectTransform> storeAnimatedPanelRect;
  engine::Weak<engine::Image> storePanelBackground;
  engine::Weak<engine::ScrollRect> productsScroll;
  engine::Weak<StepScrollbar> scrollbarHorizontal;
  engine::Weak<engine::Image> scrollFadeImage;
  engine::Weak<UISkinItemsGrid> storeGrid;
  std::shared_ptr<engine::Prefab> storeItemTemplate;
  // The price icon of video products.
  std::shared_ptr<const engine::Picture> adsIcon;
  engine::Weak<engine::CanvasGroup> previewCanvasGroup;
  engine::Weak<engine::Image> backgroundImage;
  engine::Weak<engine::RawImage> previewImage;
  engine::Weak<SkinPreview3D> storePreview3D;
  engine::Weak<engine::Button> closeButton;
  engine::Weak<CurrencyUIPanelSimple> currencyPanel;
  engine::Weak<engine::Button> coinsForAdsButton;
  engine::Weak<engine::Label> coinsForAdsText;
  engine::Weak<engine::Image> coinsForAdsCurrencyImage;
  engine::Weak<engine::RectTransform> safeAreaRectTransform;

  SkinStoreController* Controller() const;
  const std::vector<UISkinStoreTab*>& Tabs() const { return tabs; }
  const std::vector<UISkinItem*>& Items() const;
  SkinStoreProductContainer* SelectedProductContainer() const { return selectedProductContainer; }
  // The scrollbar's steps and where it stands; 0 steps when the tab does not scroll.
  int ScrollSteps() const;
  int ScrollStep() const;
  bool IsScrollEnabled() const;

  void Init() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;

  void InitTabs(UISkinStoreTab::TabCallback callback);
  void SetSelectedTab(const TabData& tab);
  void InitStoreUI(bool resetScroll);
  void UpdateCurrentPage(bool redrawStorePage);
  void CloseButton();
  void GetCoinsForAdsButton();

 protected:
  void OnDestroy() override;

 private:
  // Every tile's picture, the big pictures of flat previews and the live
  // preview of the skin the store opens on, made while the game loads, so
  // the store's first frame does not wait for them.
  void MakePictures();
  void OnCoinsForAdsWatched(bool rewarded);
  std::string SelectedProductId() const;
  // The skin the preview shows: the selected product's, else (no skin of the
  // tab is selected) the tab's first skin, so the tab shows what it sells.
  const PlankSkinData* PreviewedSkin(SkinStoreController& controller, const TabData& tab) const;

  std::vector<UISkinStoreTab*> tabs;
  std::unique_ptr<PoolGeneric<UISkinItem>> storeItemPool;
  float startedStorePanelRectPositionY = 0.0f;
  SkinStoreProductContainer* selectedProductContainer = nullptr;
  std::vector<SkinStoreProductContainer*> currentPageProductContainers;
  std::vector<SkinStoreProductContainer*> lockedPageProductContainers;
  Currency* rewardForAdsCurrency = nullptr;
  std::unique_ptr<UIFadeAnimation> currencyPanelFade;
  TweenCaseRef panelCase;
};

}  // namespace Brakmor
