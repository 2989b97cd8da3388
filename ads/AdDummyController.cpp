/*
 * Draws the placeholder ads as ordinary UI built in code. Create lays out a root canvas, fills the
 * controller's weak references and leaves the ads inactive; Init has to follow, because the
 * buttons do nothing until their listeners are added. Showing and hiding only switch objects on
 * and off, and those active flags are the sole record of what is on screen. A button press runs a
 * close method, which hands the result to AdsManager, hides the page and then reports the ad as
 * closed.
 */
#include "ads/AdDummyController.h"

#include "ads/AdsManager.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/PageStyle.h"
#include "ui/UIUtils.h"

namespace Brakmor {
namespace {

constexpr engine::Color BANNER_COLOR{0.16f, 0.17f, 0.22f, 1.0f};
constexpr engine::Color PAGE_COLOR{0.1f, 0.11f, 0.15f, 1.0f};

// A full-screen page that takes every tap, with its bold title.
engine::RectTransform& AddPage(engine::RectTransform& root, const char* name, const char* title) {
  engine::RectTransform& page = engine::RectTransform::Create(name, &root);
  page.Stretch();
  PageStyle::AddImage(page, PAGE_COLOR, engine::Image::Shape::Rectangle);
  engine::RectTransform& titleRect = engine::RectTransform::Create("Title", &page);
  titleRect.Place({0.5f, 0.5f}, {1000.0f, 200.0f}, {0.0f, 200.0f});
  PageStyle::AddLabel(titleRect, title, 62.0f, engine::Color::White(), true);
  // Hidden from the start; the callers still add their buttons to the inactive page afterwards.
  page.GetGameObject().SetActive(false);
  return page;
}

// The button hangs from the bottom centre of the page, so position.y counts up from the bottom
// edge. CLOSE at 360 and GET REWARD at 620 are 260 apart, which leaves a gap of 60 between buttons
// 200 high.
engine::Button& AddButton(engine::RectTransform& page, const char* name, const char* caption, engine::Color color,
                          glm::vec2 position) {
  engine::Button& button = PageStyle::AddButton(page, name, caption, color, {0.5f, 0.0f}, {600.0f, 200.0f}, position);
  if (engine::Label* label = PageStyle::Caption(button)) label->fontSize = 60.0f;
  return button;
}

}  // namespace

AdDummyController& AdDummyController::Create() {
  engine::RectTransform& root = engine::RectTransform::Create(CANVAS_NAME);
  engine::GameObject& object = root.GetGameObject();
  object.SetLayer(UIUtils::UI_LAYER);
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.sortingOrder = SORTING_ORDER;
  UIUtils::MatchSize(object.AddComponent<engine::CanvasScaler>());
  object.AddComponent<engine::GraphicRaycaster>();

  engine::RectTransform& bannerArea = engine::RectTransform::Create("Banner Area", &root);
  bannerArea.Stretch();
  engine::RectTransform& banner = engine::RectTransform::Create("Banner", &bannerArea);
  // The anchors span the full width of the area, so a size delta of 0 in x keeps the strip as wide
  // as the area, while its height stays BANNER_HEIGHT. Init moves it to the top edge if the
  // settings say so.
  banner.SetAnchorMin({0.0f, 0.0f});
  banner.SetAnchorMax({1.0f, 0.0f});
  banner.SetPivot({0.5f, 0.0f});
  banner.SetSizeDelta({0.0f, BANNER_HEIGHT});
  PageStyle::AddImage(banner, BANNER_COLOR, engine::Image::Shape::Rectangle);
  engine::RectTransform& bannerText = engine::RectTransform::Create("Text", &banner);
  bannerText.Stretch();
  PageStyle::AddLabel(bannerText, "TEST BANNER", 30.0f, engine::Color::White(), true);
  banner.GetGameObject().SetActive(false);

  engine::RectTransform& interstitial = AddPage(root, "Interstitial", "TEST INTERSTITIAL");
  engine::Button& interstitialClose =
      AddButton(interstitial, INTERSTITIAL_CLOSE_BUTTON, "CLOSE", PageStyle::Red, {0.0f, 360.0f});

  engine::RectTransform& rewarded = AddPage(root, "Rewarded Video", "TEST REWARDED VIDEO");
  engine::Button& rewardedClose = AddButton(rewarded, REWARDED_CLOSE_BUTTON, "CLOSE", PageStyle::Red, {0.0f, 360.0f});
  engine::Button& rewardedReward =
      AddButton(rewarded, REWARDED_REWARD_BUTTON, "GET REWARD", PageStyle::Green, {0.0f, 620.0f});

  // The controller sits on the root itself, above the objects it refers to. Its fields are weak
  // references, so the methods below test them before use.
  auto& controller = object.AddComponent<AdDummyController>();
  controller.bannerObject = &banner.GetGameObject();
  controller.bannerRectTransform = &banner;
  controller.bannerAreaRectTransform = &bannerArea;
  controller.interstitialObject = &interstitial.GetGameObject();
  controller.interstitialCloseButton = &interstitialClose;
  controller.rewardedVideoObject = &rewarded.GetGameObject();
  controller.rewardedVideoCloseButton = &rewardedClose;
  controller.rewardedVideoRewardButton = &rewardedReward;
  return controller;
}

void AdDummyController::Init(const AdsSettings& settings) {
  // The listeners capture this without owning it, which holds because the buttons are children of
  // the object that carries the controller.
  if (engine::Button* button = interstitialCloseButton.Get()) button->onClick.Add([this] { CloseInterstitial(); });
  if (engine::Button* button = rewardedVideoCloseButton.Get()) {
    button->onClick.Add([this] { CloseRewardedVideo(false); });
  }
  if (engine::Button* button = rewardedVideoRewardButton.Get()) {
    button->onClick.Add([this] { CloseRewardedVideo(true); });
  }
  GetGameObject().DontDestroyOnLoad();
  if (engine::RectTransform* banner = bannerRectTransform.Get()) {
    const bool top = settings.dummyContainer.bannerPosition == BannerPosition::Top;
    // One number drives both anchors and the pivot. For Top it is 1, so the strip hangs down from
    // the area's upper edge; for Bottom it is 0, so it stands on the lower edge. Either way it
    // stays inside the area.
    const float edge = top ? 1.0f : 0.0f;
    banner->SetAnchorMin({0.0f, edge});
    banner->SetAnchorMax({1.0f, edge});
    banner->SetPivot({0.5f, edge});
    banner->SetAnchoredPosition({0.0f, 0.0f});
  }
}

void AdDummyController::Update() {
  engine::RectTransform* area = bannerAreaRectTransform.Get();
  const engine::Rect safe = engine::Screen::SafeArea();
  const glm::vec2 screen{static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
  // Refits only when the safe area or the screen size has changed. fittedScreen starts at zero, so
  // the first frame with a real screen always fits, and a screen smaller than one pixel is skipped
  // before the divisions below.
  if (area == nullptr || (safe == fittedSafeArea && screen == fittedScreen) || screen.x < 1.0f || screen.y < 1.0f) return;
  fittedSafeArea = safe;
  fittedScreen = screen;
  // Turns pixels into fractions of the screen. On a 1000 x 2000 screen with a safe area from y 100
  // and 1800 high, the anchors run from 0.05 to 0.95 in height.
  area->SetAnchorMin({safe.x / screen.x, safe.y / screen.y});
  area->SetAnchorMax({(safe.x + safe.width) / screen.x, (safe.y + safe.height) / screen.y});
}

void AdDummyController::ShowBanner() {
  if (engine::GameObject* banner = bannerObject.Get()) banner->SetActive(true);
}

void AdDummyController::HideBanner() {
  if (engine::GameObject* banner = bannerObject.Get()) banner->SetActive(false);
}

void AdDummyController::ShowInterstitial() {
  if (engine::GameObject* page = interstitialObject.Get()) page->SetActive(true);
}

void AdDummyController::ShowRewardedVideo() {
  if (engine::GameObject* page = rewardedVideoObject.Get()) page->SetActive(true);
}

bool AdDummyController::IsBannerShown() const {
  const engine::GameObject* banner = bannerObject.Get();
  return banner != nullptr && banner->ActiveSelf();
}

bool AdDummyController::IsInterstitialShown() const {
  const engine::GameObject* page = interstitialObject.Get();
  return page != nullptr && page->ActiveSelf();
}

bool AdDummyController::IsRewardedVideoShown() const {
  const engine::GameObject* page = rewardedVideoObject.Get();
  return page != nullptr && page->ActiveSelf();
}

void AdDummyController::CloseInterstitial() {
  // A page that is already hidden reports nothing, so a second press cannot answer twice. The
  // check also proves the weak reference is alive for the call below.
  if (!IsInterstitialShown()) return;
  // This only queues a copy of the callback, so the game hears the result after the page is hidden
  // and the close is reported. Queuing it first also keeps a close listener that starts another ad
  // from replacing it.
  AdsManager::ExecuteInterstitialCallback(true);
  interstitialObject->SetActive(false);
  AdsManager::OnProviderAdClosed(AdProvider::Dummy, AdType::Interstitial);
}

// CLOSE passes false and GET REWARD passes true; apart from that result both take the same steps,
// in the same order as for the interstitial.
void AdDummyController::CloseRewardedVideo(bool rewarded) {
  if (!IsRewardedVideoShown()) return;
  AdsManager::ExecuteRewardVideoCallback(rewarded);
  rewardedVideoObject->SetActive(false);
  AdsManager::OnProviderAdClosed(AdProvider::Dummy, AdType::RewardedVideo);
}

}  // namespace Brakmor
