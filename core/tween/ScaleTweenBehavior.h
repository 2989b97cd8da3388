/*
 * Plugs local scale into the shared TweenBehavior: the base reads and writes the value through
 * these overrides and gets its case from StartHelper, which animates over the inherited duration.
 */
#pragma once
// Looping local-scale animation of its own object.
#include <glm/glm.hpp>

#include "core/tween/TransformTweenCases.h"
#include "core/tween/TweenBehavior.h"

namespace Brakmor {

class ScaleTweenBehavior final : public engine::Cloneable<ScaleTweenBehavior, TweenBehavior<glm::vec3>> {
 protected:
  glm::vec3 GetValue() override { return GetTransform().LocalScale(); }
  void SetValue(const glm::vec3& value) override { GetTransform().SetLocalScale(value); }
  TweenCaseRef StartHelper(const glm::vec3& end) override { return DOScale(GetTransform(), end, duration); }
};

}  // namespace Brakmor
