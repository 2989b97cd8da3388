/*
 * Runs the skin store page: it fills the preview and the tile grid for the controller's selected
 * tab, slides the page in and out, and pays coins for a watched video. Init has to come first,
 * since it records the panel's resting height and creates the tile pool. InitStoreUI is the full
 * redraw, used on opening and on a tab change; it ends in UpdateCurrentPage, the lighter refresh
 * that is enough after a change of coins. Both work from selectedProductContainer, which
 * InitStoreUI fetches anew. Tween and video callbacks hold the page weakly, because it may be gone
 * when they run.
 */
#include "ui/store/UISkinStore.h"

#include "ads/AdsManager.h"
#include "core/audio/AudioController.h"
#include "core/pool/PoolManager.h"
#include "core/tween/TransformTweenCases.h"
#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/RectTransformTweenCases.h"
#include "core/tween/ui/UITweenCases.h"
#include "economy/CurrenciesController.h"
#include "economy/cloud/FloatingCloud.h"
#include "engine/log/Format.h"
#include "game/board/PlankSkinData.h"
#include "ui/NotchSaveArea.h"
#include "ui/UIController.h"
#include "ui/store/SkinBoardPicture.h"
#include "ui/store/SkinStoreController.h"
#include "ui/UIExtensions.h"

namespace Brakmor {
namespace {

constexpr float PREVIEW_FADE_TIME = 0.3f;
constexpr float PANEL_OVERSHOOT = 100.0f;
// Opening takes the long move first and then the short settling one, 0.4 + 0.2 = 0.6 in all;
// closing plays the short one first, for the same total.
constexpr float PANEL_LONG_TIME = 0.4f;
constexpr float PANEL_SHORT_TIME = 0.2f;
constexpr float CLOSE_BUTTON_TIME = 0.3f;
constexpr float CURRENCY_FADE_TIME = 0.3f;
constexpr float TAB_SPACING = 20.0f;

// Gives null for a null container, for one without skin data and for skin data of another kind, so
// callers need a single check.
const PlankSkinData* SkinOf(const SkinStoreProductContainer* container) {
  return container != nullptr ? dynamic_cast<const PlankSkinData*>(container->SkinData) : nullptr;
}


}  // namespace

SkinStoreController* UISkinStore::Controller() const { return SkinStoreController::Instance(); }

const std::vector<UISkinItem*>& UISkinStore::Items() const {
  // Returned by reference when there is no grid, so it has to outlive the call.
  static const std::vector<UISkinItem*> none;
  const UISkinItemsGrid* grid = storeGrid.Get();
  return grid != nullptr ? grid->Items() : none;
}

void UISkinStore::Init() {
  // The resting height is read before any animation moves the panel. Both animations compute their
  // targets from it, so a panel stopped halfway cannot shift the place where it comes to rest.
  if (engine::RectTransform* panel = storeAnimatedPanelRect.Get()) {
    startedStorePanelRectPositionY = panel->AnchoredPosition().y;
  }
  // The pool is registered under the name UISkinItemsGrid looks it up by; without it the grid
  // stays empty.
  if (storeItemTemplate && !storeItemPool) {
    storeItemPool = std::make_unique<PoolGeneric<UISkinItem>>(&storeItemTemplate->Root(), STORE_ITEM_POOL_NAME);
  }
  if (SkinStoreController* controller = Controller()) {
    if (engine::Label* text = coinsForAdsText.Get()) {
      text->SetText(engine::Format(COINS_FOR_ADS_FORMAT, controller->CoinsForAdsAmount()));
    }
    // May stay null. The button then keeps its icon, and OnCoinsForAdsWatched pays nothing.
    rewardForAdsCurrency = CurrenciesController::IsInitialized()
                               ? CurrenciesController::GetCurrency(controller->CoinsForAdsCurrency())
                               : nullptr;
  }
  // Listeners are added on each call and their tokens are not kept, so Init must run once per
  // page.
  if (engine::Button* close = closeButton.Get()) close->onClick.Add([this] { CloseButton(); });
  if (engine::Button* coins = coinsForAdsButton.Get()) coins->onClick.Add([this] { GetCoinsForAdsButton(); });
  if (CurrencyUIPanelSimple* panel = currencyPanel.Get()) {
    panel->Init();
    currencyPanelFade = std::make_unique<UIFadeAnimation>(*panel);
  }
  if (engine::ScrollRect* scroll = productsScroll.Get()) {
    // The scrollbar follows the scroll view: each change passes on the horizontal position, 0 at
    // the left end and 1 at the right.
    scroll->onValueChanged.Add([this](glm::vec2 position) {
      if (StepScrollbar* bar = scrollbarHorizontal.Get()) bar->SetValue(position.x);
    });
  }
  if (engine::RectTransform* safe = safeAreaRectTransform.Get()) NotchSaveArea::RegisterRectTransform(*safe);
  MakePictures();
}

// Asks for the board pictures while the page is being set up, ahead of the first InitStoreUI. The
// results are dropped here, so the calls matter for what SkinBoardPicture keeps until OnDestroy
// clears it.
void UISkinStore::MakePictures() {
  SkinStoreController* controller = Controller();
  if (controller == nullptr) return;
  for (const TabData* tab : controller->ProductTabs()) {
    for (const SkinStoreProductContainer& container : controller->GetProducts(*tab)) {
      const PlankSkinData* skin = SkinOf(&container);
      if (skin == nullptr) continue;
      SkinBoardPicture::Flat(skin->PlanksSkinData());
      // Posters are used by the flat preview alone, so 3D tabs do without them.
      if (tab->previewType == PreviewType::Preview_2D) SkinBoardPicture::Poster(skin->PlanksSkinData());
    }
  }
  if (const TabData* tab = controller->SelectedTabData(); tab != nullptr && tab->previewType == PreviewType::Preview_3D) {
    // PreviewedSkin reads this field, so it must be set before the call.
    selectedProductContainer = controller->GetSelectedProductContainer();
    if (const PlankSkinData* skin = PreviewedSkin(*controller, *tab)) SkinBoardPicture::Layers(skin->PlanksSkinData());
  }
}

void UISkinStore::OnDestroy() {
  if (storeItemPool) {
    // The manager takes the raw pointer, so the pool must still exist here; reset() comes after.
    PoolManager::DestroyPool(storeItemPool.get());
    storeItemPool.reset();
  }
  SkinBoardPicture::Clear();
}

void UISkinStore::PlayShowAnimation() {
  if (engine::CanvasGroup* group = previewCanvasGroup.Get()) {
    group->alpha = 0.0f;
    DOFade(*group, 1.0f, PREVIEW_FADE_TIME, 0.0f, true);
  }
  // The content is built before the panel starts to move, so the tiles slide in with it.
  InitStoreUI(true);
  if (engine::RectTransform* panel = storeAnimatedPanelRect.Get()) {
    const float x = panel->AnchoredPosition().x;
    panel->SetAnchoredPosition({x, PANEL_BOTTOM_OFFSET_Y});
    // Ends a move still under way, such as a closing one, so that two tweens do not pull the same
    // panel.
    TweenExtensions::KillActive(panelCase);
    engine::Weak<UISkinStore> self(this);
    const float rest = startedStorePanelRectPositionY;
    // The panel first runs 100 past its rest and then settles back: with a rest of 40 it goes to
    // 140, then to 40. The page counts as opened when the second move completes, or at once below
    // if there is no panel.
    panelCase = DOAnchoredPosition(*panel, {x, rest + PANEL_OVERSHOOT}, PANEL_LONG_TIME, 0.0f, true)
                    ->SetEasing(Ease::Type::SineInOut)
                    ->OnComplete([self, x, rest] {
                      // The page or its panel may have been destroyed during the first move, so
                      // both are looked up again.
                      UISkinStore* page = self.Get();
                      engine::RectTransform* moving = page ? page->storeAnimatedPanelRect.Get() : nullptr;
                      if (moving == nullptr) return;
                      page->panelCase = DOAnchoredPosition(*moving, {x, rest}, PANEL_SHORT_TIME, 0.0f, true)
                                            ->SetEasing(Ease::Type::SineInOut)
                                            ->OnComplete([self] {
                                              if (UISkinStore* shown = self.Get()) UIController::OnPageOpened(*shown);
                                            });
                    });
  } else {
    UIController::OnPageOpened(*this);
  }
  if (engine::Button* close = closeButton.Get()) {
    close->GetTransform().SetLocalScale(glm::vec3(0.0f));
    DOScale(close->GetTransform(), 1.0f, CLOSE_BUTTON_TIME, 0.0f, true)->SetEasing(Ease::Type::SineOut);
  }
  const bool videos = AdsManager::IsInitialized() && AdsManager::Settings().rewardedVideoType != AdProvider::Disable;
  UIExtensions::SetShown(coinsForAdsButton, videos);
  // GetCoinsForAdsButton disables the button while a video is pending; each opening starts with it
  // enabled.
  if (engine::Button* coins = coinsForAdsButton.Get()) coins->interactable = true;
  if (engine::Image* icon = coinsForAdsCurrencyImage.Get(); icon != nullptr && rewardForAdsCurrency != nullptr) {
    icon->shape = engine::Image::Shape::Picture;
    icon->picture = rewardForAdsCurrency->Icon();
  }
  if (currencyPanelFade) currencyPanelFade->Show(0.0f, 0.0f, true);
  // The balance may have changed while the page was closed.
  if (CurrencyUIPanelSimple* panel = currencyPanel.Get()) panel->Redraw();
  AdsManager::HideBanner();
}

void UISkinStore::PlayHideAnimation() {
  if (engine::Button* close = closeButton.Get()) {
    DOScale(close->GetTransform(), 0.0f, CLOSE_BUTTON_TIME, 0.0f, true)->SetEasing(Ease::Type::SineIn);
  }
  // Spawning null asks the preview for no product, so the board does not wait for the panel to
  // leave.
  if (SkinPreview3D* preview = storePreview3D.Get()) preview->SpawnProduct(nullptr);
  if (engine::CanvasGroup* group = previewCanvasGroup.Get()) DOFade(*group, 0.0f, PREVIEW_FADE_TIME, 0.0f, true);
  engine::Weak<UISkinStore> self(this);
  // Shared by both paths below. The banner that PlayShowAnimation hid is asked for again here,
  // after the page is reported closed.
  const auto closed = [self] {
    UISkinStore* page = self.Get();
    if (page == nullptr) return;
    UIController::OnPageClosed(*page);
    AdsManager::ShowBanner();
  };
  if (engine::RectTransform* panel = storeAnimatedPanelRect.Get()) {
    const float x = panel->AnchoredPosition().x;
    TweenExtensions::KillActive(panelCase);
    // The opening played backwards: a short move past the rest, then the long one down to the
    // offset the panel starts from. Closing is reported after the second move.
    panelCase = DOAnchoredPosition(*panel, {x, startedStorePanelRectPositionY + PANEL_OVERSHOOT}, PANEL_SHORT_TIME,
                                   0.0f, true)
                    ->SetEasing(Ease::Type::SineInOut)
                    ->OnComplete([self, x, closed] {
                      UISkinStore* page = self.Get();
                      engine::RectTransform* moving = page ? page->storeAnimatedPanelRect.Get() : nullptr;
                      if (moving == nullptr) return;
                      page->panelCase = DOAnchoredPosition(*moving, {x, PANEL_BOTTOM_OFFSET_Y}, PANEL_LONG_TIME, 0.0f,
                                                           true)
                                            ->SetEasing(Ease::Type::SineInOut)
                                            ->OnComplete(closed);
                    });
  } else {
    closed();
  }
  if (currencyPanelFade) currencyPanelFade->Hide(CURRENCY_FADE_TIME);
}

void UISkinStore::InitTabs(UISkinStoreTab::TabCallback callback) {
  tabs.clear();
  SkinStoreController* controller = Controller();
  engine::RectTransform* container = tabContainer.Get();
  if (controller == nullptr || container == nullptr || !tabTemplate) return;
  for (const TabData& tab : controller->Database().Tabs()) {
    // Skipped tabs leave no gap, because the position below counts the tabs already placed.
    if (!tab.isActive) continue;
    engine::GameObject* copy = engine::GameObject::Instantiate(tabTemplate->Root(), &container->GetTransform());
    if (copy == nullptr) continue;
    copy->SetName("Store Tab " + tab.uniqueId);
    copy->GetTransform().SetLocalScale(glm::vec3(1.0f));
    // Side by side from the left, in database order.
    engine::RectTransform& rect = engine::RectTransform::Of(*copy);
    const glm::vec2 size = engine::RectTransform::Of(tabTemplate->Root()).SizeDelta();
    // With a template 200 wide the third tab starts at 2 * (200 + 20) = 440.
    rect.Place({0.0f, 0.0f}, size, {static_cast<float>(tabs.size()) * (size.x + TAB_SPACING), 0.0f});
    copy->SetActive(true);
    auto* storeTab = copy->GetComponent<UISkinStoreTab>();
    if (storeTab == nullptr) continue;
    storeTab->Init(tab, callback);
    tabs.push_back(storeTab);
  }
}

void UISkinStore::SetSelectedTab(const TabData& tab) {
  // Tabs are matched by address, so the argument must be the database's own TabData and not a
  // copy. InitStoreUI then asks the controller for its selected tab and marks the buttons once
  // more, so the controller has to have switched already.
  for (UISkinStoreTab* storeTab : tabs) storeTab->SetSelectedStatus(storeTab->Data() == &tab);
  InitStoreUI(true);
}

const PlankSkinData* UISkinStore::PreviewedSkin(SkinStoreController& controller, const TabData& tab) const {
  // The selected skin is previewed even if it is not among this tab's products. With none
  // selected, the first product that has a plank skin stands in, and a tab without such products
  // gives null.
  if (const PlankSkinData* selected = SkinOf(selectedProductContainer)) return selected;
  for (const SkinStoreProductContainer& container : controller.GetProducts(tab)) {
    if (const PlankSkinData* skin = SkinOf(&container)) return skin;
  }
  return nullptr;
}

std::string UISkinStore::SelectedProductId() const {
  return selectedProductContainer != nullptr ? selectedProductContainer->ProductData->UniqueId() : std::string();
}

void UISkinStore::InitStoreUI(bool resetScroll) {
  SkinStoreController* controller = Controller();
  if (controller == nullptr || controller->SelectedTabData() == nullptr) return;
  // Tiles go back to the pool before the grid takes new ones, so the old tab's tiles are reused
  // and do not remain beside the new ones.
  if (storeItemPool) storeItemPool->ReturnToPoolEverything(false);
  const TabData& tab = *controller->SelectedTabData();
  // Fetched before PreviewedSkin and SelectedProductId, which both read it.
  selectedProductContainer = controller->GetSelectedProductContainer();
  const PlankSkinData* skin = PreviewedSkin(*controller, tab);
  const bool live = tab.previewType == PreviewType::Preview_3D;
  if (SkinPreview3D* preview = storePreview3D.Get()) {
    // Switched on before Init and SpawnProduct; a flat tab leaves the object off.
    preview->GetGameObject().SetActive(live);
    if (live) {
      preview->Init();
      preview->SpawnProduct(skin != nullptr ? &skin->PlanksSkinData() : nullptr);
    }
  }
  UIExtensions::SetShown(previewImage, !live);
  if (engine::RawImage* flat = previewImage.Get(); flat != nullptr && !live) {
    flat->picture = skin != nullptr ? SkinBoardPicture::Poster(skin->PlanksSkinData()).picture : nullptr;
    // Without a skin the image turns transparent, as one without a picture could show as a plain
    // block.
    flat->color = skin != nullptr ? engine::Color::White() : engine::Color::Clear();
  }
  if (engine::Image* background = backgroundImage.Get()) background->color = tab.backgroundColor;
  if (UISkinItemsGrid* grid = storeGrid.Get()) {
    grid->Init(*controller, controller->GetProducts(tab), SelectedProductId(), adsIcon);
  }
  if (resetScroll) {
    if (engine::ScrollRect* scroll = productsScroll.Get()) {
      scroll->StopMovement();
      // Back to the middle first: a grid that fits does not scroll, and
      // stands where it was put.
      if (engine::RectTransform* content = scroll->content.Get()) {
        content->SetAnchoredPosition({0.0f, content->AnchoredPosition().y});
      }
      // Left end in x, top in y; the scrollbar is then set to the same place by hand.
      scroll->SetNormalizedPosition({0.0f, 1.0f});
    }
    if (StepScrollbar* bar = scrollbarHorizontal.Get()) bar->SetValue(0.0f);
  }
  UpdateCurrentPage(true);
  for (UISkinStoreTab* storeTab : tabs) storeTab->SetSelectedStatus(storeTab->Data() == &tab);
}

// Rebuilds the product lists and refreshes colours, tiles and scrolling, but does not fetch the
// selected product again: after a new selection InitStoreUI is the one to call. The lists point
// into the controller's product vector and hold good only as long as its elements stay in place.
void UISkinStore::UpdateCurrentPage(bool redrawStorePage) {
  SkinStoreController* controller = Controller();
  if (controller == nullptr || controller->SelectedTabData() == nullptr) return;
  const TabData& tab = *controller->SelectedTabData();
  currentPageProductContainers.clear();
  lockedPageProductContainers.clear();
  for (SkinStoreProductContainer& container : controller->GetProducts(tab)) {
    currentPageProductContainers.push_back(&container);
    if (!container.IsUnlocked() && !container.ProductData->IsDummy()) lockedPageProductContainers.push_back(&container);
  }
  if (redrawStorePage) {
    if (UISkinItemsGrid* grid = storeGrid.Get()) grid->UpdateItems(SelectedProductId());
  }
  if (engine::Image* panel = storePanelBackground.Get()) panel->color = tab.panelColor;
  // Takes the panel's colour but keeps the image's own alpha.
  if (engine::Image* fade = scrollFadeImage.Get()) fade->color = tab.panelColor.WithAlpha(fade->color.a);
  const int n = static_cast<int>(currentPageProductContainers.size());
  const bool scrolls = n > VISIBLE_PRODUCTS;
  if (engine::ScrollRect* scroll = productsScroll.Get()) scroll->SetEnabled(scrolls);
  UIExtensions::SetShown(scrollbarHorizontal, scrolls);
  UIExtensions::SetShown(scrollFadeImage, scrolls);
  // Two products beyond VISIBLE_PRODUCTS add a step, and an odd count adds one more for its partly
  // filled column. An even n that is 2 over gives 2 / 2 + 1 + 0 = 2 steps. For short lists the
  // result means nothing, as the bar is hidden.
  if (StepScrollbar* bar = scrollbarHorizontal.Get()) bar->SetNumberOfSteps((n - VISIBLE_PRODUCTS) / 2 + 1 + n % 2);
}

int UISkinStore::ScrollSteps() const {
  const StepScrollbar* bar = scrollbarHorizontal.Get();
  // A hidden bar still holds a step count from UpdateCurrentPage, so its active state decides
  // whether that count is reported.
  return bar != nullptr && bar->GetGameObject().ActiveSelf() ? bar->NumberOfSteps() : 0;
}

int UISkinStore::ScrollStep() const {
  const StepScrollbar* bar = scrollbarHorizontal.Get();
  return bar != nullptr && bar->GetGameObject().ActiveSelf() ? bar->Step() : 0;
}

bool UISkinStore::IsScrollEnabled() const {
  const engine::ScrollRect* scroll = productsScroll.Get();
  return scroll != nullptr && scroll->Enabled();
}

void UISkinStore::CloseButton() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  UIController::HidePage<UISkinStore>();
}

