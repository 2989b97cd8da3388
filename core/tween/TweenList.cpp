#include "core/tween/TweenList.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Brakmor {

TweenList::TweenList(std::string label, int slotCount)
    : label(std::move(label)), tweens(static_cast<size_t>(std::max(slotCount, 0))) {
  killingTweens.reserve(tweens.size());
}

void TweenList::AddTween(const TweenCaseRef& tween) {
  if (tweensCount >= SlotCount()) {
    // Existing cases keep their indices.
    tweens.resize(tweens.size() + GROWTH);
    killingTweens.reserve(tweens.size());
    engine::Log::Warning("[Tween]: The amount of the tweens (" + label + ") was adjusted. Current size - " +
                         std::to_string(tweens.size()) + ". Change the default amount to prevent performance leak!");
  }
  if (requiresActiveReorganization) Reorganize();
  tween->isActive = true;
  tween->activeID = tweensCount;
  maxActiveLookupID = tweensCount;
  tweens[static_cast<size_t>(tweensCount)] = tween;
  hasActiveTweens = true;
  ++tweensCount;
}

void TweenList::MarkKilled(TweenCaseRef tween) { killingTweens.push_back(std::move(tween)); }

void TweenList::RunPass(float dt, float udt, bool countDelays) {
  ++framesCount;
  if (!hasActiveTweens) return;
  if (requiresActiveReorganization) Reorganize();
  const bool timeStopped = engine::Time::TimeScale() == 0.0f;

  // Only the cases registered before the pass are visited: one started by a
  // callback of this pass (a loop starting its next round) waits for the next
  // pass, so a step longer than a looping case never chains without end.
  passEnd = tweensCount;
  for (int i = 0; i < passEnd; ++i) {
    // A reference of our own: a callback may empty the slot (Tween::DestroyObject).
    TweenCaseRef tween = tweens[static_cast<size_t>(i)];
    if (!tween) continue;
    if (!tween->Validate()) {
      tween->Kill();
      continue;
    }
    if (!tween->isActive || tween->isPaused) continue;
    float interval = udt;
    if (!tween->isUnscaled) {
      if (timeStopped) continue;
      interval = dt;
    }
    if (countDelays && tween->delay > 0.0f && tween->delay > tween->currentDelay) {
      // The frame on which the delay runs out still only waits; progress
      // starts on the next one.
      tween->currentDelay += interval;
    } else {
      tween->UpdateState(interval);
      tween->Invoke(interval);
    }
    if (tween->isCompleted) {
      tween->DefaultComplete();
      tween->tweenCompleted.Invoke();
      tween->Kill();
    }
  }

  for (size_t k = killingTweens.size(); k-- > 0;) RemoveFromSlot(*killingTweens[k]);
  killingTweens.clear();
}

void TweenList::RemoveFromSlot(TweenCase& tween) {
  const std::int32_t id = tween.activeID;
  tween.activeID = -1;
  if (id < 0 || id >= SlotCount() || tweens[static_cast<size_t>(id)].get() != &tween) return;
  // A removed case never runs again; dropping its callbacks also breaks any
  // cycle of a callback holding its own case.
  tween.tweenCompleted.Clear();
  tween.callbackData.clear();
  tweens[static_cast<size_t>(id)].reset();
  requiresActiveReorganization = true;
  if (reorganizeFromID == -1 || reorganizeFromID > id) reorganizeFromID = id;
  --tweensCount;
  hasActiveTweens = tweensCount > 0;
}

void TweenList::Reorganize() {
  requiresActiveReorganization = false;
  if (tweensCount <= 0) {
    reorganizeFromID = -1;
    maxActiveLookupID = -1;
    return;
  }
  if (reorganizeFromID == maxActiveLookupID) {
    --maxActiveLookupID;
    reorganizeFromID = -1;
    return;
  }
  // Slide every live case down over the holes, keeping their order.
  std::int32_t write = reorganizeFromID;
  for (std::int32_t read = reorganizeFromID + 1; read <= maxActiveLookupID; ++read) {
    TweenCaseRef& slot = tweens[static_cast<size_t>(read)];
    if (!slot) continue;
    slot->activeID = write;
    tweens[static_cast<size_t>(write)] = std::move(slot);
    ++write;
  }
  maxActiveLookupID = write - 1;
  reorganizeFromID = -1;
}

// Pausing and killing walk every slot in use, not just those below the count:
// between a removal and the next compaction live cases may sit above it.
void TweenList::SetPaused(bool paused) {
  for (std::int32_t i = 0; i <= maxActiveLookupID; ++i) {
    if (const TweenCaseRef& tween = tweens[static_cast<size_t>(i)]) tween->isPaused = paused;
  }
}

void TweenList::KillAll() {
  for (std::int32_t i = 0; i <= maxActiveLookupID; ++i) {
    if (const TweenCaseRef& tween = tweens[static_cast<size_t>(i)]) tween->Kill();
  }
}

void TweenList::Clear() {
  for (TweenCaseRef& tween : tweens) {
    if (!tween) continue;
    tween->activeID = -1;
    tween->isActive = false;
    tween->isKilling = true;
    tween->tweenCompleted.Clear();
    tween->callbackData.clear();
    tween.reset();
  }
  killingTweens.clear();
  passEnd = 0;
  tweensCount = 0;
  hasActiveTweens = false;
  requiresActiveReorganization = false;
  reorganizeFromID = -1;
  maxActiveLookupID = -1;
}

}  // namespace Brakmor
