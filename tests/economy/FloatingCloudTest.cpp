// The coin-fly effect: registration, one flight from start to counter, its
// pitch and punch, its pool, and stopping flights halfway.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/audio/AudioController.h"
#include "core/pool/PoolManager.h"
#include "economy/cloud/FloatingCloud.h"
#include "economy/ui/EconomyWidgets.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/PageStyle.h"

namespace economy_test {
namespace {

using Brakmor::FloatingCloud;

// Sends coins from a reward label to a real coin counter on a small canvas and watches the flight
// frame by frame. The cloud registers the coin effect and its icon pool, a spawn takes icons from
// that pool, and arrivals run the callback, play a sound and punch the counter. Pools, registered
// clouds and played sounds are static state, so the set-up starts them afresh and the tear-down
// clears the clouds. The tests advance frames by hand and read the pool to see which icons are in
// use.
class FloatingCloudTest : public EconomyTest {
 protected:
  static constexpr float DT = 1.0f / 60.0f;

  void SetUp() override {
    engine::Screen::Reset();
    engine::Screen::SetSize(540, 960);
    EconomyTest::SetUp();
    Brakmor::PoolManager::Init();
    // Forgets sounds of earlier tests, so LastPlayed can only name one from this test.
    Brakmor::AudioController::ResetPlayed();
    engine::RectTransform& root = engine::RectTransform::Create("UI Canvas");
    root.GetGameObject().AddComponent<engine::Canvas>();
    root.GetGameObject().AddComponent<engine::CanvasScaler>();
    engine::RectTransform& backdrop = engine::RectTransform::Create("Backdrop", &root);
    backdrop.Stretch();
    Brakmor::PageStyle::AddBackdrop(backdrop, Brakmor::PageStyle::SkyTop, Brakmor::PageStyle::SkyBottom);
    counter = &Brakmor::EconomyWidgets::BuildCoinCounter(root, {1.0f, 1.0f}, {-40.0f, -60.0f});
    counter->Init();
    start = &engine::RectTransform::Create("Reward", &root);
    start->Place({0.5f, 0.5f}, {300.0f, 120.0f}, {0.0f, -200.0f});
    Brakmor::PageStyle::AddLabel(*start, "+50", 90.0f, engine::Color::White());
    // Runs after the currencies and the pools have started, because the coin currency is what asks
    // for the cloud and its icons come from a pool.
    cloud.Init();
    Frames(1);
  }
  void TearDown() override {
    // Cleared while the engine still exists, since the base tear-down takes the engine away.
    FloatingCloud::Clear();
    EconomyTest::TearDown();
    engine::Screen::Reset();
  }

  engine::RectTransform& Target() const { return *counter->RectTransform(); }
  Brakmor::Pool& CoinsPool() const {
    // Valid while the cloud is registered. After Clear the lookup gives null, and this must not be
    // called.
    return *static_cast<Brakmor::Pool*>(Brakmor::PoolManager::GetPoolByName("FloatingCloud_Coins"));
  }
  // Fake targets left beside the counter (destroyed ones go at the frame's end).
  int FakeTargets() const {
    const engine::Transform& parent = *Target().GetTransform().Parent();
    int count = 0;
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
      const engine::GameObject& child = parent.GetChild(i).GetGameObject();
      count += child.Name() == "Fake Target" && !child.IsDestroying() ? 1 : 0;
    }
    return count;
  }
  int ActiveIcons() const {
    int active = 0;
    // An icon can be gone from the scene while its entry is still in the pool, so it is tested for
    // null first.
    for (const auto& icon : CoinsPool().PooledObjects()) active += icon.Get() && icon.Get()->ActiveSelf() ? 1 : 0;
    return active;
  }

