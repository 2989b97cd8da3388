/*
 * Ties a skin to its database and its unlock record.
 */
#include "skins/AbstractSkinData.h"

#include "core/save/SaveController.h"

namespace Brakmor {

// Fetches the unlock record by id, so the id must be set before this runs.
void AbstractSkinData::Initialise(AbstractSkinsDatabase& owner) {
  provider = &owner;
  save = SaveController::IsSaveLoaded() ? SaveController::GetSaveObject<SkinSave>(id) : nullptr;
}

void AbstractSkinData::Unlock() {
  if (save != nullptr) {
    save->IsUnlocked = true;
  } else {
    unlockedWithoutSave = true;
  }
}

}  // namespace Brakmor
