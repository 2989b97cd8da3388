#pragma once
// Helpers that accept a missing case (or collection) and then do nothing, so
// callers can keep an optional case without checking it first.
#include <memory>
#include <span>

#include "core/tween/TweenCase.h"
#include "core/tween/TweenCaseCollection.h"

namespace Brakmor::TweenExtensions {

// Present and not killed.
bool ExistsAndActive(const TweenCaseRef& tween);

// Kills a present, active case; answers whether it did.
bool KillActive(const TweenCaseRef& tween);
// Kills every present, active element.
void KillActive(std::span<const TweenCaseRef> tweens);
// Kills the collection unless it has already completed; answers whether it did.
bool KillActive(const std::shared_ptr<TweenCaseCollection>& collection);

// Completes a present case that has not completed yet; answers whether it did.
bool CompleteActive(const TweenCaseRef& tween);
// Completes every present, active element.
void CompleteActive(std::span<const TweenCaseRef> tweens);

}  // namespace Brakmor::TweenExtensions
