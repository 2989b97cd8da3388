#pragma once
// Looping anchored-position animation of its own user-interface rectangle
// (canvas units), in three coordinates: the third is the local z.
#include <glm/glm.hpp>

#include "core/tween/TweenBehavior.h"
#include "core/tween/ui/RectTransformTweenCases.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

class AnchoredPositionTweenBehavior final
    : public engine::Cloneable<AnchoredPositionTweenBehavior, TweenBehavior<glm::vec3>> {
 protected:
  glm::vec3 GetValue() override { return {Rect().AnchoredPosition(), GetTransform().LocalPosition().z}; }
  void SetValue(const glm::vec3& value) override {
    Rect().SetAnchoredPosition(glm::vec2(value));
    const glm::vec3 local = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({local.x, local.y, value.z});
  }
  TweenCaseRef StartHelper(const glm::vec3& end) override { return DOAnchoredPosition(Rect(), end, duration); }

 private:
  engine::RectTransform& Rect() const { return engine::RectTransform::Of(GetGameObject()); }
};

}  // namespace Brakmor
