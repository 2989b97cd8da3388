// The countdown's last seconds tick softly, one tick as each of 00:10 to
// 00:01 comes up, under the sound switch, and not while the countdown is
// held by the pause page, the freeze booster or a full-screen ad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/AudioController.h"
#include "game/GameplayTimer.h"
#include "game/LevelController.h"
#include "game/powerups/PUController.h"
#include "support/GameSceneFixture.h"
#include "ui/UIController.h"
#include "ui/game/UIGame.h"
#include "ui/pause/UIPause.h"

namespace countdown_tick_test {
namespace {

using Brakmor::AudioController;
using Brakmor::LevelController;
using Brakmor::UIController;

class CountdownTickTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    SetData({{"gameplayTimer", {{"enabled", true}, {"value", 60}}}});
    Build();
    StartLevel(1);
  }
  static Brakmor::GameplayTimer& Countdown() { return *LevelController::GameplayTimer(); }
  // The countdown started again with `seconds` left.
  static void RestartWith(float seconds) {
    Countdown().SetMaxTime(seconds);
    Countdown().Begin();
  }
  enum class Holder { PausePage, FreezeBooster, FullScreenAd };
  void Hold(Holder holder) {
    switch (holder) {
      case Holder::PausePage: TapButtonOf(UIController::GetPage<Brakmor::UIGame>()->exitButton.Get()); break;
      case Holder::FreezeBooster: ASSERT_TRUE(Brakmor::PUController::UsePowerUp(Brakmor::PUType::Timer)); break;
      case Holder::FullScreenAd: Countdown().SetHeld(Brakmor::TimerHold::FullScreenAd, true); break;
    }
  }
  void Release(Holder holder) {
    switch (holder) {
      case Holder::PausePage: TapButtonOf(UIController::GetPage<Brakmor::UIPause>()->continueButton.Get()); break;
      case Holder::FreezeBooster:  // the freeze lets go by itself (ten seconds shipped)
        ASSERT_TRUE(RunUntil([] { return Countdown().IsActive(); }, 10.0f));
        break;
      case Holder::FullScreenAd: Countdown().SetHeld(Brakmor::TimerHold::FullScreenAd, false); break;
    }
  }
  // Runs `seconds` of frames (or until the countdown is out) and answers the
  // seconds the countdown showed as each tick started.
  std::vector<int> TicksOver(float seconds) {
    std::vector<int> shown;
    size_t seen = AudioController::StartedSounds().size();
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && Countdown().CurrentTime() > 0.0f; ++frame) {
      Frames(1);
      const std::vector<std::string>& sounds = AudioController::StartedSounds();
      for (; seen < sounds.size(); ++seen) {
        if (sounds[seen] == "countdownTick") shown.push_back(Countdown().CurrentTimeSpan().Seconds());
      }
    }
    return shown;
  }
};

TEST_F(CountdownTickTest, EachOfTheLastTenSecondsTicksOnceAsItComesUp) {
  RestartWith(13.0f);
  EXPECT_EQ(TicksOver(14.0f), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_FALSE(Countdown().IsActive()) << "the time is up";
}

TEST_F(CountdownTickTest, WithTheSoundSwitchedOffNothingTicks) {
  AudioController::SetVolume(Brakmor::AudioType::Sound, 0.0f);
  RestartWith(11.5f);
  EXPECT_TRUE(TicksOver(12.0f).empty());
}

// Held at 00:09 for three seconds, the countdown stands silent; let go, it
// ticks on from where it stood.
TEST_F(CountdownTickTest, AHeldCountdownIsSilentAndTicksOnWhenLetGo) {
  for (const Holder holder : {Holder::PausePage, Holder::FreezeBooster, Holder::FullScreenAd}) {
    SCOPED_TRACE(static_cast<int>(holder));
    Frames(40);  // the page's buttons are in
    RestartWith(10.2f);
    ASSERT_EQ(TicksOver(0.5f), std::vector<int>{9});
    Hold(holder);
    const float left = Countdown().CurrentTime();
    EXPECT_TRUE(TicksOver(3.0f).empty());
    EXPECT_FLOAT_EQ(Countdown().CurrentTime(), left);
    Release(holder);
    EXPECT_EQ(TicksOver(1.1f), std::vector<int>{8});
  }
}

}  // namespace
}  // namespace countdown_tick_test