  FloatingCloud cloud;
  Brakmor::CurrencyUIPanelSimple* counter = nullptr;
  engine::RectTransform* start = nullptr;
};

// Set SCREWBOARD_SHOT_DIR to keep the picture of the coins in mid-flight.
TEST_F(FloatingCloudTest, MidFlightPicture) {
  // The same 540 by 960 as the screen size in SetUp, so the picture matches the layout.
  engine::RenderSystem renderer(*engine, std::make_unique<engine::SoftwareBackend>(540, 960));
  FloatingCloud::SpawnCurrency("Coins", *start, Target(), 10, "", {});
  Frames(56);  // scattered, the first ones on their way up
  const char* dirVariable = std::getenv("SCREWBOARD_SHOT_DIR");
  // Without the variable the picture goes to the test's data folder, which TearDown deletes.
  const std::string path = (dirVariable ? std::string(dirVariable) : dir.string()) + "/coin_fly.png";
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  ASSERT_TRUE(renderer.SaveScreenshot(path));
  EXPECT_EQ(ActiveIcons(), 10);
}

TEST_F(FloatingCloudTest, TenCoinsFlyIntoTheCounterAndTheFirstArrivalCredits) {
  ASSERT_TRUE(FloatingCloud::IsRegistered("Coins")) << "the coin currency asks for a cloud";
  int hits = 0;
  // The callback belongs to the flight and not to a coin: ten coins credit 50 in total, not 500.
  const auto flight = FloatingCloud::SpawnCurrency("Coins", *start, Target(), 10, "", [&] {
    ++hits;
    Brakmor::CurrenciesController::Add(Brakmor::CurrencyType::Coins, 50);
  });
  ASSERT_NE(flight, nullptr);
  EXPECT_EQ(Brakmor::AudioController::LastPlayed(), "coinsAppear");
  EXPECT_EQ(FloatingCloud::ActiveCloudsCount(), 1);
  Frames(30);
  EXPECT_EQ(ActiveIcons(), 10) << "scattered, none arrived yet";
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(counter->Text()->Text(), "100");

  float largestPunch = 1.0f;
  // Frames go one at a time so the largest scale between them isn't missed. The limit of 120 ends
  // the loop if a flight hangs, and the check after it then fails.
  for (int i = 0; i < 120 && !flight->Finished(); ++i) {
    Frames(1);
    largestPunch = std::max(largestPunch, Target().GetTransform().LocalScale().x);
    if (flight->Arrived() > 0) {
      EXPECT_EQ(hits, 1);
    }
  }
  ASSERT_TRUE(flight->Finished());
  EXPECT_EQ(hits, 1) << "once, on the first arrival";
  EXPECT_EQ(counter->Text()->Text(), "150");
  // The first arrival plays at 0.9 and nine more follow: 0.9 + 9 * 0.01 = 0.99.
  EXPECT_NEAR(flight->LastPitch(), 0.99f, 1e-6f) << "0.9 rising by 0.01 per arrival";
  EXPECT_EQ(Brakmor::AudioController::LastPlayed(), "coinCollect");
  EXPECT_GT(largestPunch, 1.05f) << "the counter punches as coins land";
  // The last coin's punch is still running when the flight finishes, so it gets some frames to
  // return to scale 1.
  Frames(20);
  EXPECT_FLOAT_EQ(Target().GetTransform().LocalScale().x, 1.0f) << "the punch settles";
  EXPECT_EQ(FloatingCloud::ActiveCloudsCount(), 0);
  EXPECT_EQ(ActiveIcons(), 0);
  EXPECT_EQ(FakeTargets(), 0);

  // A second flight reuses the same ten icons.
  FloatingCloud::SpawnCurrency("Coins", *start, Target(), 10, "", {});
  Frames(120);
  // Still ten, not twenty: icons that landed are handed out again.
  EXPECT_EQ(CoinsPool().PooledObjects().size(), 10u);
}

TEST_F(FloatingCloudTest, UnknownCloudsAndNamesRegisteredTwiceAreReported) {
  engine::LogCapture log;
  bool hit = false;
  EXPECT_EQ(FloatingCloud::SpawnCurrency("Gems", *start, Target(), 5, "", [&] { hit = true; }), nullptr);
  EXPECT_TRUE(log.Contains(engine::Format("Cloud with hash {0} isn't registered!", Brakmor::NameHash("Gems"))));
  // As long as a real flight takes, so a late callback would show up.
  Frames(120);
  EXPECT_FALSE(hit);
  Brakmor::FloatingCloudSettings again;
  again.name = "Coins";
  FloatingCloud::RegisterCase(again);
  EXPECT_TRUE(log.Contains("Cloud Coins already registered!"));
}

TEST_F(FloatingCloudTest, UnloadStopsFlightsHalfwayAndClearForgetsTheClouds) {
  bool hit = false;
  FloatingCloud::SpawnCurrency("Coins", *start, Target(), 10, "", [&] { hit = true; });
  // At this point no coin has arrived, as the full flight above shows. The callback could
  // therefore run only if a flight went on after Unload.
  Frames(30);
  FloatingCloud::Unload();
  Frames(120);
  EXPECT_FALSE(hit);
  EXPECT_EQ(FloatingCloud::ActiveCloudsCount(), 0);
  EXPECT_EQ(ActiveIcons(), 0);
  EXPECT_EQ(FakeTargets(), 0);
  EXPECT_EQ(CoinsPool().PooledObjects().size(), 10u) << "the icons went back to the pool";
  // Unload leaves the pool and its icons in place, while Clear also removes the registration and
  // the pool.
  FloatingCloud::Clear();
  EXPECT_FALSE(FloatingCloud::IsRegistered("Coins"));
  EXPECT_EQ(Brakmor::PoolManager::GetPoolByName("FloatingCloud_Coins"), nullptr);
}

}  // namespace
}  // namespace economy_test
