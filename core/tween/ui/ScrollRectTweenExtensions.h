#pragma once
// Scrolls a vertical list so that one of its items comes into view: its
// bottom edge onto the view's bottom edge, its top onto the top, or its
// centre onto the centre, each moved by `offset` canvas units towards the
// inside of the view (up for the bottom and centre forms, down for the top).
// The content is kept within its scrolling range (a short list stays at its
// top) and the glide of an earlier fling is stopped first. Rectangles are
// the last layout pass's; the returned case moves the content's anchored
// position (none when the view has no content or the item is not in it).
#include "core/tween/TweenCase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Brakmor::TweenExtensions {

TweenCaseRef DoSnapTargetBottom(engine::ScrollRect& scroll, engine::RectTransform& target, float duration,
                                float offset = 0.0f);
TweenCaseRef DoSnapTargetTop(engine::ScrollRect& scroll, engine::RectTransform& target, float duration,
                             float offset = 0.0f);
TweenCaseRef SnapToTarget(engine::ScrollRect& scroll, engine::RectTransform& target, float duration,
                          float offset = 0.0f);

}  // namespace Brakmor::TweenExtensions
