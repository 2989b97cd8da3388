#pragma once
// A floating text that lands like a hit: it appears tilted back (70 degrees
// about x) and turned 18 degrees one way or the other at startScale times
// its size, then after `delay` turns flat and settles to its own size; once
// it is flat it waits disableDelay and goes back to its pool (deactivates).
#include "core/floatingtext/FloatingTextBaseBehavior.h"
#include "core/tween/Ease.h"
#include "core/tween/TweenCase.h"

namespace Brakmor {

class FloatingTextHitBehavior final : public engine::Cloneable<FloatingTextHitBehavior, FloatingTextBaseBehavior> {
 public:
  static constexpr float TILT_DEGREES = 70.0f;
  static constexpr float TURN_DEGREES = 18.0f;

  float delay = 0.1f;
  float disableDelay = 0.5f;
  float startScale = 1.6f;
  float time = 0.3f;
  Ease::Type easing = Ease::Type::BackOut;
  float scaleTime = 0.3f;
  Ease::Type scaleEasing = Ease::Type::CubicOut;

  void Activate(const std::string& text, engine::Color color) override;
  glm::vec3 DefaultScale() const { return defaultScale; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Kill();

  glm::vec3 defaultScale{1.0f};
  TweenCaseRef rotateTween;
  TweenCaseRef scaleTween;
  TweenCaseRef disableTween;
};

}  // namespace Brakmor
