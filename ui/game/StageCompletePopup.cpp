#include "ui/game/StageCompletePopup.h"

#include "core/tween/Tween.h"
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
  // Covered, the card holds; the stage is swapped at the end of the hold and
  // built in the frame after, which is when the cover starts to lift: the
  // next countdown never runs behind a fully hidden board.
  animationCase = DOFade(*group, 1.0f, remaining)->SetEasing(Ease::Type::SineOut)->OnComplete([self] {
    StageCompletePopup* popup = self.Get();
    if (popup == nullptr) return;
    popup->animationCase = Tween::DelayedCall(HOLD_DURATION, [self] {
      StageCompletePopup* held = self.Get();
      if (held == nullptr) return;
      held->OnMaxFade();
      held->animationCase = Tween::NextFrame([self] {
        StageCompletePopup* p = self.Get();
        engine::CanvasGroup* cover = p != nullptr ? p->canvasGroup.Get() : nullptr;
        if (cover == nullptr) return;
        p->animationCase = DOFade(*cover, 0.0f, FADE_OUT_DURATION)->SetEasing(Ease::Type::SineIn)->OnComplete([self] {
          if (StageCompletePopup* done = self.Get()) done->OnFadeDone();
        });
      });
    });
  });
}

void StageCompletePopup::OnMaxFade() {
  SimpleCallback callback = std::move(onMaxFade);
  onMaxFade.Clear();
  callback.Invoke();
}

void StageCompletePopup::OnFadeDone() { GetGameObject().SetActive(false); }

}  // namespace Brakmor
