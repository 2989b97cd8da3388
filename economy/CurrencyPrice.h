#pragma once
// A price in one currency, with the label forms shops show.
#include <string>
#include <tuple>

#include "economy/Currency.h"
#include "economy/CurrencyType.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct CurrencyPrice {
  // {0}: the currency's name, {1}: the plain price.
  static constexpr const char* TEXT_FORMAT = "<sprite name={0}>{1}";

  CurrencyType currencyType = CurrencyType::Coins;
  int price = 0;

  Brakmor::Currency* Currency() const;
  std::string FormattedPrice() const;
  bool EnoughMoneyOnBalance() const;
  void SubstractFromBalance() const;
  // The price after the currency's inline icon: "<sprite name=Coins>300".
  std::string GetTextWithIcon() const;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("currencyType", &CurrencyPrice::currencyType),
                      engine::Field("price", &CurrencyPrice::price)};
  }
};

}  // namespace Brakmor
