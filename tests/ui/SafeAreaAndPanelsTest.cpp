/*
 * Checks the parts of the interface that depend on the screen's shape or on time: panels kept
 * inside the safe area, the strip that covers a level change, the fade and pop animations, and the
 * bar with rounded ends. Tests set the screen and the advertising state first, then build a root
 * canvas, and run the controller's Init where a part needs it. Results are read from anchors,
 * positions or the draw list instead of from pictures on disk. Screen, advertising and safe area
 * are global state, so the order of these calls matters.
 */
#include <gtest/gtest.h>

#include "ads/Monetization.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/RawImage.h"
#include "tests/ui/PageFixture.h"
#include "ui/NotchSaveArea.h"
#include "ui/Overlay.h"
#include "ui/SlicedFilledImage.h"
#include "ui/SlicedFilledImageExtensions.h"
#include "ui/SwapOverlayPanel.h"
#include "ui/UIScaleAnimation.h"
#include "ui/UIUtils.h"

namespace ui_pages {
namespace {

using Brakmor::AdProvider;
using Brakmor::AdsManager;
using Brakmor::NotchSaveArea;
using Brakmor::UIController;

// Anchors are fractions of the screen, so 1e-4 is about a quarter of a pixel on a height of 2400.
void ExpectAnchors(const engine::RectTransform& rect, glm::vec2 min, glm::vec2 max) {
  EXPECT_NEAR(rect.AnchorMin().x, min.x, 1e-4f);
  EXPECT_NEAR(rect.AnchorMin().y, min.y, 1e-4f);
  EXPECT_NEAR(rect.AnchorMax().x, max.x, 1e-4f);
  EXPECT_NEAR(rect.AnchorMax().y, max.y, 1e-4f);
}

// Fit prepares everything up to the first fitting and returns the panel. The tests then change the
// screen or the ads and look at the same panel again.
class SafeAreaTest : public PageTest {
 protected:
  // 1080 x 2400 with a safe area of (0, 80, 1080, 2200), fitted vertically only.
  engine::RectTransform& Fit(AdProvider banner) {
    // Advertising switched off: only the settings' banner provider counts here.
    Brakmor::MonetizationSettings settings;
    settings.isModuleActive = false;
    settings.ads.emplace();
    settings.ads->bannerType = banner;
    settings.ads->loadAdsOnStart = false;
    settings.ads->isConsentEnabled = false;
    Brakmor::Monetization::Init(settings);
    // Both take the same settings, and both come before the controller's Init, because the first
    // fitting already has to know whether a banner takes room.
    AdsManager::Init(settings);
    engine::Screen::SetSize(1080, 2400);
    // The area starts 80 pixels from the bottom and ends at 80 + 2200 = 2280, which is 0.95 of
    // 2400. That is the upper anchor the tests expect.
    engine::Screen::SetSafeArea(engine::Rect{0, 80, 1080, 2200});
    UIController& controller = MakeRoot();
    engine::RectTransform& panel = engine::RectTransform::Create("Safe Panel", &Root(*canvas));
    // With x left out, the horizontal anchors stay at 0 and 1 whatever side margins the screen
    // reports.
    controller.notchSaveArea.conformX = false;
    // Listed before Init, so the first fitting includes this panel.
    controller.notchSaveArea.safePanels.emplace_back(&panel);
    controller.Init();
    controller.InitPages();
    return panel;
  }
};

TEST_F(SafeAreaTest, WithoutABannerTheAnchorsFollowTheSafeArea) {
  ExpectAnchors(Fit(AdProvider::Disable), {0.0f, 80.0f / 2400.0f}, {1.0f, 0.95f});
}

TEST_F(SafeAreaTest, ABannerTakesNinetyPixelsFromTheBottomUntilForcedAdsAreOff) {
  engine::RectTransform& panel = Fit(AdProvider::Dummy);
  // The banner's 90 pixels are added to the lower margin of 80, which gives 170. The upper anchor
  // does not move.
  ExpectAnchors(panel, {0.0f, 170.0f / 2400.0f}, {1.0f, 0.95f});
  // The capture has to exist before the call whose message it checks.
  engine::LogCapture log;
  AdsManager::DisableForcedAd();  // gives the strip back at once
  EXPECT_TRUE(log.Contains("[Ads Manager]: Banners and interstitials are disabled!"));
  ExpectAnchors(panel, {0.0f, 80.0f / 2400.0f}, {1.0f, 0.95f});
}

TEST_F(SafeAreaTest, PanelsFollowLaterChangesAndLateRegistrations) {
  engine::RectTransform& panel = Fit(AdProvider::Disable);
  engine::RectTransform& late = engine::RectTransform::Create("Late Panel", &Root(*canvas));
  NotchSaveArea::RegisterRectTransform(late);
  // No frame runs between registering and this check: a late panel is fitted during the
  // registration itself.
  ExpectAnchors(late, {0.0f, 80.0f / 2400.0f}, {1.0f, 0.95f});
  // The phone turns: the controller notices on its next frame.
  engine::Screen::SetSize(2400, 1080);
  // The side margins of 100 pixels are ignored because x is not fitted, and vertically the area is
  // the whole 1080, so the expected anchors span the full screen.
  engine::Screen::SetSafeArea(engine::Rect{100, 0, 2200, 1080});
  // The panel is destroyed while still registered, so the next fitting also has to get past an
  // entry whose object is gone.
  engine::GameObject::Destroy(&late.GetGameObject());
  Frames(2);
  ExpectAnchors(panel, {0.0f, 0.0f}, {1.0f, 1.0f});
}

TEST_F(SafeAreaTest, ANegativeAreaIsNotApplied) {
  engine::RectTransform& panel = Fit(AdProvider::Disable);
  // Applied as it is, this area would put the lower anchor at -50 / 2400, below the screen. The
  // anchors from the last valid area stay instead.
  engine::Screen::SetSafeArea(engine::Rect{0, -50, 1080, 2400});
  NotchSaveArea::Refresh(true);
  ExpectAnchors(panel, {0.0f, 80.0f / 2400.0f}, {1.0f, 0.95f});
}

TEST(UIUtilsTest, DiagonalInInches) {
  engine::Screen::SetSize(1080, 1920);
  engine::Screen::SetDpi(440.0f);
  // The diagonal is sqrt(1080² + 1920²), about 2202.9 pixels, and divided by 440 pixels per inch
  // it gives 5.0066.
  EXPECT_NEAR(Brakmor::UIUtils::GetDeviceDiagonalSizeInInches(), 5.006f, 1e-3f);
  // This test has no fixture to clean up after it, so it puts the global screen values back
  // itself.
  engine::Screen::Reset();
}

// ---- swap overlay ----------------------------------------------------------

TEST_F(PageTest, SwapOverlayStripCoversTheScreenWithItsOpaqueStretch) {
  engine::Screen::SetSize(1080, 2340);
  UIController& controller = MakeRoot();
  auto& overlay = engine::RectTransform::Create("Swap Overlay", &Root(*canvas));
  overlay.Stretch();
  overlay.GetGameObject().AddComponent<engine::Canvas>();
  auto& strip = engine::RectTransform::Create("Strip", &overlay);
  auto& image = strip.GetGameObject().AddComponent<engine::RawImage>();
  auto& swap = overlay.GetGameObject().AddComponent<Brakmor::SwapOverlayPanel>();
  swap.image = &image;
  // Opaque from 0.25 to 0.75, which is half of the strip. For that half to cover 2340 pixels the
  // strip must be 2340 / 0.5 = 4680 long.
  swap.gradient.alphaKeys = {{0.0f, 0.0f}, {1.0f, 0.25f}, {1.0f, 0.75f}, {0.0f, 1.0f}};
  controller.Init();

  // Phone: the reference width, the screen's aspect; the opaque half is one screen.
  EXPECT_FLOAT_EQ(swap.Size().x, 1090.0f);
  EXPECT_FLOAT_EQ(swap.Size().y, 2340.0f * 2.0f);
  EXPECT_FLOAT_EQ(swap.Center().y, 0.0f);
  ASSERT_NE(image.picture, nullptr);
  EXPECT_EQ(image.picture->Height(), 100);
  // The gradient is baked into a picture 100 rows high: row 0 is the transparent end and row 50
  // lies in the middle of the opaque stretch.
  EXPECT_NEAR(image.picture->GetPixel(0, 0).a, 0.0f, 0.01f);
  EXPECT_NEAR(image.picture->GetPixel(0, 50).a, 1.0f, 0.01f);

  int covered = 0;
  Brakmor::Overlay::Show(0.3f, [&] { ++covered; });
  // Show puts the strip a full length above the centre at once. It then slides down to the centre,
  // and Hide carries on downwards to a full length below.
  EXPECT_EQ(strip.AnchoredPosition(), glm::vec2(0.0f, swap.Size().y));
  // Ten steps of 0.05 s make 0.5 s, enough for the 0.3 s slide, and the callback must still have
  // run just once.
  Frames(10, 0.05f);
  EXPECT_EQ(covered, 1);
  EXPECT_EQ(strip.AnchoredPosition(), swap.Center());
  Brakmor::Overlay::Hide(0.3f, {});
  Frames(10, 0.05f);
  EXPECT_EQ(strip.AnchoredPosition(), glm::vec2(0.0f, -swap.Size().y));
}

TEST_F(PageTest, SwapOverlayWithASingleOpaqueKeyStaysFinite) {
  UIController& controller = MakeRoot();
  auto& overlay = engine::RectTransform::Create("Swap Overlay", &Root(*canvas));
  overlay.GetGameObject().AddComponent<engine::Canvas>();
  auto& swap = overlay.GetGameObject().AddComponent<Brakmor::SwapOverlayPanel>();
  // The opaque stretch starts and ends at 0.5, so its length is zero and dividing by it would give
  // an infinite strip. No image is assigned either, and Init has to manage without one.
  swap.gradient.alphaKeys = {{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}};
  controller.Init();
  EXPECT_FLOAT_EQ(swap.Size().y, 1920.0f);
}

// ---- animations ------------------------------------------------------------

TEST_F(PageTest, FadeAndPopWithoutATargetReportAndComplete) {
  engine::LogCapture log;
  int completions = 0;
  // The cast picks the constructor that takes this pointer type. Completion is reported at once,
  // without a frame, because callers such as the fading pages tell the controller they are done
  // from that callback.
  Brakmor::UIFadeAnimation(static_cast<engine::CanvasGroup*>(nullptr)).Show(0.3f, 0.0f, false, [&] { ++completions; });
  Brakmor::UIScaleAnimation(static_cast<engine::GameObject*>(nullptr)).Hide(1.1f, 0.3f, 0.0f, false, [&] { ++completions; });
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(log.Contains(
      "CanvasGroup value cannot be null. Please ensure it is assigned in the Inspector or passed through the "
      "constructor."));
  EXPECT_TRUE(log.Contains(
      "Transform value cannot be null. Please ensure it is assigned in the Inspector or passed through the "
      "constructor."));
}

TEST_F(PageTest, PopShowsPastTheMultiplierAndSettlesAtOne) {
  engine::GameObject* panel = engine::GameObject::Create("Panel");
  Brakmor::UIScaleAnimation pop(panel);
  int done = 0;
  pop.Show(1.2f, 1.0f, 0.0f, false, [&] { ++done; });
  // The scale drops to zero inside Show, before any frame, so the panel is not seen at full size
  // first.
  EXPECT_EQ(panel->GetTransform().LocalScale().x, 0.0f);
  Frames(16, 0.04f);  // 0.64 s: the peak
  EXPECT_NEAR(panel->GetTransform().LocalScale().x, 1.2f, 1e-4f);
  // Ten more steps bring the time to 1.04 s, just past the duration of 1 s.
  Frames(10, 0.04f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(panel->GetTransform().LocalScale(), glm::vec3(1.0f));
  // The immediate form reaches its end value within the call, with no frame needed.
  pop.Hide(1.2f, 0.0f, 0.0f, true);
  EXPECT_EQ(panel->GetTransform().LocalScale(), glm::vec3(0.0f));
}

// ---- sliced filled image ---------------------------------------------------

class SlicedFillTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    MakeRoot();
    bar = &engine::RectTransform::Create("Bar", &Root(*canvas));
    bar->SetSizeDelta({800, 300});
    image = &bar->GetGameObject().AddComponent<Brakmor::SlicedFilledImage>();
    image->cornerRadius = 50.0f;
  }
  // Left and right ends of what is drawn, screen pixels.
  std::pair<float, float> DrawnSpan() {
    // The bar is the only thing drawn on this canvas, so the extremes of all vertices are the ends
    // of the bar.
    const engine::UIDrawList& list = engine::UISystem::Get().BuildDrawList();
    // With nothing drawn these start values come back unchanged, and the left end is then greater
    // than the right.
    float lo = 1e9f, hi = -1e9f;
    for (const engine::UIVertex& v : list.Vertices()) {
      lo = std::min(lo, v.position.x);
      hi = std::max(hi, v.position.x);
    }
    return {lo, hi};
  }
  engine::RectTransform* bar = nullptr;
  Brakmor::SlicedFilledImage* image = nullptr;
};

TEST_F(SlicedFillTest, PreservedBordersKeepBothCapsAndTheFillTweens) {
  // One frame has to pass before the bar's screen rectangle is measured.
  Frames(1);
  const engine::Rect screen = bar->ScreenRect();
  // Two caps of the corner picture's border: radius + 1 pixels each.
  const float caps = 2.0f * 51.0f;
  Brakmor::DOFillAmount(*image, 0.5f, 0.2f);
  Frames(12);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
  auto [lo, hi] = DrawnSpan();
  EXPECT_NEAR(lo, screen.x, 0.01f);
  // Only the part between the caps is scaled by the fill. For a bar 800 pixels wide that is 102 +
  // 698 * 0.5 = 451.
  EXPECT_NEAR(hi - lo, caps + (screen.width - caps) * 0.5f, 0.01f);

  image->preserveBorder = false;
  std::tie(lo, hi) = DrawnSpan();
  // Without kept borders the fill is a plain share of the width, 400 of 800 pixels.
  EXPECT_NEAR(hi - lo, screen.width * 0.5f, 0.01f);

  image->fillDirection = Brakmor::SlicedFilledImage::FillDirection::Left;
  std::tie(lo, hi) = DrawnSpan();
  // Filling to the left holds the right end in place.
  EXPECT_NEAR(hi, screen.XMax(), 0.01f);
  // Values below zero are clamped to zero, and at zero not even the caps are drawn.
  image->SetFillAmount(-1.0f);
  EXPECT_EQ(image->FillAmount(), 0.0f);
  EXPECT_TRUE(engine::UISystem::Get().BuildDrawList().Vertices().empty());
}

TEST_F(SlicedFillTest, WithoutTheCentreOnlyTheFrameIsDrawn) {
  Frames(1);
  const size_t whole = engine::UISystem::Get().BuildDrawList().Indices().size();
  image->fillCenter = false;
  // The image is drawn as nine patches with the same number of indices each, so leaving out the
  // centre takes away one ninth: with two triangles a patch, 48 of 54 remain.
  EXPECT_EQ(engine::UISystem::Get().BuildDrawList().Indices().size(), whole / 9 * 8);
}

}  // namespace
}  // namespace ui_pages
