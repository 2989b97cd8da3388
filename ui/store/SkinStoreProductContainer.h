#pragma once
// A store product with the skin it sells (none for a dummy).
#include "skins/ISkinData.h"
#include "ui/store/SkinStoreProductData.h"

namespace Brakmor {

struct SkinStoreProductContainer {
  SkinStoreProductData* ProductData = nullptr;
  ISkinData* SkinData = nullptr;

  // A dummy never is.
  bool IsUnlocked() const { return !ProductData->IsDummy() && SkinData != nullptr && SkinData->IsUnlocked(); }
};

}  // namespace Brakmor
