/*
 * Runs the scene's one level label through static calls, so pages can show, hide or renumber it
 * without holding a pointer. Awake registers the newest instance in a shared state, which the
 * static methods read; the scale animation itself lives in the instance. With no label registered,
 * the calls find null and animate nothing.
 */
#include "ui/game/UILevelNumberText.h"

#include "engine/log/Format.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/PageStyle.h"

namespace Brakmor {
namespace {

struct State {
  engine::Weak<UILevelNumberText> instance;
  engine::Weak<engine::Label> levelNumberText;
  bool isDisplayed = false;
  float fontSize = 0.0f;  // the label's own size, for numbers that fit
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void UILevelNumberText::Awake() {
  State& s = state();
  s.instance = this;
  // The Label must already be on the object. Its size is read here, before a number has been
  // fitted.
  s.levelNumberText = GetComponent<engine::Label>();
  s.isDisplayed = false;
  if (engine::Label* text = s.levelNumberText.Get()) {
    text->SetEnabled(false);
    s.fontSize = text->fontSize;
  }
  uIScalableObject = UIScaleAnimation(GetTransform());
}

void UILevelNumberText::OnDestroy() {
  // Only the registered instance clears the state; an older label destroyed after a newer one woke
  // must not unregister it.
  if (state().instance.Get() == this) state() = State{};
}

bool UILevelNumberText::IsDisplayed() { return state().isDisplayed; }
engine::Label* UILevelNumberText::LevelNumberText() { return state().levelNumberText.Get(); }

UIScaleAnimation* UILevelNumberText::UIScalableObject() {
  UILevelNumberText* label = state().instance.Get();
  return label ? &label->uIScalableObject : nullptr;
}

void UILevelNumberText::Show(bool immediately) {
  State& s = state();
  if (s.isDisplayed) return;
  s.isDisplayed = true;
  if (engine::Label* text = s.levelNumberText.Get()) text->SetEnabled(true);
  if (UIScaleAnimation* animation = UIScalableObject()) {
    animation->Show(SCALE_MULTIPLIER, DURATION, 0.0f, immediately);
  }
}

void UILevelNumberText::Hide(bool immediately) {
  State& s = state();
  if (!s.isDisplayed) return;
  // An animated hide keeps the flag set until its callback, which also disables the text only
  // after the motion ends.
  if (immediately) s.isDisplayed = false;
  UIScaleAnimation* animation = UIScalableObject();
  if (animation == nullptr) return;
  animation->Hide(SCALE_MULTIPLIER, DURATION, 0.0f, immediately, [] {
    State& done = state();
    done.isDisplayed = false;
    if (engine::Label* text = done.levelNumberText.Get()) text->SetEnabled(false);
  });
}

void UILevelNumberText::UpdateLevelNumber(int number) {
  State& s = state();
  engine::Label* text = s.levelNumberText.Get();
  if (text == nullptr) return;
  // Fitting starts from the size stored in Awake, not the current one, so shrinking for "LEVEL
  // 1000" does not carry over to a shorter number.
  text->SetText(engine::Format(LEVEL_LABEL, number));
  // However many digits, the text stays inside its rectangle (and so clear
  // of what lies beside it): a longer number is written smaller.
  PageStyle::FitOnOneLine(*text, s.fontSize);
}

}  // namespace Brakmor
