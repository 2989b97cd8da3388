#pragma once
// An offer on a screen: the rewards on its object, granted together when the
// offer is paid for (by its subclass: with coins or with a rewarded video).
// Each offer remembers in "CurrencyProduct_" + rewardID whether it was
// bought; one bought with disableAfterPurchase set is gone for good, as is
// one whose rewards are all owned already.
//
// The holder reads its rewards and its save on its first frame, once its
// owner has wired it.
#include <string>
#include <vector>

#include "core/common/SimpleCallback.h"
#include "core/save/SimpleSave.h"
#include "economy/rewards/Reward.h"
#include "engine/objects/Component.h"

namespace Brakmor {

class RewardsHolder : public engine::Component {
 public:
  static constexpr const char* SAVE_PREFIX = "CurrencyProduct_";

  std::string rewardID;
  bool disableAfterPurchase = false;
  SimpleCallback rewardReceived;

  const std::vector<Reward*>& Rewards() const { return rewards; }
  bool IsPurchased() const { return save != nullptr && save->value; }

 protected:
  void Start() override;
  // Wires the payment; called only when the offer stays available.
  virtual void InitPayment() = 0;
  // Grants every reward in order, then rewardReceived; remembers the purchase.
  void CompletePurchase();

 private:
  std::vector<Reward*> rewards;
  SimpleBoolSave* save = nullptr;
};

}  // namespace Brakmor
