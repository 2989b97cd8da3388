/*
 * Null-tolerant wrappers around Kill and Complete; the span versions skip unusable elements and
 * carry on with the rest.
 */
#include "core/tween/TweenExtensions.h"

namespace Brakmor::TweenExtensions {

bool ExistsAndActive(const TweenCaseRef& tween) { return tween && tween->IsActive(); }

bool KillActive(const TweenCaseRef& tween) {
  // A case that was never started is not active either, so it is left unkilled and the answer is
  // false.
  if (!ExistsAndActive(tween)) return false;
  tween->Kill();
  return true;
}

void KillActive(std::span<const TweenCaseRef> tweens) {
  for (const TweenCaseRef& tween : tweens) KillActive(tween);
}

bool KillActive(const std::shared_ptr<TweenCaseCollection>& collection) {
  // An empty collection counts as complete, so it also answers false.
  if (!collection || collection->IsComplete()) return false;
  collection->Kill();
  return true;
}

bool CompleteActive(const TweenCaseRef& tween) {
  if (!tween || tween->IsCompleted()) return false;
  tween->Complete();
  return true;
}

void CompleteActive(std::span<const TweenCaseRef> tweens) {
  for (const TweenCaseRef& tween : tweens) {
    if (ExistsAndActive(tween)) tween->Complete();
  }
}

}  // namespace Brakmor::TweenExtensions
