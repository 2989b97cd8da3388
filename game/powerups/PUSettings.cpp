/*
 * Ties a booster's settings to its saved record and asks for a save only when that record changes.
 */
#include "game/powerups/PUSettings.h"

#include "core/save/SaveController.h"
#include "economy/CurrenciesController.h"

namespace Brakmor {

std::string PUSettings::SaveName() const {
  // The enum value is used as an index, so the names must stay in the enum's order.
  return std::string(PUSave::SAVE_PREFIX) + engine::EnumNames<PUType>::names[static_cast<size_t>(type)];
}

void PUSettings::InitialiseSave() {
  save = SaveController::GetSaveObject<PUSave>(SaveName());
  // Only -1 means never granted; a player who has used up the boosters has 0 and gets no second
  // default.
  if (save == nullptr || save->Amount != -1) return;
  save->Amount = defaultAmount;
  SaveController::MarkAsSaveIsRequired();
}

void PUSettings::SetIsUnlocked(bool value) const {
  if (save == nullptr || save->IsUnlocked == value) return;
  save->IsUnlocked = value;
  SaveController::MarkAsSaveIsRequired();
}

bool PUSettings::HasEnoughCurrency() const { return CurrenciesController::HasAmount(currencyType, price); }

}  // namespace Brakmor
