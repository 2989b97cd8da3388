/*
 * Checks the controller that spawns floating texts by name from pooled copies of a template. The
 * fixture sets up tweens and pools, builds a template with a label and a behaviour, and adds it to
 * the controller as "Hit". Cases can still be added until a test calls Init, which checks them;
 * after that, spawning goes through static calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/floatingtext/FloatingTextBehavior.h"
#include "core/floatingtext/FloatingTextController.h"
#include "core/pool/PoolManager.h"
#include "core/tween/TweenInitModule.h"
#include "engine/log/LogCapture.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "support/EngineFixture.h"

namespace {

using Brakmor::FloatingTextController;

class FloatingTextControllerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Brakmor::TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween Driver"));
    Brakmor::PoolManager::Init();
    prefab = std::make_unique<engine::Prefab>("Hit Text");
    engine::GameObject& root = prefab->Root();
    auto& label = root.AddComponent<engine::Label>();
    auto& behavior = root.AddComponent<Brakmor::FloatingTextBehavior>();
    // The reference points at the template's own label. A copy has to end up with its own label
    // instead, or every spawned text would write to the template; the first test checks this.
    behavior.textRef = &label;
    behavior.offset = {0.0f, 2.0f, 0.0f};
    behavior.time = 0.5f;
    controller = &engine::GameObject::Create("Texts")->AddComponent<FloatingTextController>();
    controller->AddCase("Hit", &behavior);
  }
  void TearDown() override {
    // The controller goes first, and a frame runs before the prefab is freed, because the case
    // added in SetUp refers to the prefab's behaviour.
    engine::GameObject::Destroy(&controller->GetGameObject());
    Frames(1);
    prefab.reset();
    EngineTest::TearDown();
  }

  std::unique_ptr<engine::Prefab> prefab;
  FloatingTextController* controller = nullptr;
};

TEST_F(FloatingTextControllerTest, ASpawnedTextShowsItsTextRisesAndGoesBackToItsPool) {
  controller->Init();
  const engine::Color gold(1.0f, 0.8f, 0.2f);
  auto* text = dynamic_cast<Brakmor::FloatingTextBehavior*>(
      FloatingTextController::SpawnFloatingText("Hit", "+5", {1.0f, 1.0f, 0.0f}, glm::quat(1, 0, 0, 0), gold));
  ASSERT_NE(text, nullptr);
  int completed = 0;
  text->OnAnimationCompleted.Add([&] { ++completed; });
  EXPECT_NE(&text->GetGameObject(), &prefab->Root()) << "a pooled copy";
  EXPECT_TRUE(text->GetGameObject().ActiveSelf());
  ASSERT_NE(text->textRef.Get(), nullptr);
  EXPECT_EQ(text->textRef.Get()->Text(), "+5");
  EXPECT_EQ(text->textRef.Get()->GetGameObject().GetComponent<Brakmor::FloatingTextBehavior>(), text)
      << "the copy's own label";
  EXPECT_EQ(text->textRef.Get()->color.g, 0.8f);
  // 32 frames make about 0.53 s, just over the 0.5 s the rise takes.
  Frames(32);
  EXPECT_EQ(completed, 1);
  // Spawned at height 1 with an offset of 2, the text ends at 3. Its position can still be read
  // because the copy is switched off, not destroyed.
  EXPECT_NEAR(text->GetTransform().Position().y, 3.0f, 1e-4f);
  EXPECT_FALSE(text->GetGameObject().ActiveSelf());
}

TEST_F(FloatingTextControllerTest, UnknownNamesSpawnNothingAndUnloadGivesEveryCopyBack) {
  controller->Init();
  EXPECT_EQ(FloatingTextController::SpawnFloatingText("Miss", "x", {}, glm::quat(1, 0, 0, 0), engine::Color::White()),
            nullptr);
  auto* a = FloatingTextController::SpawnFloatingText("Hit", "a", {}, glm::quat(1, 0, 0, 0), engine::Color::White());
  auto* b = FloatingTextController::SpawnFloatingText("Hit", "b", {}, glm::quat(1, 0, 0, 0), engine::Color::White());
  // Both texts are out at the same time, so the pool must give two different copies.
  ASSERT_NE(a, b);
  // Unload has to switch the copies off at once: no frame runs before the checks, and neither
  // animation has had time to end.
  FloatingTextController::Unload();
  EXPECT_FALSE(a->GetGameObject().ActiveSelf());
  EXPECT_FALSE(b->GetGameObject().ActiveSelf());
}

TEST_F(FloatingTextControllerTest, CasesWithoutANameOrABehaviourAndRepeatedNamesAreLeftOut) {
  controller->AddCase("", controller->GetComponent<Brakmor::FloatingTextBaseBehavior>());
  controller->AddCase("Empty", nullptr);
  // The repeated "Hit" carries no behaviour on purpose. If it replaced the first case, the spawn
  // at the end would return null.
  controller->AddCase("Hit", nullptr);
  engine::LogCapture log;
  controller->Init();
  EXPECT_TRUE(log.Contains(
      "[Floating Text]: Floating Text initialization failed. A unique name (ID) must be provided. Please ensure the "
      "'name' field is not empty before proceeding."));
  EXPECT_TRUE(log.Contains(
      "Floating Text (Empty) initialization failed. No Floating Text Behavior linked. Please assign a valid Floating "
      "Text Behavior before proceeding."));
  EXPECT_NE(FloatingTextController::SpawnFloatingText("Hit", "a", {}, glm::quat(1, 0, 0, 0), engine::Color::White()),
            nullptr)
      << "the first case of the name stays";
}

}  // namespace
