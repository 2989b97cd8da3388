/*
 * Tweens a canvas group's alpha and a layout element's preferred height, each through a
 * PropertyTweenCase built from a getter and setter pair. The public functions construct the case
 * with its end value, pass it with the timing to StartTargetCase and return what that answers.
 */
#include "core/tween/ui/UITweenCases.h"

#include "core/tween/PropertyTweenCase.h"

namespace Brakmor {
namespace {

float GroupAlphaOf(engine::CanvasGroup& g) { return g.alpha; }
// Nothing is clamped here, so an easing that overshoots writes values beyond the end alpha.
void SetGroupAlphaOf(engine::CanvasGroup& g, const float& a) { g.alpha = a; }
float PreferredHeightOf(engine::LayoutElement& e) { return e.preferredHeight; }
void SetPreferredHeightOf(engine::LayoutElement& e, const float& h) { e.preferredHeight = h; }

using GroupFade = PropertyTweenCase<engine::CanvasGroup, float, &GroupAlphaOf, &SetGroupAlphaOf>;
using PreferredHeight = PropertyTweenCase<engine::LayoutElement, float, &PreferredHeightOf, &SetPreferredHeightOf>;

}  // namespace

TweenCaseRef DOFade(engine::CanvasGroup& target, float alpha, float time, float delay, bool unscaledTime,
                    UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<GroupFade>(target, alpha), time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOPreferredHeight(engine::LayoutElement& target, float height, float time, float delay,
                               bool unscaledTime, UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<PreferredHeight>(target, height), time, delay, unscaledTime, tweenType);
}

}  // namespace Brakmor
