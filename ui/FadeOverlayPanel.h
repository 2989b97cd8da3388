#pragma once
// An overlay that fades its canvas group to 1 / to 0 in real time with its
// own easings; its art (and an optional loading indicator) is laid out
// beneath it by whoever builds it.
#include "core/tween/Ease.h"
#include "core/tween/TweenCase.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/IOverlayPanel.h"

namespace Brakmor {

class FadeOverlayPanel final : public engine::Component, public IOverlayPanel {
 public:
  Ease::Type showEasingType = Ease::Type::Linear;
  Ease::Type hideEasingType = Ease::Type::Linear;
  engine::Weak<engine::GameObject> loadingObject;

  void Init() override;
  void Clear() override;
  void Show(float duration, SimpleCallback onCompleted) override;
  void Hide(float duration, SimpleCallback onCompleted) override;
  void SetState(bool state) override;
  void SetLoadingState(bool state) override;

 private:
  void Fade(float alpha, float duration, Ease::Type easing, SimpleCallback onCompleted);

  engine::Weak<engine::CanvasGroup> canvasGroup;
  TweenCaseRef tweenCase;
  engine::Weak<engine::Canvas> canvas;
};

}  // namespace Brakmor
