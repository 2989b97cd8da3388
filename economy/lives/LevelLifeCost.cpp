#include "economy/lives/LevelLifeCost.h"

#include "core/tween/Tween.h"
#include "core/tween/TweenExtensions.h"
#include "economy/lives/LivesManager.h"

namespace Brakmor {

TweenCaseRef& LevelLifeCost::PendingStart() {
  static TweenCaseRef pending;
  return pending;
}

void LevelLifeCost::ChargeStart(float delaySeconds) {
  TweenCaseRef& pending = PendingStart();
  // A start whose life is still to be taken pays it now: each start costs one.
  if (TweenExtensions::KillActive(pending)) LivesManager::RemoveLife();
  pending = Tween::DelayedCall(delaySeconds, [] {
    PendingStart().reset();
    LivesManager::RemoveLife();
  });
}

void LevelLifeCost::ChargeQuit() {
  if (TweenExtensions::KillActive(PendingStart())) {
    PendingStart().reset();
    LivesManager::RemoveLife();
    return;
  }
  // The life the start took comes back with time; a quit once it has (the
  // lives are full again) takes it after all.
  if (LivesManager::IsMaxLives()) LivesManager::RemoveLife();
}

bool LevelLifeCost::QuitCostsALife() {
  if (LivesManager::IsInfinite()) return false;
  return TweenExtensions::ExistsAndActive(PendingStart()) || LivesManager::IsMaxLives();
}

}  // namespace Brakmor
