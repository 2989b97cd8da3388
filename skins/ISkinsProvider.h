#pragma once
// What the store and the rewards ask of the skins: find, unlock, select.
#include <string_view>

#include "skins/ISkinData.h"

namespace Brakmor {

class ISkinsProvider {
 public:
  virtual ~ISkinsProvider() = default;

  virtual ISkinData* GetSkinData(std::string_view skinId) = 0;
  virtual void UnlockSkin(ISkinData& skinData, bool select) = 0;
  virtual void UnlockSkin(std::string_view skinId, bool select) = 0;
  virtual bool IsSkinSelected(const ISkinData& skinData) const = 0;
  virtual bool IsSkinSelected(std::string_view skinId) = 0;
  virtual void SelectSkin(ISkinData& skinData) = 0;
  virtual void SelectSkin(std::string_view skinId) = 0;
};

}  // namespace Brakmor
