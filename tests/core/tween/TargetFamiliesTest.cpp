/*
 * Drives the camera, audio, material, property block and animator cases, plus the waits on effects
 * and animations, mostly through tables of small functions. A row prepares its target, starts a
 * case and names what to expect, while one loop steps the frames and compares. The first table
 * works on shared components and later rows build on what earlier ones left, so its order matters.
 * The wait table gives each row a new game object instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tween/AnimationTweenCases.h"
#include "core/tween/AudioTweenCases.h"
#include "core/tween/CameraTweenCases.h"
#include "core/tween/MaterialTweenCases.h"
#include "core/tween/ParticleTweenCases.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "TweenFixture.h"

namespace tween_tests {
namespace {

using namespace Brakmor;
using engine::Color;

// A particle effect as far as a wait needs one.
class Effect : public engine::Cloneable<Effect> {
 public:
  // Flipped by the tests by hand, which lets them choose the exact frame on which the effect ends.
  bool alive = true;
  bool IsAlive() const { return alive; }
};

class TargetFamiliesTest : public TweenTest {
 protected:
  // Idle loops and is the state the animator is in when nothing was played; Open runs once for 0.2
  // s. The added layer gets index 1, since the controller already has a layer 0.
  void SetUp() override {
    TweenTest::SetUp();
    object = engine::GameObject::Create("Target");
    controller->AddState("Idle", std::make_shared<engine::AnimationClip>("Idle", 1.0f, true));
    controller->AddState("Open", std::make_shared<engine::AnimationClip>("Open", 0.2f));
    controller->AddLayer("Glow");
  }

  // Adds the animator to whatever object points to at the time of the call, so a test may swap the
  // object between calls. The controller is shared by all of them.
  engine::Animator& MakeAnimator() {
    auto& animator = object->AddComponent<engine::Animator>();
    animator.SetController(controller);
    return animator;
  }

  engine::GameObject* object = nullptr;
  std::shared_ptr<engine::AnimatorController> controller = std::make_shared<engine::AnimatorController>();
};

const std::int32_t TINT = engine::Material::PropertyToID("_Tint");
const std::int32_t GLOW = engine::Material::PropertyToID("_Glow");

// Every target of these families: a start value, a case towards the result
// over 0.2 s, half way after one 0.1 s frame and exactly the result after
// the second, with one completion.
TEST_F(TargetFamiliesTest, EachTargetGoesHalfwayThenLandsOnTheResult) {
  auto& camera = object->AddComponent<engine::Camera>();
  auto& source = object->AddComponent<engine::AudioSource>();
  auto& sprite = object->AddComponent<engine::SpriteRenderer>();
  engine::Animator& animator = MakeAnimator();
  auto material = std::make_shared<engine::Material>();

  // The functions run in the order prepare, start, read, with read called after each of the two
  // frames. They capture by reference and act only when the loop calls them, not when the table is
  // built.
  struct Row {
    std::string name;
    std::function<void()> prepare;
    std::function<TweenCaseRef()> start;
    std::function<float()> read;
    float half;
    float result;
  };
  // Asks the sprite for its block on each call, as a block filled earlier would not be sure to
  // show later changes.
  auto blockTint = [&] {
    engine::MaterialPropertyBlock block;
    sprite.GetPropertyBlock(block);
    return block.GetColor(TINT);
  };
  auto blockGlow = [&] {
    engine::MaterialPropertyBlock block;
    sprite.GetPropertyBlock(block);
    return block.GetFloat(GLOW);
  };
  // Two rows rely on their place: the material float has to run before anything sets that
  // property, and the layer weight by name falls to 0 from the 1 reached by the row before it.
  const std::vector<Row> rows = {
      {"field of view", [&] { camera.SetFieldOfView(60.0f); }, [&] { return DOFieldOfView(camera, 40.0f, 0.2f); },
       [&] { return camera.FieldOfView(); }, 50.0f, 40.0f},
      {"volume", [&] { source.SetVolume(1.0f); }, [&] { return DOVolume(source, 0.0f, 0.2f); },
       [&] { return source.Volume(); }, 0.5f, 0.0f},
      {"material colour", [&] { material->SetColor(TINT, Color::White()); },
       [&] { return DOColor(material, TINT, {1, 0, 0, 1}, 0.2f); }, [&] { return material->GetColor(TINT).g; }, 0.5f,
       0.0f},
      {"material float never set starts at 0", [] {}, [&] { return DoFloat(material, GLOW, 4.0f, 0.2f); },
       [&] { return material->GetFloat(GLOW); }, 2.0f, 4.0f},
      {"property block colour starts from the shared material",
       [&] {
         // Nothing has put a tint in the sprite's block yet, so the start value comes from the
         // blue of the shared material and half way reads 0.5.
         material->SetColor(TINT, {0, 0, 1, 1});
         sprite.SetSharedMaterial(material);
       },
       [&] { return DOPropertyBlockColor(sprite, TINT, {0, 0, 0, 1}, 0.2f); }, [&] { return blockTint().b; }, 0.5f,
       0.0f},
      {"property block float starts from its own value",
       [&] {
         // The material holds 4 for this property by now. Starting from the block's 2 gives 4 half
         // way to 6; starting from the material would give 5.
         engine::MaterialPropertyBlock block;
         block.SetFloat(GLOW, 2.0f);
         sprite.SetPropertyBlock(block);
       },
       [&] { return DOPropertyBlockFloat(sprite, GLOW, 6.0f, 0.2f); }, blockGlow, 4.0f, 6.0f},
      {"layer weight by index", [] {}, [&] { return DOLayerWeight(animator, 1, 1.0f, 0.2f); },
       [&] { return animator.GetLayerWeight(1); }, 0.5f, 1.0f},
      {"layer weight by name", [] {}, [&] { return DOLayerWeight(animator, "Glow", 0.0f, 0.2f); },
       [&] { return animator.GetLayerWeight(1); }, 0.5f, 0.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.prepare();
    int completions = 0;
    TweenCaseRef tween = row.start();
    // Fatal, because some starters return null when the target does not exist, and the next line
    // uses the case.
    ASSERT_TRUE(tween);
    tween->OnComplete([&] { ++completions; });
    Frames(1, 0.1f);
    EXPECT_NEAR(row.read(), row.half, 1e-4f);
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(row.read(), row.result);
    EXPECT_EQ(completions, 1);
  }
  // The property block cases left the shared material as it was.
  EXPECT_EQ(material->GetColor(TINT), Color(0, 0, 1, 1));
  // This 4 was written by the material float row; the block row went on to 6 without touching it.
  EXPECT_FLOAT_EQ(material->GetFloat(GLOW), 4.0f);
}

TEST_F(TargetFamiliesTest, TargetsThatGoAwayOrDoNotExist) {
  auto material = std::make_shared<engine::Material>();
  int completions = 0;
  TweenCaseRef fade = DOColor(material, TINT, {0, 0, 0, 0}, 0.2f)->OnComplete([&] { ++completions; });
  // The case must not own the material. If it did, the material would survive the reset and the
  // case would complete within the three frames.
  material.reset();  // nobody else keeps it
  Frames(3, 0.1f);
  EXPECT_FALSE(fade->IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(DoFloat(nullptr, GLOW, 1.0f, 0.2f), nullptr);

  engine::LogCapture log;
  engine::Animator& animator = MakeAnimator();
  // The animator has layers 0 and 1, so index 2 is the first one out of range. Both failed lookups
  // return null and log which layer was asked for.
  EXPECT_EQ(DOLayerWeight(animator, 2, 1.0f, 0.2f), nullptr);
  EXPECT_EQ(DOLayerWeight(animator, "Shadow", 1.0f, 0.2f), nullptr);
  EXPECT_TRUE(log.Contains("[Tween]: The animator has no layer 2."));
  EXPECT_TRUE(log.Contains("[Tween]: The animator has no layer Shadow."));
}

// Waits on an effect or an animation: the frame on which each completes,
// at 0.1 s frames (0: never within 6 frames).
TEST_F(TargetFamiliesTest, WaitForEndCompletesWhenWhatItWaitsForEnds) {
  struct Row {
    std::string name;
    std::function<TweenCaseRef()> start;
    int frame;
  };
  // Declared outside the rows because the delayed calls use these pointers frames after the
  // function that set them has returned.
  Effect* effect = nullptr;
  engine::Animator* animator = nullptr;
  const std::vector<Row> rows = {
      {"effect that dies on frame 3",
       [&] {
         effect = &object->AddComponent<Effect>();
         // A delay of 0.25 s runs out on the third frame, at 0.3 s, and the wait has to see the
         // change on that same frame.
         Tween::DelayedCall(0.25f, [&] { effect->alive = false; });
         return WaitForEnd(*effect);
       },
       3},
      {"effect with a delay looks only after it",
       [&] {
         effect = &object->AddComponent<Effect>();
         // Dead from the start, but two frames go to the delay, so the wait first looks on the
         // third.
         effect->alive = false;
         return WaitForEnd(*effect, 0.2f);
       },
       3},
      {"animation clip of 0.2 s",
       [&] {
         animator = &MakeAnimator();
         animator->Play("Open");
         return WaitForEnd(*animator);
       },
       2},
      {"looping animation left for another state",
       [&] {
         animator = &MakeAnimator();
         // Leaving the awaited state counts as its end, even though the newly played clip has only
         // begun.
         Tween::DelayedCall(0.25f, [&] { animator->Play("Open"); });
         return WaitForEnd(*animator);
       },
       3},
      {"looping animation never ends by itself", [&] { return WaitForEnd(MakeAnimator()); }, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    object = engine::GameObject::Create("Target");
    // 0 stands for never completed. The callback stores the absolute frame number, which is turned
    // into a count from the start of the row when compared.
    int completedOn = 0;
    TweenCaseRef wait = row.start();
    wait->OnComplete([&] { completedOn = engine::Time::FrameCount(); });
    const int start = engine::Time::FrameCount();
    Frames(6, 0.1f);
    EXPECT_EQ(completedOn == 0 ? 0 : completedOn - start, row.frame);
    engine::GameObject::Destroy(object);
    // The wait on the looping animation is still running here and its callback refers to
    // completedOn, so it gets a frame to notice the destroyed target while that variable still
    // exists.
    Frames(1);
  }
}

// Being destroyed is not the same as ending: the wait stops, but whoever waited is not told that
// the effect finished.
TEST_F(TargetFamiliesTest, WaitOnADestroyedEffectEndsWithoutCallbacks) {
  auto& effect = object->AddComponent<Effect>();
  int completions = 0;
  TweenCaseRef wait = WaitForEnd(effect)->OnComplete([&] { ++completions; });
  engine::GameObject::Destroy(object);
  Frames(2, 0.1f);
  EXPECT_FALSE(wait->IsActive());
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace tween_tests
