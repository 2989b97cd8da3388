#pragma once
// The offline provider's placeholder ads, on a persistent canvas of its own
// ("[ADS DUMMY CANVAS]", above everything else): a "TEST BANNER" strip along
// the bottom (or top) edge, a full-screen "TEST INTERSTITIAL" page with a
// CLOSE button, and a full-screen "TEST REWARDED VIDEO" panel with CLOSE
// (no reward) and GET REWARD. All three start hidden. Each button reports
// to the ads manager once and hides its page.
#include <glm/glm.hpp>

#include "ads/AdsSettings.h"
#include "engine/math/Rect.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

class AdDummyController final : public engine::Component {
 public:
  static constexpr const char* CANVAS_NAME = "[ADS DUMMY CANVAS]";
  static constexpr int SORTING_ORDER = 9999;
  static constexpr float BANNER_HEIGHT = 84.0f;  // canvas units
  // Object names of the buttons (scripted runs press them by name).
  static constexpr const char* INTERSTITIAL_CLOSE_BUTTON = "Interstitial Close Button";
  static constexpr const char* REWARDED_CLOSE_BUTTON = "Rewarded Video Close Button";
  static constexpr const char* REWARDED_REWARD_BUTTON = "Rewarded Video Reward Button";

  engine::Weak<engine::GameObject> bannerObject;
  engine::Weak<engine::GameObject> interstitialObject;
  engine::Weak<engine::Button> interstitialCloseButton;
  engine::Weak<engine::GameObject> rewardedVideoObject;
  engine::Weak<engine::Button> rewardedVideoCloseButton;
  engine::Weak<engine::Button> rewardedVideoRewardButton;
  engine::Weak<engine::RectTransform> bannerRectTransform;
  // Where the strip lies along its edge: the screen's safe area, so that it
  // sits above a home indicator (or below a notch), as a phone's banner does.
  engine::Weak<engine::RectTransform> bannerAreaRectTransform;

  // Builds the canvas with its three hidden pages; answers its controller.
  static AdDummyController& Create();

  // Hooks the buttons up, keeps the canvas across scene changes and puts
  // the strip on the edge the settings name.
  void Init(const AdsSettings& settings);

  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowRewardedVideo();

  bool IsBannerShown() const;
  bool IsInterstitialShown() const;
  bool IsRewardedVideoShown() const;

 protected:
  // Keeps the banner's area on the screen's safe area.
  void Update() override;

 private:
  void CloseInterstitial();
  void CloseRewardedVideo(bool rewarded);

  engine::Rect fittedSafeArea;
  glm::vec2 fittedScreen{0.0f, 0.0f};
};

}  // namespace Brakmor
