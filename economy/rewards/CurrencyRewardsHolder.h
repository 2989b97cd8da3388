#pragma once
// An offer paid with coins through its buy button.
#include "economy/CurrencyPrice.h"
#include "economy/rewards/RewardsHolder.h"
#include "economy/ui/UICurrencyButton.h"
#include "engine/objects/ObjectId.h"

namespace Brakmor {

class CurrencyRewardsHolder final : public RewardsHolder {
 public:
  engine::Weak<UICurrencyButton> currencyButton;
  CurrencyPrice price;

 protected:
  void InitPayment() override;
};

}  // namespace Brakmor
