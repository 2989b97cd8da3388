/*
 * Tweens a sprite's colour or alpha by pairing small accessors with PropertyTweenCase; each helper
 * builds a case, which reads its start value at once, and hands it to StartTargetCase with the
 * timing.
 */
#include "core/tween/SpriteRendererTweenCases.h"

#include "core/tween/PropertyTweenCase.h"

namespace Brakmor {
namespace {

using engine::SpriteRenderer;

engine::Color ColorOf(SpriteRenderer& s) { return s.GetColor(); }
void SetColorOf(SpriteRenderer& s, const engine::Color& c) { s.SetColor(c); }
float AlphaOf(SpriteRenderer& s) { return s.GetColor().a; }
// Rereads the colour on every write, so a fade keeps red, green and blue as other code last set
// them.
void SetAlphaOf(SpriteRenderer& s, const float& a) { s.SetColor(s.GetColor().WithAlpha(a)); }

using SpriteColor = PropertyTweenCase<SpriteRenderer, engine::Color, &ColorOf, &SetColorOf>;
using SpriteFade = PropertyTweenCase<SpriteRenderer, float, &AlphaOf, &SetAlphaOf>;

}  // namespace

TweenCaseRef DOColor(SpriteRenderer& target, engine::Color color, float time, float delay, bool unscaledTime,
                     UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<SpriteColor>(target, color), time, delay, unscaledTime, tweenType);
}

TweenCaseRef DOFade(SpriteRenderer& target, float alpha, float time, float delay, bool unscaledTime,
                    UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<SpriteFade>(target, alpha), time, delay, unscaledTime, tweenType);
}

}  // namespace Brakmor
