/*
 * Unlocks a skin and, while enabled, listens for unlocks so that the offer also goes when the skin
 * is gained elsewhere.
 */
#include "economy/rewards/SkinReward.h"

#include "engine/objects/GameObject.h"
#include "skins/SkinsController.h"

namespace Brakmor {

void SkinReward::ApplyReward() {
  if (SkinsController* skins = SkinsController::Instance()) skins->UnlockSkin(skinID, false);
}

bool SkinReward::CheckDisableState() {
  const SkinsController* skins = SkinsController::Instance();
  // Without a skins controller the offer stays.
  return disableIfSkinIsUnlocked && skins != nullptr && skins->IsSkinUnlocked(skinID);
}

void SkinReward::OnEnable() {
  // Zero means not subscribed; the check prevents a second subscription, whose token would
  // overwrite the first.
  if (skinToken != 0) return;
  skinToken = SkinsController::SkinUnlocked().Add([this](ISkinData& skin) {
    if (disableIfSkinIsUnlocked && skin.ID() == skinID) GetGameObject().SetActive(false);
  });
}

void SkinReward::OnDisable() {
  if (skinToken != 0) SkinsController::SkinUnlocked().Remove(skinToken);
  skinToken = 0;
}

}  // namespace Brakmor
