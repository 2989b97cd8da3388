/*
 * Formats a currency's balance, names its save record and prepares its icon.
 */
#include "economy/Currency.h"

#include "economy/CurrenciesHelper.h"
#include "economy/CurrencyIcons.h"

namespace Brakmor {

std::string Currency::AmountFormatted() const { return CurrenciesHelper::Format(Amount()); }

std::string Currency::SaveName() const {
  // The numeric value is part of the key, so renumbering a type would detach its saved balance.
  return SAVE_PREFIX + std::to_string(static_cast<std::int32_t>(currencyType));
}

void Currency::Init() {
  data.Init(*this);
  iconPicture = CurrencyIcons::Draw(icon);
}

}  // namespace Brakmor
