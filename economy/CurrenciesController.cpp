/*
 * Keeps the game's currency balances behind static calls that share one function-local state: a
 * pointer to the database's currency list and a map from type to list index. Init must run first;
 * until then lookups find nothing, reads give 0 or false, and changes are dropped. Every balance
 * change goes through one helper, which stores the amount, requests a save and then notifies that
 * currency's listeners.
 */
#include "economy/CurrenciesController.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "core/common/SaturatingAdd.h"
#include "core/save/SaveController.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/ui/SpriteLibrary.h"

namespace Brakmor {
namespace {

struct CurrenciesControllerState {
  // Not owned: the list belongs to the database passed to Init, which must outlive this state.
  std::vector<Currency>* currencies = nullptr;
  // Holds indices into the list, so reordering its entries after Init would make types resolve to
  // the wrong currency.
  std::unordered_map<CurrencyType, std::size_t> currenciesLink;
  bool isInitialized = false;
};

CurrenciesControllerState& Wallet() {
  static CurrenciesControllerState state;
  return state;
}

Currency* Find(CurrencyType type) {
  CurrenciesControllerState& s = Wallet();
  // Before Init this returns null without logging; only a type missing after Init is reported as
  // an error.
  if (!s.isInitialized) return nullptr;
  const auto it = s.currenciesLink.find(type);
  if (it == s.currenciesLink.end()) {
    engine::Log::Error(engine::Format("[Currency Syste]: Currency with type {0} isn't in the database!",
                                      CurrencyTypeName(type)));
    return nullptr;
  }
  return &(*s.currencies)[it->second];
}

// The new balance is stored, a save is asked for and the change announced.
void Change(CurrencyType type, int amount, int difference) {
  Currency* currency = Find(type);
  if (currency == nullptr) return;
  // Stored before the event fires, so listeners that read the currency see the new balance.
  currency->SetAmount(amount);
  SaveController::MarkAsSaveIsRequired();
  currency->OnCurrencyChanged.Invoke(*currency, difference);
}

}  // namespace

void CurrenciesController::Init(CurrenciesDatabase& database) {
  CurrenciesControllerState& s = Wallet();
  if (s.isInitialized) return;
  database.Init();
  s.currencies = &database.Currencies();
  s.currenciesLink.clear();
  for (std::size_t i = 0; i < s.currencies->size(); ++i) {
    Currency& currency = (*s.currencies)[i];
    if (s.currenciesLink.contains(currency.GetCurrencyType())) {
      // The first entry keeps the link. The duplicate still receives a save below but can't be
      // reached by type.
      engine::Log::Error(engine::Format("[Currency Syste]: Currency with type {0} added to database twice!",
                                        CurrencyTypeName(currency.GetCurrencyType())));
    } else {
      s.currenciesLink[currency.GetCurrencyType()] = i;
    }
    auto* save = SaveController::GetSaveObject<Currency::Save>(currency.SaveName());
    // An amount of -1 marks a save with no balance yet. A stored 0 is kept, so a spent balance
    // isn't refilled with the default.
    if (save != nullptr && save->amount == -1) save->amount = currency.DefaultAmount();
    currency.SetSave(save);
    // Rich text shows the icon inline as <sprite name=Coins>.
    if (currency.Icon()) engine::SpriteLibrary::Register(CurrencyTypeName(currency.GetCurrencyType()), currency.Icon());
  }
  s.isInitialized = true;
}

void CurrenciesController::Reset() { Wallet() = CurrenciesControllerState{}; }

bool CurrenciesController::IsInitialized() { return Wallet().isInitialized; }

int CurrenciesController::Get(CurrencyType type) {
  const Currency* currency = Find(type);
  return currency != nullptr ? currency->Amount() : 0;
}

Currency* CurrenciesController::GetCurrency(CurrencyType type) { return Find(type); }

bool CurrenciesController::HasAmount(CurrencyType type, int amount) {
  const Currency* currency = Find(type);
  return currency != nullptr && currency->Amount() >= amount;
}

// Listeners get a difference of 0 here, whatever the size of the jump.
void CurrenciesController::Set(CurrencyType type, int amount) { Change(type, amount, 0); }

void CurrenciesController::Add(CurrencyType type, int amount) {
  if (const Currency* currency = Find(type)) Change(type, SaturatingAdd(currency->Amount(), amount), amount);
}

void CurrenciesController::Substract(CurrencyType type, int amount) {
  // Widened before negating, because the lowest int has no positive counterpart in int. Funds
  // aren't checked: taking 8 from 5 passes -3 to SetAmount, so callers should ask HasAmount first.
  if (const Currency* currency = Find(type)) Change(type, SaturatingAdd(currency->Amount(), -static_cast<long long>(amount)), -amount);
}

std::vector<engine::EventToken> CurrenciesController::SubscribeGlobalCallback(CurrencyCallback::Handler callback) {
  std::vector<engine::EventToken> tokens;
  if (std::vector<Currency>* currencies = Currencies()) {
    // Tokens follow list order, one per currency; unsubscribing pairs them by index, so pass the
    // list back unchanged.
    for (Currency& currency : *currencies) tokens.push_back(currency.OnCurrencyChanged.Add(callback));
  }
  return tokens;
}

void CurrenciesController::UnsubscribeGlobalCallback(const std::vector<engine::EventToken>& tokens) {
  std::vector<Currency>* currencies = Currencies();
  if (currencies == nullptr) return;
  for (std::size_t i = 0; i < tokens.size() && i < currencies->size(); ++i) {
    (*currencies)[i].OnCurrencyChanged.Remove(tokens[i]);
  }
}

std::vector<Currency>* CurrenciesController::Currencies() { return Wallet().isInitialized ? Wallet().currencies : nullptr; }

}  // namespace Brakmor
