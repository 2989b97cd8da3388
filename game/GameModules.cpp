/*
 * Builds a new catalogue on each call: the core modules first, then the currency and monetization
 * ones.
 */
#include "game/GameModules.h"

#include "ads/MonetizationInitModule.h"
#include "economy/CurrencyInitModule.h"

namespace Brakmor {

InitModuleCatalog GameModules::Catalog() {
  InitModuleCatalog catalog = InitModuleCatalog::Core();
  catalog.Add<CurrencyInitModule>();
  catalog.Add<MonetizationInitModule>();
  return catalog;
}

}  // namespace Brakmor
