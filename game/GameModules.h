#pragma once
// The start-up modules the game's module list may name: those of core/ and
// those of the game's own folders (the currencies, advertising).
#include "core/init/InitModuleCatalog.h"

namespace Brakmor {

class GameModules {
 public:
  static InitModuleCatalog Catalog();
};

}  // namespace Brakmor
