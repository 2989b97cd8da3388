#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/FileWriter.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "support/GameSceneFixture.h"
#include "support/OfflineAds.h"
#include "support/ShotPath.h"
#include "support/TempDir.h"

namespace ads_testing {
namespace {

using Brakmor::AdsManager;
using testing_support::DummyAds;

struct Aspect {
  const char* name;
  int width;
  int height;
};

// The placeholder ads over a level of the game scene, drawn headless into
// PNGs (named by the test and aspect, in SCREWBOARD_ADS_SHOTS or the
// temporary folder) on a 9:16 and a 9:21 phone.
class AdsScreenshotTest : public testing_support::GameSceneTest, public ::testing::WithParamInterface<Aspect> {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine::Preferences::Load(dir.Path());
    testing_support::StartAds();
    Build();
    StartLevel(0);
    RunUntil([] { return AdsManager::IsRewardBasedVideoLoaded(); }, 2.0f);
  }
  void TearDown() override {
    renderer.reset();
    AdsManager::Reset();
    GameSceneTest::TearDown();
    engine::FileWriter::Flush();
  }

  // Drawing in software is slow: only the frame of the picture is drawn.
  void Shoot(const std::string& what) {
    renderer = std::make_unique<engine::RenderSystem>(
        *engine, std::make_unique<engine::SoftwareBackend>(GetParam().width, GetParam().height));
    Frames(1);
    EXPECT_TRUE(renderer->SaveScreenshot(
        testing_support::ShotPath("SCREWBOARD_ADS_SHOTS", "ads_" + what + "_" + GetParam().name + ".png")));
  }
  engine::Color Pixel(int x, int y) const { return renderer->Backend().LastFrame()->PixelAt(x, y); }

  std::unique_ptr<engine::RenderSystem> renderer;
  testing_support::TempDir dir;
};

TEST_P(AdsScreenshotTest, TheBannerStripUnderTheGame) {
  ASSERT_TRUE(DummyAds()->IsBannerShown());
  Shoot("banner");
  // The strip's dark band along the bottom edge, the board's colours above it.
  const engine::Color strip = Pixel(20, GetParam().height - 20);
  EXPECT_LT(strip.r + strip.g + strip.b, 0.8f);
}

TEST_P(AdsScreenshotTest, TheInterstitialCoversTheScreen) {
  AdsManager::ShowInterstitial({}, true);
  ASSERT_TRUE(DummyAds()->IsInterstitialShown());
  Frames(1);
  Shoot("interstitial");
  const engine::Color page = Pixel(20, GetParam().height / 3);
  EXPECT_LT(page.r + page.g + page.b, 0.6f);
}

TEST_P(AdsScreenshotTest, TheRewardedPanelWithItsTwoButtons) {
  AdsManager::ShowRewardBasedVideo({}, true);
  ASSERT_TRUE(DummyAds()->IsRewardedVideoShown());
  Frames(1);
  Shoot("rewarded");
  const glm::vec2 reward = testing_support::CentreOf(DummyAds()->rewardedVideoRewardButton);
  EXPECT_GT(Pixel(static_cast<int>(reward.x) - 200, static_cast<int>(reward.y)).g, 0.6f);  // green GET REWARD
}

INSTANTIATE_TEST_SUITE_P(Phones, AdsScreenshotTest,
                         ::testing::Values(Aspect{"9x16", 1080, 1920}, Aspect{"9x21", 1080, 2520}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ads_testing
