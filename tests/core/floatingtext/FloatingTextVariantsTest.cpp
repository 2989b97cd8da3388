/*
 * Checks three kinds of floating text: one that lands flat and waits, one that follows an object,
 * and one that rises from a target and fades. A test adds a template, tunes its fields, calls Init
 * on the controller and then spawns a copy, which is expected to carry those values. Times are
 * counted in frames of 1/60 s and chosen to fall just before or after a stage of the animation.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/floatingtext/FloatingTextController.h"
#include "core/floatingtext/FloatingTextHitBehavior.h"
#include "core/floatingtext/FloatingTextUpgradesBehavior.h"
#include "core/floatingtext/FollowingTextBehavior.h"
#include "core/pool/PoolManager.h"
#include "core/tween/TweenInitModule.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "support/EngineFixture.h"

namespace {

using Brakmor::FloatingTextController;

constexpr glm::quat NO_TURN{1.0f, 0.0f, 0.0f, 0.0f};

// Each variant on a template of its own, spawned through the controller.
class FloatingTextVariantsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Brakmor::TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween Driver"));
    Brakmor::PoolManager::Init();
    controller = &engine::GameObject::Create("Texts")->AddComponent<FloatingTextController>();
  }
  void TearDown() override {
    // The controller's cases refer to behaviours on the templates, so it is destroyed and a frame
    // run before they are freed.
    engine::GameObject::Destroy(&controller->GetGameObject());
    Frames(1);
    prefabs.clear();
    EngineTest::TearDown();
  }

  // Builds a template with a label and registers it under the name. The behaviour returned belongs
  // to the template, not to a spawned copy. It stays valid as more templates are added, since the
  // vector holds pointers and growing it does not move the prefabs.
  template <class Behavior>
  Behavior& AddTemplate(const std::string& name) {
    auto& prefab = *prefabs.emplace_back(std::make_unique<engine::Prefab>(name));
    engine::GameObject& root = prefab.Root();
    // A scale other than 1 tells sizes relative to the template from absolute ones: a start factor
    // of 1.6 must give 3.2, and a landed text must measure 2, not 1.
    root.GetTransform().SetLocalScale(glm::vec3(2.0f));
    auto& behavior = root.AddComponent<Behavior>();
    behavior.textRef = &root.AddComponent<engine::Label>();
    controller->AddCase(name, &behavior);
    return behavior;
  }
  // The controller returns a more general type, so the copy is cast to the variant under test.
  template <class Behavior>
  Behavior& Spawn(const std::string& name, glm::vec3 at = glm::vec3(0.0f)) {
    auto* text = dynamic_cast<Behavior*>(FloatingTextController::SpawnFloatingText(name, "+1", at, NO_TURN,
                                                                                   engine::Color::White()));
    EXPECT_NE(text, nullptr);
    return *text;
  }

  std::vector<std::unique_ptr<engine::Prefab>> prefabs;
  FloatingTextController* controller = nullptr;
};

// Tilted back and turned either way at the start scale, flat and at its own
// size after the delay and the turn, gone once the wait after that is over.
TEST_F(FloatingTextVariantsTest, AHitTextLandsFlatThenGoesAfterItsWait) {
  auto& hit = AddTemplate<Brakmor::FloatingTextHitBehavior>("Hit");
  hit.delay = 0.1f;
  hit.time = 0.2f;
  hit.scaleTime = 0.2f;
  hit.disableDelay = 0.3f;
  controller->Init();
  auto& text = Spawn<Brakmor::FloatingTextHitBehavior>("Hit");
  const glm::vec3 start = text.GetTransform().EulerAngles();
  EXPECT_NEAR(start.x, 70.0f, 1e-3f);
  // Angles may come back between 0 and 360, so a turn of -18 can read as 342: 342 - 360 = -18. The
  // sign is dropped because the text may tilt either way.
  EXPECT_NEAR(std::abs(start.z > 180.0f ? start.z - 360.0f : start.z), 18.0f, 1e-3f);
  EXPECT_NEAR(text.GetTransform().LocalScale().x, 1.6f * 2.0f, 1e-4f);
  Frames(20);  // past the delay and the turn (0.33 s)
  EXPECT_NEAR(text.GetTransform().LocalScale().x, 2.0f, 1e-4f);
  const glm::vec3 flat = text.GetTransform().EulerAngles();
  EXPECT_NEAR(flat.z > 180.0f ? flat.z - 360.0f : flat.z, 0.0f, 1e-2f);
  EXPECT_TRUE(text.GetGameObject().ActiveSelf());
  // 20 + 20 frames make about 0.67 s, past delay 0.1 + turn 0.2 + wait 0.3 = 0.6 s.
  Frames(20);
  EXPECT_FALSE(text.GetGameObject().ActiveSelf());
}

// It grows in and keeps to its object as that moves, until unloaded.
TEST_F(FloatingTextVariantsTest, AFollowingTextKeepsToItsObjectUntilUnloaded) {
  AddTemplate<Brakmor::FollowingTextBehavior>("Follow").scaleTime = 0.1f;
  controller->Init();
  engine::GameObject& target = *engine::GameObject::Create("Target");
  auto& text = Spawn<Brakmor::FollowingTextBehavior>("Follow");
  text.Activate(target.GetTransform(), {0.0f, 1.0f, 0.0f});
  EXPECT_EQ(text.GetTransform().LocalScale(), glm::vec3(0.0f));
  target.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
  // Ten frames, about 0.17 s, cover the 0.1 s of growing from nothing to the template's scale of
  // 2, and let the text catch up with its moved target: (3, 0, 0) plus the offset (0, 1, 0).
  Frames(10);
  EXPECT_EQ(text.GetTransform().Position(), glm::vec3(3.0f, 1.0f, 0.0f));
  EXPECT_NEAR(text.GetTransform().LocalScale().x, 2.0f, 1e-4f);
  text.Unload();
  target.GetTransform().SetPosition({-3.0f, 0.0f, 0.0f});
  // The frame gives a text that was still following the chance to move to -3; an unloaded one
  // stays at 3.
  Frames(1);
  EXPECT_EQ(text.GetTransform().Position(), glm::vec3(3.0f, 1.0f, 0.0f));
  // A target destroyed under it leaves it where it was.
  text.Activate(target.GetTransform(), {0.0f, 1.0f, 0.0f});
  // The target is at -3 when it is destroyed, so the text must stay at (-3, 1, 0) and the later
  // frames must cope with the target being gone.
  engine::GameObject::Destroy(&target);
  Frames(2);
  EXPECT_EQ(text.GetTransform().Position(), glm::vec3(-3.0f, 1.0f, 0.0f));
}

// It rises from its target by the offset, fades over the last of its time
// and goes; pinned, it rises from where the target has moved to.
TEST_F(FloatingTextVariantsTest, AnUpgradesTextRisesFromItsTargetAndFadesAway) {
  // With fixToTarget the text keeps taking its place from the target, so it ends at x = 4, where
  // the target moves. Without it, the text stays at x = 1, where the rise began.
  struct Case {
    bool fixToTarget;
    float expectedX;
  };
  for (const Case c : {Case{false, 1.0f}, Case{true, 4.0f}}) {
    SCOPED_TRACE(c.fixToTarget);
    // The fixture is rebuilt by hand so that each case gets its own engine, controller and
    // "Upgrade" template. The first pass takes down what the test framework set up, and the
    // framework's own TearDown closes the last one.
    TearDown();
    SetUp();
    auto& upgrades = AddTemplate<Brakmor::FloatingTextUpgradesBehavior>("Upgrade");
    upgrades.canvasGroup = &upgrades.GetGameObject().AddComponent<engine::CanvasGroup>();
    upgrades.time = 0.5f;
    upgrades.fadeTime = 0.2f;
    upgrades.fixToTarget = c.fixToTarget;
    controller->Init();
    engine::GameObject& target = *engine::GameObject::Create("Target");
    target.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    auto* text = dynamic_cast<Brakmor::FloatingTextUpgradesBehavior*>(
        FloatingTextController::SpawnFloatingText("Upgrade", "+1", {}, NO_TURN, engine::Color::White()));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->canvasGroup.Get(), nullptr);
    EXPECT_EQ(&text->canvasGroup.Get()->GetGameObject(), &text->GetGameObject()) << "the copy's own group";
    // The target is handed over before Activate, as the rise starts from it. It moves afterwards,
    // which is what separates the two cases.
    text->SetTarget(target.GetTransform(), {0.0f, 0.5f, 0.0f});
    text->Activate("+1", engine::Color::White());
    target.GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    Frames(15);  // 0.25 s: risen half-way, not fading yet
    EXPECT_NEAR(text->GetTransform().Position().x, c.expectedX, 1e-4f);
    EXPECT_GT(text->GetTransform().Position().y, 0.5f);
    EXPECT_FLOAT_EQ(text->canvasGroup.Get()->alpha, 1.0f);
    // The fade fills the last 0.2 s of 0.5 s, so it starts at 0.3 s. Frame 15 (0.25 s) lies before
    // it, frame 27 (0.45 s) inside it, and frame 33 (0.55 s) after the text has gone.
    Frames(12);  // 0.45 s: fading
    EXPECT_LT(text->canvasGroup.Get()->alpha, 1.0f);
    EXPECT_TRUE(text->GetGameObject().ActiveSelf());
    Frames(6);
    EXPECT_FALSE(text->GetGameObject().ActiveSelf());
    // The target's height 0 plus the offset 0.5 given with it, plus a rise of 1, makes 1.5.
    EXPECT_NEAR(text->GetTransform().Position().y, 1.5f, 1e-4f);
  }
}

}  // namespace
