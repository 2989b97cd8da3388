#pragma once
// Looping anchored-position animation of its own user-interface rectangle
// (canvas units).
#include <glm/glm.hpp>

#include "core/tween/TweenBehavior.h"
#include "core/tween/ui/RectTransformTweenCases.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

class AnchoredPositionTweenBehavior final
    : public engine::Cloneable<AnchoredPositionTweenBehavior, TweenBehavior<glm::vec2>> {
 protected:
  glm::vec2 GetValue() override { return Rect().anchoredPosition; }
  void SetValue(const glm::vec2& value) override { Rect().anchoredPosition = value; }
  TweenCaseRef StartHelper(const glm::vec2& end) override { return DOAnchoredPosition(Rect(), end, duration); }

 private:
  engine::RectTransform& Rect() const { return engine::RectTransform::Of(GetGameObject()); }
};

}  // namespace Brakmor
