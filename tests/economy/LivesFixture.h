#pragma once
// The economy test with the lives manager of the game scene and one lives
// counter, on a pinned local clock that the test moves by hand.
#include <chrono>
#include <memory>

#include "core/common/GameClock.h"
#include "economy/lives/LivesManager.h"
#include "economy/ui/EconomyWidgets.h"
#include "engine/ui/Canvas.h"
#include "tests/economy/EconomyFixture.h"

namespace economy_test {

// The local wall-clock reading y-m-d h:m:s as a date.
inline Brakmor::Nrbf::DateTime LocalTime(int y, unsigned m, unsigned d, int h, int min, int s) {
  using namespace std::chrono;
  const auto days = sys_days{year{y} / month{m} / day{d}}.time_since_epoch().count();
  const std::int64_t seconds = static_cast<std::int64_t>(days) * 86400 + h * 3600 + min * 60 + s;
  return {Brakmor::Nrbf::DateTime::UNIX_EPOCH_TICKS + seconds * Brakmor::Nrbf::DateTime::TICKS_PER_SECOND,
          Brakmor::Nrbf::DateTime::Kind::Local};
}

// 2026-03-10 h:m:s, a day without a clock change.
inline Brakmor::Nrbf::DateTime At(int h, int min, int s = 0) { return LocalTime(2026, 3, 10, h, min, s); }

class LivesTest : public EconomyTest {
 protected:
  static constexpr float DT = 1.0f / 60.0f;

  void SetUp() override {
    Brakmor::GameClock::Pin(At(12, 0));
    EconomyTest::SetUp();
    StartLives();
  }
  void TearDown() override {
    EconomyTest::TearDown();
    Brakmor::GameClock::Pin(std::nullopt);
  }

  // The game scene's part: a counter on a canvas and the manager, started.
  void StartLives() {
    engine::RectTransform& root = engine::RectTransform::Create("Canvas");
    root.GetGameObject().AddComponent<engine::Canvas>();
    indicator = &Brakmor::EconomyWidgets::BuildLivesIndicator(root, {0.5f, 0.5f}, {0.0f, 0.0f});
    engine::GameObject::Create("Lives")->AddComponent<Brakmor::LivesManager>(data);
    Frames(2);
  }

  // Closes the game (saving), lets the clock reach `reopenAt`, and opens it again.
  void ReopenAt(const Brakmor::Nrbf::DateTime& reopenAt) {
    Restart();
    Brakmor::GameClock::Pin(reopenAt);
    StartLives();
  }

  // Sets the clock and gives the lives clock one look at it.
  void Tick(const Brakmor::Nrbf::DateTime& now) {
    Brakmor::GameClock::Pin(now);
    Frames(static_cast<int>(Brakmor::LivesManager::TICK / DT) + 2);
  }

  std::string Duration() const { return indicator->durationText.Get()->Text(); }
  std::string Count() const { return indicator->livesCountText.Get()->Text(); }
  bool InfinityShown() const { return indicator->infinityImage.Get()->ActiveSelf(); }

  Brakmor::LivesData data;
  Brakmor::LivesIndicator* indicator = nullptr;
};

}  // namespace economy_test
