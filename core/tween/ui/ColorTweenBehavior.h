#pragma once
// Looping colour animation of its object's first graphic. Without a graphic
// there is nothing to animate: the component stays idle.
#include "core/tween/TweenBehavior.h"
#include "core/tween/ui/GraphicTweenCases.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Brakmor {

class ColorTweenBehavior final : public engine::Cloneable<ColorTweenBehavior, TweenBehavior<engine::Color>> {
 protected:
  engine::Color GetValue() override {
    engine::Graphic* graphic = GetGameObject().GetComponent<engine::Graphic>();
    return graphic ? graphic->color : engine::Color::White();
  }
  void SetValue(const engine::Color& value) override {
    if (engine::Graphic* graphic = GetGameObject().GetComponent<engine::Graphic>()) graphic->color = value;
  }
  TweenCaseRef StartHelper(const engine::Color& end) override {
    engine::Graphic* graphic = GetGameObject().GetComponent<engine::Graphic>();
    return graphic ? DOColor(*graphic, end, duration) : nullptr;
  }
};

}  // namespace Brakmor
