#include "economy/rewards/SkinReward.h"

#include "engine/objects/GameObject.h"
#include "skins/SkinsController.h"

namespace Brakmor {

void SkinReward::ApplyReward() { SkinsController::SelectSkin(skinID); }

bool SkinReward::CheckDisableState() {
  const PlankSkinData* selected = SkinsController::GetSelectedSkin();
  return disableIfSkinIsUnlocked && selected != nullptr && selected->ID() == skinID;
}

void SkinReward::OnEnable() {
  if (skinToken != 0) return;
  skinToken = SkinsController::SkinSelected().Add([this](const AbstractSkinData& skin) {
    if (disableIfSkinIsUnlocked && skin.ID() == skinID) GetGameObject().SetActive(false);
  });
}

void SkinReward::OnDisable() {
  if (skinToken != 0) SkinsController::SkinSelected().Remove(skinToken);
  skinToken = 0;
}

}  // namespace Brakmor
