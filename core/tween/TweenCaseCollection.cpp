/*
 * Ties several cases together by adding a completion callback to each member; whenever one
 * finishes, the group checks them all and raises its own notice if none is left.
 */
#include "core/tween/TweenCaseCollection.h"

#include <algorithm>

namespace Brakmor {

void TweenCaseCollection::AddTween(const TweenCaseRef& tween) {
  if (!tween) return;
  // Weak: the members' callbacks must not keep the group (which keeps them) alive.
  std::weak_ptr<TweenCaseCollection> self = weak_from_this();
  // If nobody owns the group any more when a member completes, the lock fails and the notice is
  // dropped.
  tween->OnComplete([self] {
    if (auto collection = self.lock()) collection->OnTweenCaseComplete();
  });
  tweenCases.push_back(tween);
}

bool TweenCaseCollection::IsComplete() const {
  return std::all_of(tweenCases.begin(), tweenCases.end(), [](const TweenCaseRef& t) { return t->IsCompleted(); });
}

void TweenCaseCollection::Complete() {
  for (const TweenCaseRef& tween : tweenCases) tween->Complete();
}

void TweenCaseCollection::Kill() {
  for (const TweenCaseRef& tween : tweenCases) tween->Kill();
}

void TweenCaseCollection::OnTweenCaseComplete() {
  if (IsComplete()) tweensCompleted.Invoke();
}

}  // namespace Brakmor
