/*
 * Keeps a product's watched-video count in its save record while a save is loaded, and otherwise
 * in a plain member that lasts for the run.
 */
#include "ui/store/SkinStoreProductData.h"

#include "core/save/SaveController.h"

namespace Brakmor {

void SkinStoreProductData::LoadSave() {
  save = SaveController::IsSaveLoaded()
             ? SaveController::GetSaveObject<SkinStoreProductSave>(SkinStoreProductSave::SaveName(uniqueId))
             : nullptr;
}

void SkinStoreProductData::SetRewardedVideoWatchedAmount(int amount) {
  if (save != nullptr) {
    save->rewardedVideoWatchedAmount = amount;
    SaveController::MarkAsSaveIsRequired();
  } else {
    unsaved = amount;
  }
}

}  // namespace Brakmor
