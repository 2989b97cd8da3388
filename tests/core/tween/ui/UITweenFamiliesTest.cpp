/*
 * Runs the tween cases for user-interface targets (position, size, colour, fade, layout and text)
 * and then the looping components built on the same kinds of change. A table takes the plain cases
 * through a halfway and a final check, while separate tests cover rounding, overshoot, shaking, a
 * curved path and a destroyed target. The loop tests set a component up on an inactive object,
 * activate it to start the loop and follow the value frame by frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tween/ui/AnchoredPositionTweenBehavior.h"
#include "core/tween/ui/ColorTweenBehavior.h"
#include "core/tween/ui/FadeTweenBehavior.h"
#include "core/tween/ui/GraphicTweenCases.h"
#include "core/tween/ui/ImageTweenCases.h"
#include "core/tween/ui/RectTransformTweenCases.h"
#include "core/tween/ui/TextTweenCases.h"
#include "core/tween/ui/UITweenCases.h"
#include "engine/ui/Label.h"
#include "tests/core/tween/TweenFixture.h"

namespace tween_tests {
namespace {

using namespace Brakmor;
using engine::Color;

// Adds a panel with an image to the driver set-up, so calls that take the rectangle and calls that
// take the graphic act on the same object.
class UITweenTest : public TweenTest {
 protected:
  void SetUp() override {
    TweenTest::SetUp();
    rect = &engine::RectTransform::Create("Panel");
    image = &rect->GetGameObject().AddComponent<engine::Image>();
  }
  engine::RectTransform* rect = nullptr;
  engine::Image* image = nullptr;
};

// Every family member: a start value, a case towards the result over 0.2 s,
// halfway after one 0.1 s frame and exactly the result after the second.
TEST_F(UITweenTest, EachTargetGoesHalfwayThenLandsOnTheResult) {
  engine::GameObject& object = rect->GetGameObject();
  auto& group = object.AddComponent<engine::CanvasGroup>();
  auto& element = object.AddComponent<engine::LayoutElement>();
  engine::RectTransform& textRect = engine::RectTransform::Create("Text", rect);
  auto& label = textRect.GetGameObject().AddComponent<engine::Label>();

  // Rows share one panel and run in order, so prepare must reset whatever an earlier row left
  // behind. The read function folds the result into one float: moving from (0, 10) to (100, 30)
  // gives 50 + 20 halfway and 130 at the end. The graphic fade adds red to alpha, so a change of
  // hue would show as well.
  struct Row {
    std::string name;
    std::function<void()> prepare;
    std::function<TweenCaseRef()> start;
    std::function<float()> read;
    float half;
    float result;
  };
  const std::vector<Row> rows = {
      {"anchored position", [&] { rect->SetAnchoredPosition({0, 10}); },
       [&] { return DOAnchoredPosition(*rect, {100, 30}, 0.2f); }, [&] { return rect->AnchoredPosition().x + rect->AnchoredPosition().y; },
       50.0f + 20.0f, 130.0f},
      {"anchored position of a graphic", [&] { rect->SetAnchoredPosition({0, 0}); },
       [&] { return DOAnchoredPosition(*image, {-40, 0}, 0.2f); }, [&] { return rect->AnchoredPosition().x; }, -20.0f,
       -40.0f},
      {"3D anchored position moves the local z too", [&] { rect->SetAnchoredPosition({0, 10}); },
       [&] { return DOAnchoredPosition(*rect, glm::vec3(100, 30, -8), 0.2f); },
       [&] { return rect->AnchoredPosition().x + rect->AnchoredPosition().y + rect->GetTransform().LocalPosition().z; },
       50.0f + 20.0f - 4.0f, 122.0f},
      {"3D anchored position of a graphic",
       [&] {
         rect->SetAnchoredPosition({0, 0});
         // An earlier row left the local z at -8; halfway to 6 is 3 only when starting from 0.
         rect->GetTransform().SetLocalPosition(glm::vec3(0.0f));
       },
       [&] { return DOAnchoredPosition(*image, glm::vec3(0, 0, 6), 0.2f); },
       [&] { return rect->GetTransform().LocalPosition().z; }, 3.0f, 6.0f},
      {"size", [&] { rect->SetSizeDelta({100, 100}); }, [&] { return DOSize(*rect, {300, 100}, 0.2f); },
       [&] { return rect->SizeDelta().x; }, 200.0f, 300.0f},
      {"size scale", [&] { rect->SetSizeDelta({100, 50}); }, [&] { return DOSizeScale(*image, 3.0f, 0.2f); },
       [&] { return rect->SizeDelta().y; }, 100.0f, 150.0f},
      {"colour", [&] { image->color = Color::White(); }, [&] { return DOColor(*image, {0, 0, 0, 1}, 0.2f); },
       [&] { return image->color.g; }, 0.5f, 0.0f},
      {"graphic fade keeps the colour", [&] { image->color = {1, 0, 0, 1}; }, [&] { return DOFade(*image, 0.0f, 0.2f); },
       [&] { return image->color.a + image->color.r; }, 1.5f, 1.0f},
      {"canvas-group fade", [&] { group.alpha = 0.0f; }, [&] { return DOFade(group, 1.0f, 0.2f); },
       [&] { return group.alpha; }, 0.5f, 1.0f},
      {"preferred height", [&] { element.preferredHeight = 0.0f; }, [&] { return DOPreferredHeight(element, 240.0f, 0.2f); },
       [&] { return element.preferredHeight; }, 120.0f, 240.0f},
      {"fill amount", [&] { image->fillAmount = 1.0f; }, [&] { return DOFillAmount(*image, 0.0f, 0.2f); },
       [&] { return image->fillAmount; }, 0.5f, 0.0f},
      {"text colour", [&] { label.color = Color::White(); }, [&] { return DOColor(label, {1, 0, 0, 1}, 0.2f); },
       [&] { return label.color.b; }, 0.5f, 0.0f},
      {"font size", [&] { label.fontSize = 40.0f; }, [&] { return DOFontSize(label, 60, 0.2f); },
       [&] { return label.fontSize; }, 50.0f, 60.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.prepare();
    int completions = 0;
    TweenCaseRef tween = row.start()->OnComplete([&] { ++completions; });
    // A case belongs to the object that carries its target: the child for the label rows, the
    // panel for the rest. The row names decide which is expected, so renaming a row can change
    // this check.
    EXPECT_EQ(tween->ParentObject(), row.name.starts_with("text") || row.name == "font size"
                                         ? &textRect.GetGameObject()
                                         : &object);
    Frames(1, 0.1f);
    EXPECT_NEAR(row.read(), row.half, 1e-4f);
    Frames(1, 0.1f);
    // The end value is compared far more tightly than the halfway one, because completion writes
    // the result itself.
    EXPECT_FLOAT_EQ(row.read(), row.result);
    EXPECT_EQ(completions, 1);
  }
}

// From 40 to 43 in ten frames, the first would give 40.3 without rounding. The last frame must
// still land on exactly 43.
TEST_F(UITweenTest, FontSizeStepsInWholeUnits) {
  auto& label = rect->GetGameObject().AddComponent<engine::Label>();
  label.fontSize = 40.0f;
  DOFontSize(label, 43, 1.0f);
  for (int i = 0; i < 9; ++i) {
    Frames(1, 0.1f);
    EXPECT_EQ(label.fontSize, std::round(label.fontSize));
  }
  Frames(1, 0.1f);
  EXPECT_EQ(label.fontSize, 43.0f);
}

TEST_F(UITweenTest, OvershootingFadeOvershootsAndCompletesExactly) {
  auto& group = rect->GetGameObject().AddComponent<engine::CanvasGroup>();
  group.alpha = 0.0f;
  // This easing passes its target before settling, so the case must not cap alpha at 1 on the way,
  // yet it has to end on exactly 1.
  DOFade(group, 1.0f, 1.0f)->SetEasing(Ease::Type::BackOut);
  float most = 0.0f;
  for (int i = 0; i < 10; ++i) {
    Frames(1, 0.1f);
    most = std::max(most, group.alpha);
  }
  EXPECT_GT(most, 1.05f);
  EXPECT_FLOAT_EQ(group.alpha, 1.0f);
}

TEST_F(UITweenTest, ShakeStaysInsideTheDiscAndEndsAtTheStart) {
  rect->SetAnchoredPosition({50, 60});
  DOAnchoredPositionShake(*rect, 20.0f, 0.5f);
  bool moved = false;
  for (int i = 0; i < 4; ++i) {
    Frames(1, 0.1f);
    const float distance = glm::length(rect->AnchoredPosition() - glm::vec2(50, 60));
    // The allowed radius grows with progress: 4, 8, 12 and 16 over the four frames. The fifth
    // completes the case and puts the start position back.
    EXPECT_LE(distance, 20.0f * (i + 1) * 0.2f + 1e-3f);
    // A shake that did nothing would also stay within the radius, so some movement has to be seen.
    moved = moved || distance > 0.0f;
  }
  EXPECT_TRUE(moved);
  Frames(1, 0.1f);
  EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(50, 60));
}

TEST_F(UITweenTest, VerticalOffsetHopsOnTheWayAndLandsOnTheValue) {
  // The curve is added to the vertical position: 100 at half time, where the straight path has
  // reached x = 100, and 0 at the end, so the landing point is the plain target.
  const AnimationCurve hop({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 100.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
  DOAnchoredPositionWithVerticalOffset(*rect, {200, 0}, hop, 1.0f);
  Frames(5, 0.1f);
  EXPECT_NEAR(rect->AnchoredPosition().x, 100.0f, 1e-3f);
  EXPECT_NEAR(rect->AnchoredPosition().y, 100.0f, 1e-3f);
  Frames(5, 0.1f);
  EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(200, 0));
}

TEST_F(UITweenTest, DestroyedGraphicIsKilledWithoutCallbacks) {
  int completions = 0;
  TweenCaseRef fade = DOFade(*image, 0.0f, 0.3f)->OnComplete([&] { ++completions; });
  // Only the image component goes; its object stays. The case has to notice the missing target and
  // end itself without reporting completion.
  engine::GameObject::Destroy(image);
  Frames(5, 0.1f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(fade->IsActive());
}

// Looping components on user-interface targets.

TEST_F(UITweenTest, FadeLoopForeverYoyosUntilDisabled) {
  engine::GameObject& object = rect->GetGameObject();
  // The component starts on activation, so the object stays inactive until its fields are set;
  // otherwise the loop would begin with default values.
  object.SetActive(false);
  auto& fade = object.AddComponent<FadeTweenBehavior>();
  fade.duration = 0.4f;
  // Zero means no limit on the number of loops.
  fade.loopAmount = 0;
  fade.loopType = LoopType::Yoyo;
  fade.target = 0.0f;
  object.SetActive(true);  // records alpha 1, plays 1 -> 0 -> 1 -> ...
  // The test adds no canvas group itself; the fade component has supplied one by the time the
  // object is active.
  auto& group = *object.GetComponent<engine::CanvasGroup>();
  // A loop that ends lands on its end; the next one starts there and moves
  // from the next frame on.
  const float expected[] = {0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (float value : expected) {
    Frames(1, 0.1f);
    EXPECT_NEAR(group.alpha, value, 1e-4f);
  }
  // The counter includes the loop just begun: eight frames finish two loops of four and start the
  // third.
  EXPECT_EQ(fade.LoopCounter(), 3);
  fade.SetEnabled(false);
  const float frozen = group.alpha;
  Frames(3, 0.1f);
  EXPECT_EQ(group.alpha, frozen);
}

TEST_F(UITweenTest, AnchoredPositionLoopIncrementsAndStopsAfterItsLoops) {
  engine::GameObject& object = rect->GetGameObject();
  object.SetActive(false);
  rect->SetAnchoredPosition({0, 0});
  auto& move = object.AddComponent<AnchoredPositionTweenBehavior>();
  move.duration = 0.1f;
  move.loopAmount = 3;
  move.loopType = LoopType::Increment;
  move.target = {10, 0, -2};  // the third coordinate is the local z
  object.SetActive(true);
  // Each loop takes one frame and adds its target to where the last one ended: x goes 10, 20, 30
  // and z ends at 3 times -2. The three spare frames would reveal a fourth loop.
  Frames(6, 0.1f);
  EXPECT_NEAR(rect->AnchoredPosition().x, 30.0f, 1e-4f);
  EXPECT_NEAR(rect->GetTransform().LocalPosition().z, -6.0f, 1e-4f);
  EXPECT_EQ(move.LoopCounter(), 3);
}

TEST_F(UITweenTest, ColorLoopFromTargetAndIdleWithoutAGraphic) {
  engine::GameObject& object = rect->GetGameObject();
  object.SetActive(false);
  image->color = Color::White();
  auto& tint = object.AddComponent<ColorTweenBehavior>();
  tint.duration = 0.2f;
  tint.type = TweenBehaviorType::From;
  tint.target = {0, 0, 0, 1};
  object.SetActive(true);
  EXPECT_EQ(image->color, Color(0, 0, 0, 1));  // From starts at the target
  Frames(2, 0.1f);
  // The loop runs back to the colour recorded at activation, which is why white is set beforehand.
  EXPECT_EQ(image->color, Color::White());

  engine::GameObject* bare = engine::GameObject::Create("Bare");
  bare->SetActive(false);
  // Without a graphic there is nothing to colour, so no case is created, and Case stays null even
  // after frames have run.
  auto& idle = bare->AddComponent<ColorTweenBehavior>();
  bare->SetActive(true);
  Frames(2, 0.1f);
  EXPECT_EQ(idle.Case(), nullptr);
}

}  // namespace
}  // namespace tween_tests
