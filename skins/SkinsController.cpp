/*
 * Keeps one selected skin for each skin database and mirrors that choice into the save as a list
 * of id hashes. Init points the save pointer at the loaded record, or at the unsaved member when
 * no save is loaded, then lets InitProvider settle each database in turn and writes the list back.
 * Calls made by id resolve through Find and end in the overloads that take a skin, where the state
 * changes and the events are raised. The instance pointer and both events share one function-local
 * static, which OnDestroy clears as a whole.
 */
#include "skins/SkinsController.h"

#include <algorithm>
#include <string>

#include "core/common/NameHash.h"
#include "core/save/SaveController.h"
#include "engine/log/Log.h"

namespace Brakmor {
namespace {

struct SkinsControllerState {
  SkinsController* instance = nullptr;
  SkinsController::SkinCallback skinUnlocked;
  SkinsController::SkinCallback skinSelected;
};

// Built on first use, so the static accessors work before a controller exists and whatever the
// order of static initialization.
SkinsControllerState& Skins() {
  static SkinsControllerState state;
  return state;
}

// A new unlock or selection must reach the file with the next save.
void Changed() {
  if (SaveController::IsSaveLoaded()) SaveController::MarkAsSaveIsRequired();
}

}  // namespace

SkinsController* SkinsController::Instance() { return Skins().instance; }
SkinsController::SkinCallback& SkinsController::SkinUnlocked() { return Skins().skinUnlocked; }
SkinsController::SkinCallback& SkinsController::SkinSelected() { return Skins().skinSelected; }

void SkinsController::Init() {
  Skins().instance = this;
  save = SaveController::IsSaveLoaded()
             ? SaveController::GetSaveObject<SkinControllerSave>(SkinControllerSave::SAVE_NAME)
             : nullptr;
  if (save == nullptr) save = &unsaved;
  // A repeated Init starts from an empty list, so entries follow the order of the handler's
  // databases again.
  selectedSkins.clear();
  for (AbstractSkinsDatabase* database : handler.SkinsProviders()) {
    if (database != nullptr) InitProvider(*database);
  }
  // Rebuilding the list drops saved hashes that led to no selection, such as that of a removed
  // skin.
  UpdateSave();
}

// Saved hashes are matched by value, not by position, so reordering the databases keeps the
// player's choices. Skins are tried in display order: if the save names both the third and the
// first skin of this database and both are owned, the first one wins.
void SkinsController::InitProvider(AbstractSkinsDatabase& database) {
  // Must come before the ownership checks below, since the skins fetch their unlock records here.
  database.Init();
  for (int i = 0; i < database.SkinsCount(); ++i) {
    ISkinData* skin = database.GetSkinData(i);
    for (int s = 0; s < save->SelectedSkinsCount(); ++s) {
      if (skin->Hash() != save->GetSelectedSkin(s)) continue;
      if (skin->IsUnlocked()) {
        SelectionOf(&database) = skin;
        return;
      }
      // An edited or damaged save selects a skin the player does not own.
      engine::Log::Warning("[Skin Controller] The saved selection '" + skin->ID() +
                           "' is not unlocked; the first unlocked skin is selected instead");
      // With nothing owned the search goes on, and without another match it ends at the default
      // skin below.
      if (ISkinData* owned = FirstUnlocked(database)) {
        SelectionOf(&database) = owned;
        return;
      }
    }
  }
  // A new player, or the saved skin was removed from the game.
  UnlockAndSelectDefaultSkin(database);
}

ISkinData* SkinsController::FirstUnlocked(AbstractSkinsDatabase& database) {
  for (int i = 0; i < database.SkinsCount(); ++i) {
    ISkinData* skin = database.GetSkinData(i);
    if (skin != nullptr && skin->IsUnlocked()) return skin;
  }
  return nullptr;
}

void SkinsController::OnDestroy() {
  // A component destroyed after another has become the instance must not wipe the newer one's
  // state.
  if (Skins().instance != this) return;
  Skins() = SkinsControllerState{};
}

// Only hashes are compared, so of two ids with equal hashes the earlier skin is found. It logs
// nothing, which lets IsSkinUnlocked ask about unknown ids quietly; GetSkinData adds the error.
ISkinData* SkinsController::Find(std::string_view skinId) const {
  const std::int32_t hash = NameHash(skinId);
  for (AbstractSkinsDatabase* database : handler.SkinsProviders()) {
    if (database == nullptr) continue;
    for (int i = 0; i < database->SkinsCount(); ++i) {
      ISkinData* skin = database->GetSkinData(i);
      if (skin != nullptr && skin->Hash() == hash) return skin;
    }
  }
  return nullptr;
}

// Adds an entry with a null skin when the database has none yet. The caller must assign through
// the reference at once: UpdateSave dereferences the skin of every entry, and a later addition to
// the vector may invalidate the reference.
ISkinData*& SkinsController::SelectionOf(AbstractSkinsDatabase* database) {
  for (auto& [owner, skin] : selectedSkins) {
    if (owner == database) return skin;
  }
  return selectedSkins.emplace_back(database, nullptr).second;
}

ISkinData* SkinsController::GetSkinData(std::string_view skinId) {
  ISkinData* skin = Find(skinId);
  if (skin == nullptr) {
    engine::Log::Error("[Skin Controller] There are no skin with id:'" + std::string(skinId) +
                       "' in any connected skin databases");
  }
  return skin;
}

void SkinsController::UnlockSkin(ISkinData& skinData, bool select) {
  // Ownership changes before the event, so listeners already see the skin as unlocked.
  skinData.Unlock();
  Changed();
  SkinUnlocked().Invoke(skinData);
  if (select) SelectSkin(skinData);
}

void SkinsController::UnlockSkin(std::string_view skinId, bool select) {
  if (ISkinData* skin = GetSkinData(skinId)) UnlockSkin(*skin, select);
}

bool SkinsController::IsSkinSelected(const ISkinData& skinData) const {
  // Compares addresses, so the skin must be the very object held by its database.
  return std::any_of(selectedSkins.begin(), selectedSkins.end(),
                     [&skinData](const auto& entry) { return entry.second == &skinData; });
}

bool SkinsController::IsSkinSelected(std::string_view skinId) {
  ISkinData* skin = GetSkinData(skinId);
  return skin != nullptr && IsSkinSelected(*skin);
}

void SkinsController::SelectSkin(ISkinData& skinData) {
  SelectionOf(skinData.SkinsProvider()) = &skinData;
  // The saved list is rebuilt before the event, so a listener finds selection and save in
  // agreement. Selecting the current skin again still raises the event.
  UpdateSave();
  Changed();
  SkinSelected().Invoke(skinData);
}

void SkinsController::SelectSkin(std::string_view skinId) {
  if (ISkinData* skin = GetSkinData(skinId)) SelectSkin(*skin);
}

bool SkinsController::IsSkinUnlocked(std::string_view skinId) const {
  const ISkinData* skin = Find(skinId);
  return skin != nullptr && skin->IsUnlocked();
}

ISkinData* SkinsController::GetSelectedSkin(const AbstractSkinsDatabase* database) const {
  if (database == nullptr) return nullptr;
  for (const auto& [owner, skin] : selectedSkins) {
    if (owner == database) return skin;
  }
  return nullptr;
}

ISkinData* SkinsController::UnlockAndSelectDefaultSkin(AbstractSkinsDatabase& database) {
  ISkinData* first = database.SkinsCount() > 0 ? database.GetSkinData(0) : nullptr;
  if (first == nullptr) return nullptr;
  first->Unlock();
  Changed();
  SelectionOf(&database) = first;
  return first;
}

void SkinsController::UpdateSave() {
  std::vector<std::int32_t> hashes;
  hashes.reserve(selectedSkins.size());
  for (const auto& [database, skin] : selectedSkins) hashes.push_back(skin->Hash());
  save->Update(std::move(hashes));
}

}  // namespace Brakmor
