/*
 * Wraps the image's getter and setter as free functions, which PropertyTweenCase takes as template
 * arguments, so the generic property tween can drive the fill; DOFillAmount builds such a case and
 * passes it to StartTargetCase.
 */
#include "ui/SlicedFilledImageExtensions.h"

#include "core/tween/PropertyTweenCase.h"

namespace Brakmor {
namespace {

float FillAmountOf(SlicedFilledImage& image) { return image.FillAmount(); }
void SetFillAmountOf(SlicedFilledImage& image, const float& amount) { image.SetFillAmount(amount); }

using FillAmount = PropertyTweenCase<SlicedFilledImage, float, &FillAmountOf, &SetFillAmountOf>;

}  // namespace

TweenCaseRef DOFillAmount(SlicedFilledImage& target, float fillAmount, float time, float delay, bool unscaledTime,
                          UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<FillAmount>(target, fillAmount), time, delay, unscaledTime, tweenType);
}

}  // namespace Brakmor
