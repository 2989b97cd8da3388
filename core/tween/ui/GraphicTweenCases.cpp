/*
 * Builds colour and alpha animations for a graphic from one property template, which takes a
 * getter and a setter as template arguments. The two public helpers create the matching case and
 * let StartTargetCase configure and register it.
 */
#include "core/tween/ui/GraphicTweenCases.h"

#include "core/tween/PropertyTweenCase.h"

namespace Brakmor {
namespace {

using engine::Graphic;

engine::Color ColorOf(Graphic& g) { return g.color; }
void SetColorOf(Graphic& g, const engine::Color& c) { g.color = c; }
float AlphaOf(Graphic& g) { return g.color.a; }
// Writes alpha alone, so red, green and blue changes made elsewhere during a fade are kept.
void SetAlphaOf(Graphic& g, const float& a) { g.color.a = a; }

using GraphicColor = PropertyTweenCase<Graphic, engine::Color, &ColorOf, &SetColorOf>;
using GraphicFade = PropertyTweenCase<Graphic, float, &AlphaOf, &SetAlphaOf>;

}  // namespace

TweenCaseRef DOColor(Graphic& target, engine::Color color, float time, float delay, bool unscaledTime,
                     UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<GraphicColor>(target, color), time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOFade(Graphic& target, float alpha, float time, float delay, bool unscaledTime, UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<GraphicFade>(target, alpha), time, delay, unscaledTime, tweenType);
}

}  // namespace Brakmor
