#include "ui/game/StageCompletePopup.h"

#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/UITweenCases.h"
#include "engine/objects/GameObject.h"
#include "ui/UIScaleAnimation.h"

namespace Brakmor {
namespace {

constexpr float CARD_POP_MULTIPLIER = 1.12f;

}  // namespace

void StageCompletePopup::Show(SimpleCallback callback) {
  onMaxFade = std::move(callback);
  if (GetGameObject().ActiveSelf()) {
    PlayAnimation();
  } else {
    GetGameObject().SetActive(true);  // plays on activation
  }
}

void StageCompletePopup::OnEnable() { PlayAnimation(); }

void StageCompletePopup::OnDisable() { TweenExtensions::KillActive(animationCase); }

void StageCompletePopup::PlayAnimation() {
  TweenExtensions::KillActive(animationCase);
  engine::CanvasGroup* group = canvasGroup.Get();
  if (group == nullptr) {
    // Nothing to animate: the moments still come, in order, at once.
    OnMaxFade();
    OnFadeDone();
    return;
  }
  const float remaining = FADE_IN_DURATION * (1.0f - group->alpha);
  if (engine::RectTransform* c = card.Get()) {
    UIScaleAnimation(*c).Show(CARD_POP_MULTIPLIER, FADE_IN_DURATION + HOLD_DURATION * 0.5f);
  }
  engine::Weak<StageCompletePopup> self(this);
  animationCase = DOFade(*group, 1.0f, remaining)->SetEasing(Ease::Type::SineOut)->OnComplete([self] {
    StageCompletePopup* popup = self.Get();
    if (popup == nullptr) return;
    popup->OnMaxFade();
    if (engine::CanvasGroup* cover = popup->canvasGroup.Get()) {
      popup->animationCase = DOFade(*cover, 0.0f, FADE_OUT_DURATION, HOLD_DURATION)
                                 ->SetEasing(Ease::Type::SineIn)
                                 ->OnComplete([self] {
                                   if (StageCompletePopup* p = self.Get()) p->OnFadeDone();
                                 });
    }
  });
}

void StageCompletePopup::OnMaxFade() {
  SimpleCallback callback = std::move(onMaxFade);
  onMaxFade.Clear();
  callback.Invoke();
}

void StageCompletePopup::OnFadeDone() { GetGameObject().SetActive(false); }

}  // namespace Brakmor
