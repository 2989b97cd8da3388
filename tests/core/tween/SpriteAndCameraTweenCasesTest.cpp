/*
 * Runs the ready-made sprite and camera cases on real components, reading the result back through
 * the component's own getters after each step. It covers plain progress, an easing that leaves the
 * range, and a target that is destroyed midway.
 */
#include <gtest/gtest.h>

#include "core/tween/CameraTweenCases.h"
#include "core/tween/SpriteRendererTweenCases.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "TweenFixture.h"

namespace tween_tests {
namespace {

using namespace Brakmor;

TEST_F(TweenTest, SpriteColourAndAlpha) {
  engine::GameObject* object = engine::GameObject::Create("Sprite");
  auto& sprite = object->AddComponent<engine::SpriteRenderer>();
  sprite.SetColor(engine::Color::White());
  TweenCaseRef colour = DOColor(sprite, {0, 0, 0, 1}, 0.2f);
  EXPECT_EQ(colour->ParentObject(), object);
  Frames(1, 0.1f);
  EXPECT_NEAR(sprite.GetColor().r, 0.5f, 1e-6f);
  Frames(1, 0.1f);
  EXPECT_EQ(sprite.GetColor(), engine::Color(0, 0, 0, 1));
  DOFade(sprite, 0.0f, 0.4f);
  Frames(1, 0.1f);
  EXPECT_NEAR(sprite.GetColor().a, 0.75f, 1e-6f);
  EXPECT_EQ(sprite.GetColor().r, 0.0f);  // the fade leaves the other channels alone
}

TEST_F(TweenTest, CameraSizeWithAnOvershootingEasing) {
  engine::GameObject* object = engine::GameObject::Create("Camera");
  auto& camera = object->AddComponent<engine::Camera>();
  camera.SetOrthographicSize(5.0f);
  DOSize(camera, 8.0f, 1.0f)->SetEasing(Ease::Type::BackOut);
  float largest = 0.0f;
  for (int i = 0; i < 10; ++i) {
    Frames(1, 0.1f);
    largest = std::max(largest, camera.OrthographicSize());
  }
  EXPECT_GT(largest, 8.0f);
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 8.0f);
}

// The game object lives on, so the case has to notice the loss of the component itself and not
// just that of its owner.
TEST_F(TweenTest, DestroyedComponentTargetIsKilledWithoutCallbacks) {
  engine::GameObject* object = engine::GameObject::Create("Sprite");
  auto& sprite = object->AddComponent<engine::SpriteRenderer>();
  int completions = 0;
  TweenCaseRef fade = DOFade(sprite, 0.0f, 0.2f)->OnComplete([&] { ++completions; });
  engine::GameObject::Destroy(&sprite);  // the component alone
  Frames(3, 0.1f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(fade->IsActive());
}

}  // namespace
}  // namespace tween_tests
