#pragma once
// The balances of every currency: read from their save records once at
// start-up, changed by the operations below (each requests a save and
// announces the change), shown by the coin counters.
//
// A type the database lacks is a programming error: it is logged and the
// operation does nothing (Get answers 0). Before Init every operation is
// without effect.
#include <vector>

#include "economy/CurrenciesDatabase.h"
#include "economy/Currency.h"
#include "economy/CurrencyType.h"

namespace Brakmor {

class CurrenciesController {
 public:
  // Once; a second call does nothing until Reset. The database must outlive
  // the run (the controller keeps its currencies).
  static void Init(CurrenciesDatabase& database);
  // Back to the state before Init (tests start each case from here).
  static void Reset();
  static bool IsInitialized();

  static int Get(CurrencyType type);
  // nullptr for a type the database lacks.
  static Currency* GetCurrency(CurrencyType type);
  static bool HasAmount(CurrencyType type, int amount);
  static void Set(CurrencyType type, int amount);
  static void Add(CurrencyType type, int amount);
  // Does not refuse: callers check HasAmount first.
  static void Substract(CurrencyType type, int amount);

  // Adds or removes `callback` on every currency's change event; answers the
  // tokens in currency order, for UnsubscribeGlobalCallback.
  static std::vector<engine::EventToken> SubscribeGlobalCallback(CurrencyCallback::Handler callback);
  static void UnsubscribeGlobalCallback(const std::vector<engine::EventToken>& tokens);

  static std::vector<Currency>* Currencies();
};

}  // namespace Brakmor
