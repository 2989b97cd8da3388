/*
 * Shows the price on the buy button and completes the purchase when the button reports it paid.
 */
#include "economy/rewards/CurrencyRewardsHolder.h"

namespace Brakmor {

void CurrencyRewardsHolder::InitPayment() {
  UICurrencyButton* button = currencyButton.Get();
  if (button == nullptr) return;
  button->Init(price.price, price.currencyType);
  button->Purchased.Add([this] { CompletePurchase(); });
}

}  // namespace Brakmor
