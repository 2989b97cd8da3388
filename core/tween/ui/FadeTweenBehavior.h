#pragma once
// Looping fade of its object's canvas group (added when there is none), so
// the whole subtree fades together.
#include "core/tween/TweenBehavior.h"
#include "core/tween/ui/UITweenCases.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Brakmor {

class FadeTweenBehavior final : public engine::Cloneable<FadeTweenBehavior, TweenBehavior<float>> {
 protected:
  float GetValue() override { return Group().alpha; }
  void SetValue(const float& value) override { Group().alpha = value; }
  TweenCaseRef StartHelper(const float& end) override { return DOFade(Group(), end, duration); }

 private:
  engine::CanvasGroup& Group() const {
    engine::CanvasGroup* group = GetGameObject().GetComponent<engine::CanvasGroup>();
    return group ? *group : GetGameObject().AddComponent<engine::CanvasGroup>();
  }
};

}  // namespace Brakmor
