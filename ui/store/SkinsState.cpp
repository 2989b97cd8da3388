/*
 * Builds a JSON snapshot of the skins, the board and the store page by asking the live
 * controllers, keeping no state of its own. A missing source leaves its top-level key in place
 * with null or an empty array. The store part needs both the store controller and its page, and
 * gives tile, scroll and preview details just while the page is displayed.
 */
#include "ui/store/SkinsState.h"

#include "engine/objects/GameObject.h"
#include "game/LevelController.h"
#include "game/board/PlanksSkinsDatabase.h"
#include "skins/SkinsController.h"
#include "ui/UIController.h"
#include "ui/store/SkinPreview3D.h"
#include "ui/store/SkinStoreController.h"
#include "ui/store/UISkinStore.h"

namespace Brakmor {

nlohmann::json SkinsState::Capture() {
  nlohmann::json out;
  out["databases"] = nlohmann::json::array();
  if (const SkinsController* skins = SkinsController::Instance()) {
    for (AbstractSkinsDatabase* database : skins->Handler().SkinsProviders()) {
      // A null database gets no entry, so positions in "databases" can differ from positions in
      // SkinsProviders().
      if (database == nullptr) continue;
      const ISkinData* selected = skins->GetSelectedSkin(database);
      nlohmann::json unlocked = nlohmann::json::array();
      for (int i = 0; i < database->SkinsCount(); ++i) {
        const ISkinData* skin = database->GetSkinData(i);
        if (skin != nullptr && skin->IsUnlocked()) unlocked.push_back(skin->ID());
      }
      out["databases"].push_back({{"selected", selected != nullptr ? nlohmann::json(selected->ID()) : nullptr},
                                  {"unlocked", std::move(unlocked)}});
    }
  }
  // The skin the board is built in.
  out["boardSkin"] = nullptr;
  // The level controller hands out a pointer to the skin data, not an id, so the id is found by
  // comparing addresses with the skins of the planks database. Equal contents at another address
  // do not match and leave null.
  if (const PlanksSkinData* loaded = LevelController::LoadedSkin()) {
    const SkinsController* skins = SkinsController::Instance();
    const auto* boards = skins != nullptr ? skins->GetProvider<PlanksSkinsDatabase>() : nullptr;
    for (int i = 0; boards != nullptr && i < boards->SkinsCount(); ++i) {
      if (&boards->GetSkinData(i)->PlanksSkinData() == loaded) out["boardSkin"] = boards->GetSkinData(i)->ID();
    }
  }
  const SkinStoreController* store = SkinStoreController::Instance();
  const UISkinStore* page = UIController::GetPage<UISkinStore>();
  if (store == nullptr || page == nullptr) {
    out["store"] = nullptr;
    return out;
  }
  // A closed store has no tiles, scrolling or preview to tell of.
  const bool open = page->IsPageDisplayed();
  nlohmann::json tiles = nlohmann::json::array();
  // The vector here is a temporary that lives until the loop ends; its pointers still lead to the
  // page's own tiles.
  for (const UISkinItem* item : open ? page->Items() : std::vector<UISkinItem*>{}) {
    if (item->Data() == nullptr || !item->GetGameObject().ActiveSelf()) continue;
    const engine::Button* button = item->button.Get();
    tiles.push_back({{"product", item->Data()->ProductData->UniqueId()},
                     {"name", item->NameText()},
                     {"unlocked", item->Data()->IsUnlocked()},
                     {"selected", item->IsSelected()},
                     {"interactable", button != nullptr && button->interactable},
                     {"price", item->PriceText()}});
  }
  const SkinPreview3D* preview = page->storePreview3D.Get();
  // On a tab with a flat preview UISkinStore switches the 3D preview object off, so the angle is
  // null there even while the page is open.
  const bool turning =
      open && preview != nullptr && preview->GetGameObject().ActiveSelf() && preview->Model() != nullptr;
  out["store"] = {{"open", open},
                  {"tab", store->SelectedTabData() != nullptr ? nlohmann::json(store->SelectedTabData()->uniqueId)
                                                              : nullptr},
                  {"scrolls", open && page->IsScrollEnabled()},
                  {"scrollSteps", open ? page->ScrollSteps() : 0},
                  {"scrollStep", open ? page->ScrollStep() : 0},
                  {"previewTurnDegrees", turning ? nlohmann::json(preview->TurnDegrees()) : nullptr},
                  {"tiles", std::move(tiles)}};
  return out;
}

}  // namespace Brakmor
