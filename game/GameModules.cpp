#include "game/GameModules.h"

#include "economy/CurrencyInitModule.h"

namespace Brakmor {

InitModuleCatalog GameModules::Catalog() {
  InitModuleCatalog catalog = InitModuleCatalog::Core();
  catalog.Add<CurrencyInitModule>();
  return catalog;
}

}  // namespace Brakmor
