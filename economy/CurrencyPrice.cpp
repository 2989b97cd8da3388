/*
 * Ties a price to the shared balances and turns it into label text. Nothing is cached, so a check
 * made earlier says nothing about the balance now.
 */
#include "economy/CurrencyPrice.h"

#include "economy/CurrenciesController.h"
#include "economy/CurrenciesHelper.h"
#include "engine/log/Format.h"

namespace Brakmor {

Currency* CurrencyPrice::Currency() const { return CurrenciesController::GetCurrency(currencyType); }

std::string CurrencyPrice::FormattedPrice() const { return CurrenciesHelper::Format(price); }

bool CurrencyPrice::EnoughMoneyOnBalance() const { return CurrenciesController::HasAmount(currencyType, price); }

// Makes no balance check of its own; EnoughMoneyOnBalance is the separate test.
void CurrencyPrice::SubstractFromBalance() const { CurrenciesController::Substract(currencyType, price); }

std::string CurrencyPrice::GetTextWithIcon() const {
  return engine::Format(TEXT_FORMAT, CurrencyTypeName(currencyType), price);
}

}  // namespace Brakmor
