/*
 * Runs the offline ads on top of the real game scene, to check how full-screen ads share taps and
 * level starts with the board. The fixture starts the ads, builds the scene, opens level 0 and
 * waits until an interstitial is loaded, so a test can show one immediately.
 */
#include <gtest/gtest.h>

#include "engine/io/FileWriter.h"
#include "engine/prefs/Preferences.h"
#include "game/board/ScrewBehavior.h"
#include "support/GameSceneFixture.h"
#include "support/OfflineAds.h"
#include "support/TempDir.h"

namespace ads_testing {
namespace {

using Brakmor::AdsManager;
using testing_support::DummyAds;

class AdsOverTheGameTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    engine::Preferences::Load(dir.Path());
    testing_support::StartAds();
    Build();
    StartLevel(0);
    // The load takes about a second; without this wait a request could be refused for want of an
    // ad.
    ASSERT_TRUE(RunUntil([] { return AdsManager::IsInterstitialLoaded(); }, 2.0f));
  }
  void TearDown() override {
    AdsManager::Reset();
    GameSceneTest::TearDown();
    engine::FileWriter::Flush();
  }
  testing_support::TempDir dir;
};

// A full-screen ad takes every tap, the one that closes it included.
TEST_F(AdsOverTheGameTest, TapsOnAnInterstitialNeverReachTheBoard) {
  Brakmor::ScrewBehavior* screw = Loader().Screws().front();
  const glm::vec2 onTheScrew = ScreenPointOf(glm::vec2(screw->Position()));
  AdsManager::ShowInterstitial({}, true);
  Frames(1);
  TapScreen(onTheScrew);
  EXPECT_EQ(Brakmor::ScrewBehavior::SelectedScrew(), nullptr);
  TapScreen(testing_support::CentreOf(DummyAds()->interstitialCloseButton));
  EXPECT_FALSE(DummyAds()->IsInterstitialShown());
  EXPECT_EQ(Brakmor::ScrewBehavior::SelectedScrew(), nullptr);
  // The same point now selects the screw, which proves that the earlier tap was well aimed and was
  // stopped by the ad.
  TapScreen(onTheScrew);
  EXPECT_EQ(Brakmor::ScrewBehavior::SelectedScrew(), screw);
}

// The game flow asks for an interstitial at each level start; the level
// loads under it at once.
TEST_F(AdsOverTheGameTest, ALevelStartAfterTheLaunchPauseShowsAnInterstitialOverTheLoadedLevel) {
  RunUntil([] { return AdsManager::SecondsUntilInterstitial() == 0.0f; }, 41.0f);
  // No ad is requested here directly: starting the level must do it.
  StartLevel(1);
  EXPECT_TRUE(DummyAds()->IsInterstitialShown());
  EXPECT_TRUE(Brakmor::LevelController::IsLevelLoaded());
  EXPECT_EQ(Brakmor::LevelController::DisplayedLevelIndex(), 1);
}

}  // namespace
}  // namespace ads_testing
