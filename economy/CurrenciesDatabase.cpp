/*
 * Reads the currency list from a content file, accepts it only when neither the reader nor the
 * checks here report a problem, and later has each currency prepare itself through Init.
 */
#include "economy/CurrenciesDatabase.h"

#include "economy/CurrencyIcons.h"
#include "engine/json/ContentFile.h"

namespace Brakmor {

std::vector<std::string> CurrenciesDatabase::Load(CurrenciesDatabase& out, const std::string& relative) {
  // Filled first and moved into `out` only at the end, so a failed load leaves the caller's
  // database as it was.
  CurrenciesDatabase read;
  std::vector<std::string> problems = engine::ContentFile::Load(relative, read);
  if (!problems.empty()) return problems;
  std::vector<engine::JsonProblem> found;
  if (read.currencies.empty()) found.push_back({"currencies", "lists no currency"});
  for (std::size_t i = 0; i < read.currencies.size(); ++i) {
    const Currency& currency = read.currencies[i];
    const std::string path = "currencies[" + std::to_string(i) + "]";
    if (!CurrencyIcons::Exists(currency.icon)) {
      found.push_back({path + ".icon", "\"" + currency.icon + "\" is not an icon (known: coin)"});
    }
  }
  if (!found.empty()) return engine::ContentFile::Describe(relative, found);
  out = std::move(read);
  return {};
}

void CurrenciesDatabase::Init() {
  for (Currency& currency : currencies) currency.Init();
}

}  // namespace Brakmor
