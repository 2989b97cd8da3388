/*
 * Fills in each entry's icon and amount, and grants the amounts either directly or from the
 * callback of a coin cloud. Both ways end in AddAll.
 */
#include "economy/rewards/CurrencyReward.h"

#include "economy/CurrenciesController.h"
#include "economy/CurrenciesHelper.h"
#include "economy/cloud/FloatingCloud.h"
#include "engine/log/Format.h"

namespace Brakmor {

void CurrencyReward::Init() {
  for (const CurrencyData& entry : currencies) {
    const Currency* currency = CurrenciesController::GetCurrency(entry.currencyType);
    // An unknown currency leaves the image as it was; the amount is still written.
    if (engine::Image* image = entry.currencyImage.Get(); image != nullptr && currency != nullptr) {
      image->picture = currency->Icon();
      image->shape = engine::Image::Shape::Picture;
    }
    if (engine::Label* text = entry.amountText.Get()) {
      const std::string amount = entry.formatTheNumber ? CurrenciesHelper::Format(entry.amount)
                                                       : std::to_string(entry.amount);
      // An empty format falls back to the bare number: 150 reads "150", and "x150" with the
      // default.
      text->SetText(engine::Format(entry.textFormating.empty() ? "{0}" : entry.textFormating, amount));
    }
  }
}

void CurrencyReward::ApplyReward() {
  engine::RectTransform* from = currencyCloudSpawnPoint.Get();
  engine::RectTransform* to = currencyCloudTargetPoint.Get();
  // Without both end points the cloud can't fly, so the amounts are granted at once instead of
  // being lost.
  if (!spawnCurrencyCloud || from == nullptr || to == nullptr) {
    AddAll();
    return;
  }
  engine::Weak<CurrencyReward> self(this);
  // An unregistered cloud grants nothing: the error names it.
  FloatingCloud::SpawnCurrency(CurrencyTypeName(currencyCloudType), *from, *to, cloudElementsAmount, "", [self] {
    // The only grant on this path; another AddAll after the spawn would pay twice.
    if (const CurrencyReward* reward = self.Get()) reward->AddAll();
  });
}

void CurrencyReward::AddAll() const {
  for (const CurrencyData& entry : currencies) CurrenciesController::Add(entry.currencyType, entry.amount);
}

}  // namespace Brakmor
