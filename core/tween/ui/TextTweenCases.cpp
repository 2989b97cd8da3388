/*
 * Tweens a label's font size through PropertyTweenCase. The case works in float and the setter
 * rounds only what it stores, so a linear tween from 10 to 13 writes 12 for the halfway value
 * 11.5.
 */
#include "core/tween/ui/TextTweenCases.h"

#include <cmath>

#include "core/tween/PropertyTweenCase.h"

namespace Brakmor {
namespace {

float FontSizeOf(engine::Label& label) { return label.fontSize; }
void SetFontSizeOf(engine::Label& label, const float& size) { label.fontSize = std::round(size); }

using FontSize = PropertyTweenCase<engine::Label, float, &FontSizeOf, &SetFontSizeOf>;

}  // namespace

TweenCaseRef DOFontSize(engine::Label& target, int fontSize, float time, float delay, bool unscaledTime,
                        UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<FontSize>(target, static_cast<float>(fontSize)), time, delay,
                         unscaledTime, tweenType);
}

}  // namespace Brakmor
