/*
 * Shows that a component unknown to the tween code can be animated by giving PropertyTweenCase a
 * getter and a setter. Each starter function builds such a case and hands it to StartTargetCase,
 * and the tests then step frames to check the values and what happens when the component is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "core/tween/PropertyTweenCase.h"
#include "engine/math/Color.h"
#include "TweenFixture.h"

namespace tween_tests {
namespace {

using namespace Brakmor;

// A stand-in for a coloured sprite: shows how a new target kind plugs in.
class Tint : public engine::Component {
 public:
  engine::Color color = engine::Color::White();
};

// These are template arguments below, so their signatures must fit the value type exactly; that is
// why even the float setter takes a const reference.
engine::Color ColorOf(Tint& t) { return t.color; }
void SetColorOf(Tint& t, const engine::Color& c) { t.color = c; }
float AlphaOf(Tint& t) { return t.color.a; }
void SetAlphaOf(Tint& t, const float& a) { t.color.a = a; }

using TintColor = PropertyTweenCase<Tint, engine::Color, &ColorOf, &SetColorOf>;
using TintFade = PropertyTweenCase<Tint, float, &AlphaOf, &SetAlphaOf>;

TweenCaseRef DOColor(Tint& tint, engine::Color color, float time) {
  return StartTargetCase(std::make_shared<TintColor>(tint, color), time, 0.0f, false, UpdateMethod::Update);
}
TweenCaseRef DOFade(Tint& tint, float alpha, float time) {
  return StartTargetCase(std::make_shared<TintFade>(tint, alpha), time, 0.0f, false, UpdateMethod::Update);
}

TEST_F(TweenTest, ComponentTargetsPlugInThroughAnAccessorPair) {
  engine::GameObject* object = engine::GameObject::Create("Sprite");
  Tint& tint = object->AddComponent<Tint>();
  TweenCaseRef colour = DOColor(tint, {0, 0, 0, 1}, 0.2f);
  EXPECT_EQ(colour->ParentObject(), object);
  Frames(1, 0.1f);
  EXPECT_NEAR(tint.color.r, 0.5f, 1e-6f);
  Frames(1, 0.1f);
  EXPECT_EQ(tint.color, engine::Color(0, 0, 0, 1));
  // Starts from the alpha of 1 left by the colour case. A quarter of 0.4 s brings it to 0.75, and
  // red stays at 0 because this setter writes alpha alone.
  DOFade(tint, 0.0f, 0.4f);
  Frames(1, 0.1f);
  EXPECT_NEAR(tint.color.a, 0.75f, 1e-6f);
  EXPECT_EQ(tint.color.r, 0.0f);
}

TEST_F(TweenTest, DestroyedComponentTargetIsKilledWithoutCallbacks) {
  engine::GameObject* object = engine::GameObject::Create("Sprite");
  Tint& tint = object->AddComponent<Tint>();
  int completions = 0;
  TweenCaseRef fade = DOFade(tint, 0.0f, 0.2f)->OnComplete([&] { ++completions; });
  engine::GameObject::Destroy(&tint);  // the component alone
  // Runs past the 0.2 s of the fade, so a case that missed the loss of its target would have
  // completed and been counted.
  Frames(3, 0.1f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(fade->IsActive());
}

}  // namespace
}  // namespace tween_tests
