#include "ui/game/StageCompletePopup.h"

#include "engine/objects/GameObject.h"
#include "ui/game/StageCompleteAnimation.h"

namespace Brakmor {

void StageCompletePopup::Show(SimpleCallback callback) {
  onMaxFade = std::move(callback);
  if (!GetGameObject().ActiveSelf()) {
    GetGameObject().SetActive(true);  // plays on activation
  } else if (maxFadePassed) {
    PlayAnimation();
  }
}

void StageCompletePopup::OnEnable() { PlayAnimation(); }

void StageCompletePopup::PlayAnimation() {
  maxFadePassed = false;
  engine::Animator* played = animator.Get();
  if (played == nullptr) {
    // Nothing to animate: the moments still come, in order, at once, so the
    // level goes on.
    OnMaxFade();
    OnFadeDone();
    return;
  }
  played->Play(StageCompleteAnimation::STATE);
}

void StageCompletePopup::OnMaxFade() {
  maxFadePassed = true;
  SimpleCallback callback = std::move(onMaxFade);
  onMaxFade.Clear();
  callback.Invoke();
}

void StageCompletePopup::OnFadeDone() { GetGameObject().SetActive(false); }

}  // namespace Brakmor
