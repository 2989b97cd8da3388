/*
 * Puts endless animations, and the pages that use them, through single frames of up to 30 seconds
 * and checks that they neither race ahead nor stop. The first test builds each kind of looping
 * animation on a fresh canvas and compares its round counter before and after the long frame. The
 * second test drives whole pages and judges them by their pulse flags and scale. Both also bound
 * the number of live tween cases, a total shared by everything running, so the animation built in
 * one pass is destroyed before the next begins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tween/RotateTweenBehavior.h"
#include "core/tween/ScaleTweenBehavior.h"
#include "core/tween/ui/AnchoredPositionTweenBehavior.h"
#include "core/tween/ui/ColorTweenBehavior.h"
#include "core/tween/ui/FadeTweenBehavior.h"
#include "engine/time/Time.h"
#include "tests/ui/GamePagesFixture.h"
#include "ui/PulseLoop.h"

namespace ui_pages {
namespace {

using Brakmor::LoopType;
using Brakmor::Tween;
using Brakmor::UIController;
using Brakmor::UpdateMethod;

// A single long frame (a paused process, a slow disk, a phone waking up)
// must end, advance every endless animation by at most one round, and leave
// each animation running afterwards with no pile of cases behind it.
constexpr float STALLS[] = {0.5f, 0.9f, 2.0f, 30.0f};
// Compared with the whole Update list, not with one animation's own cases, so it has to leave room
// for whatever else is tweening at that moment.
constexpr int MOST_CASES = 12;

struct Looping {
  std::string name;
  // Builds the animation on `rect` and answers how many rounds it has begun.
  std::function<std::function<int()>(engine::RectTransform& rect)> build;
};

template <class Behavior, class Value>
Looping BehaviorCase(std::string name, Value target) {
  // The target is captured by value because this builder runs long after BehaviorCase has
  // returned.
  return {std::move(name), [target](engine::RectTransform& rect) -> std::function<int()> {
            engine::GameObject& object = rect.GetGameObject();
            // The component is added while the object is inactive, so duration, loop type and
            // target are all set before activation. Switching on first would let it begin with its
            // default values.
            object.SetActive(false);
            auto& behavior = object.AddComponent<Behavior>();
            behavior.duration = 0.2f;  // shorter than the engine's longest step
            behavior.loopAmount = 0;
            behavior.loopType = LoopType::Yoyo;
            behavior.target = target;
            object.SetActive(true);
            // The counter does not keep the component alive and answers -1 once it is gone. That
            // value makes the later "more rounds began" check fail, since -1 is not greater than
            // -1.
            engine::Weak<Behavior> weak(&behavior);
            return [weak] { return weak.Get() ? weak.Get()->LoopCounter() : -1; };
          }};
}

std::vector<Looping> LoopingComponents() {
  return {
      BehaviorCase<Brakmor::ScaleTweenBehavior>("Scale", glm::vec3(2.0f)),
      BehaviorCase<Brakmor::RotateTweenBehavior>("Rotate", glm::vec3(0.0f, 0.0f, 90.0f)),
      BehaviorCase<Brakmor::FadeTweenBehavior>("Fade", 0.0f),
      BehaviorCase<Brakmor::ColorTweenBehavior>("Color", engine::Color{1.0f, 0.0f, 0.0f, 1.0f}),
      BehaviorCase<Brakmor::AnchoredPositionTweenBehavior>("AnchoredPosition", glm::vec3(0.0f, 50.0f, 0.0f)),
      {"Pulse",
       [](engine::RectTransform& rect) -> std::function<int()> {
         // The returned closure shares ownership of the pulse, so it outlives this builder and
         // still exists when its transform is destroyed at the end of the pass.
         auto pulse = std::make_shared<Brakmor::PulseLoop>();
         // With ordinary frames of 1/60 s, about 0.017 s, each frame is longer than a 0.01 s
         // round. The surplus time must be dropped, not saved up as rounds still owed.
         pulse->Start(rect.GetTransform(), 1.0f, 1.1f, 0.01f);  // a round shorter than any frame
         return [pulse] { return pulse->IsRunning() ? pulse->Rounds() : -1; };
       }},
  };
}

class StallSafetyTest : public GamePagesTest {
 protected:
  int Cases() const { return Tween::List(UpdateMethod::Update).TweensCount(); }

  // One long frame between ordinary ones.
  void Stall(float seconds) {
    // Ordinary frames come first so that the stall hits animations already in motion, and the same
    // number follows to show whether cases pile up afterwards.
    Frames(30);
    const int framesBefore = engine::Time::FrameCount();
    engine->Frame(seconds);
    // The stall has to count as one frame: it may not be cut into several smaller updates, and its
    // step is capped, so 30 s reaches the animations as MaximumDeltaTime at most.
    EXPECT_EQ(engine::Time::FrameCount(), framesBefore + 1);
    EXPECT_LE(engine::Time::UnscaledDeltaTime(), engine::Time::MaximumDeltaTime());
    EXPECT_LE(Cases(), MOST_CASES);
    Frames(30);
    EXPECT_LE(Cases(), MOST_CASES);
  }
};

TEST_F(StallSafetyTest, LoopingComponentsSurviveOneLongFrame) {
  for (const Looping& looping : LoopingComponents()) {
    for (float stall : STALLS) {
      SCOPED_TRACE(looping.name + " " + std::to_string(stall));
      engine::Canvas& holder = MakeCanvas("Canvas");
      auto& rect = engine::RectTransform::Create(looping.name, &Root(holder));
      rect.GetGameObject().AddComponent<engine::Image>();
      std::function<int()> rounds = looping.build(rect);
      Frames(30);
      const int before = rounds();
      engine->Frame(stall);
      const int after = rounds();
      // A 0.5 s stall spans two and a half rounds of 0.2 s, yet the counter may rise by one at
      // most. An animation that died in the stall would pass here with a negative difference; the
      // check after the next thirty frames catches it.
      EXPECT_LE(after - before, 1) << "more than one round in one frame";
      EXPECT_LE(Cases(), MOST_CASES);
      Frames(30);  // 0.5 s: more rounds begin, so it still runs
      EXPECT_GT(rounds(), after);
      EXPECT_LE(Cases(), MOST_CASES);
      engine::GameObject::Destroy(&holder.GetGameObject());
      Frames(1);
    }
  }
}

// The same pages serve all four stalls, so each pass must leave them closed and still, or the next
// one would start from a pulse already running.
TEST_F(StallSafetyTest, MenuAndGameOverPagesSurviveOneLongFrame) {
  BuildPages();
  for (float stall : STALLS) {
    SCOPED_TRACE(stall);
    UIController::ShowPage<Brakmor::UIMainMenu>();
    Frames(90);
    // Fatal on purpose: if the prompt were not pulsing before the stall, the checks after it would
    // prove nothing.
    ASSERT_TRUE(menu->IsPromptPulsing());
    Stall(stall);
    EXPECT_TRUE(menu->IsPromptPulsing());
    const float menuScale = menu->tapToPlayRect.Get()->GetTransform().LocalScale().x;
    // An oversized step must not carry the scale past either end of the pulse; the margin of 1e-4
    // only absorbs float rounding.
    EXPECT_GE(menuScale, 1.0f - 1e-4f);
    EXPECT_LE(menuScale, 1.05f + 1e-4f);
    UIController::DisablePage<Brakmor::UIMainMenu>();

    UIController::ShowPage<Brakmor::UIGameOver>();
    Frames(90);
    ASSERT_TRUE(gameOver->IsPulsing());
    Stall(stall);
    EXPECT_TRUE(gameOver->IsPulsing());
    UIController::HidePage<Brakmor::UIGameOver>();
    Frames(60);
    EXPECT_FALSE(gameOver->IsPulsing());
  }
}

}  // namespace
}  // namespace ui_pages