void UISkinStore::GetCoinsForAdsButton() {
  AudioController::PlaySound(AudioController::AudioClips().buttonSound);
  // Blocks a second request while the video is pending. OnCoinsForAdsWatched enables the button
  // again, at once when nothing is earned, otherwise after the coins are credited.
  if (engine::Button* coins = coinsForAdsButton.Get()) coins->interactable = false;
  engine::Weak<UISkinStore> self(this);
  AdsManager::ShowRewardBasedVideo(
      [self](bool rewarded) {
        if (UISkinStore* page = self.Get()) page->OnCoinsForAdsWatched(rewarded);
      },
      true);
}

void UISkinStore::OnCoinsForAdsWatched(bool rewarded) {
  engine::Button* coins = coinsForAdsButton.Get();
  SkinStoreController* controller = Controller();
  if (!rewarded || controller == nullptr || rewardForAdsCurrency == nullptr) {
    if (coins != nullptr) coins->interactable = true;
    return;
  }
  engine::Weak<UISkinStore> self(this);
  const CurrencyType type = controller->CoinsForAdsCurrency();
  const int amount = controller->CoinsForAdsAmount();
  // Type and amount are captured by value, so the coins are added even if the page has gone by
  // then; only the redraw and the button need the page. The refresh follows the payment, so prices
  // that have become affordable change colour and their tiles can be tapped.
  const auto credit = [self, type, amount] {
    CurrenciesController::Add(type, amount);
    UISkinStore* page = self.Get();
    if (page == nullptr) return;
    page->UpdateCurrentPage(true);
    if (engine::Button* button = page->coinsForAdsButton.Get()) button->interactable = true;
  };
  engine::Label* from = coinsForAdsText.Get();
  CurrencyUIPanelSimple* to = currencyPanel.Get();
  // Without both ends there is no path for the flying coins, so the payment is made directly.
  if (from == nullptr || to == nullptr) {
    credit();
    return;
  }
  // The payment is handed to the cloud as its callback and must not also be made here, or the
  // coins would count twice.
  FloatingCloud::SpawnCurrency(CurrencyTypeName(type), engine::RectTransform::Of(from->GetGameObject()),
                               engine::RectTransform::Of(to->GetGameObject()), CLOUD_ICONS, "", credit);
}

}  // namespace Brakmor
