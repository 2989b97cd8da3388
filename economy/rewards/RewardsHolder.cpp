/*
 * Prepares the rewards on the object, hides an offer that is no longer available, and grants the
 * rewards on payment.
 */
#include "economy/rewards/RewardsHolder.h"

#include <algorithm>

#include "core/save/SaveController.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

void RewardsHolder::Start() {
  rewards = GetGameObject().GetComponents<Reward>();
  for (Reward* reward : rewards) reward->Init();
  save = SaveController::GetSaveObject<SimpleBoolSave>(SAVE_PREFIX + rewardID);
  // One owned reward is enough to hide the whole offer, and its payment is then never wired.
  const bool owned = std::any_of(rewards.begin(), rewards.end(), [](Reward* r) { return r->CheckDisableState(); });
  if ((disableAfterPurchase && IsPurchased()) || owned) {
    GetGameObject().SetActive(false);
    return;
  }
  InitPayment();
}

void RewardsHolder::CompletePurchase() {
  for (Reward* reward : rewards) reward->ApplyReward();
  // Listeners run after the grants but before the purchase is recorded, so on a first purchase
  // IsPurchased is still false for them.
  rewardReceived.Invoke();
  if (save != nullptr) save->value = true;
  SaveController::MarkAsSaveIsRequired();
  if (disableAfterPurchase) GetGameObject().SetActive(false);
}

}  // namespace Brakmor
