#pragma once
// Looping rotation of its own object, in world Euler angles (degrees).
#include <glm/glm.hpp>

#include "core/tween/TransformTweenCases.h"
#include "core/tween/TweenBehavior.h"

namespace Brakmor {

class RotateTweenBehavior final : public engine::Cloneable<RotateTweenBehavior, TweenBehavior<glm::vec3>> {
 protected:
  glm::vec3 GetValue() override { return GetTransform().EulerAngles(); }
  void SetValue(const glm::vec3& value) override { GetTransform().SetEulerAngles(value); }
  TweenCaseRef StartHelper(const glm::vec3& end) override { return DORotate(GetTransform(), end, duration); }
};

}  // namespace Brakmor
