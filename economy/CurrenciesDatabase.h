#pragma once
// The currency settings, read from content/currencies.json:
//   {"currencies": [{"currencyType": "Coins", "defaultAmount": 100, "icon": "coin",
//                    "data": {"displayAlways": true},
//                    "floatingCloud": {"addToCloud": true, "appearAudioClip": "coinsAppear",
//                                      "collectAudioClip": "coinCollect"}}]}
#include <string>
#include <tuple>
#include <vector>

#include "economy/Currency.h"
#include "engine/json/Fields.h"

namespace Brakmor {

class CurrenciesDatabase {
 public:
  static constexpr const char* FILE_NAME = "currencies.json";

  // Reads the database from the content folder; answers the problems found
  // as "FILE: FIELD: PROBLEM" lines (a negative default balance, an icon
  // that is not drawn, a database without currencies).
  static std::vector<std::string> Load(CurrenciesDatabase& out, const std::string& relative = FILE_NAME);

  // Initialises every currency (its data and its icon).
  void Init();

  std::vector<Currency>& Currencies() { return currencies; }
  const std::vector<Currency>& Currencies() const { return currencies; }

  static constexpr auto Fields() { return std::tuple{engine::Field("currencies", &CurrenciesDatabase::currencies)}; }

 private:
  std::vector<Currency> currencies;
};

}  // namespace Brakmor
