/*
 * Tweens an image's fillAmount by giving PropertyTweenCase a getter and a setter for that field;
 * the setter stores the number without clamping it, and StartTargetCase takes the finished case
 * together with its timing.
 */
#include "core/tween/ui/ImageTweenCases.h"

#include "core/tween/PropertyTweenCase.h"

namespace Brakmor {
namespace {

float FillAmountOf(engine::Image& image) { return image.fillAmount; }
void SetFillAmountOf(engine::Image& image, const float& amount) { image.fillAmount = amount; }

using FillAmount = PropertyTweenCase<engine::Image, float, &FillAmountOf, &SetFillAmountOf>;

}  // namespace

TweenCaseRef DOFillAmount(engine::Image& target, float fillAmount, float time, float delay, bool unscaledTime,
                          UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<FillAmount>(target, fillAmount), time, delay, unscaledTime, tweenType);
}

}  // namespace Brakmor
