#pragma once
// Which skins the player owns and which one is selected in each skin
// database. The selection persists as "Skin Controller Save" (one hash per
// database), each skin's ownership as a record named by its id. Unlocks and
// selections are announced through SkinUnlocked and SkinSelected, raised at
// once on the main thread; unlocking with selection raises SkinUnlocked
// first, then SkinSelected.
//
// One component on the game scene's scripts holder; Instance() reaches it.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "skins/ISkinsProvider.h"
#include "skins/SkinControllerSave.h"
#include "skins/SkinsHandler.h"

namespace Brakmor {

class SkinsController final : public engine::Component, public ISkinsProvider {
 public:
  using SkinCallback = engine::Event<ISkinData&>;

  // The databases must outlive the component.
  explicit SkinsController(SkinsHandler handler) : handler(std::move(handler)) {}

  static SkinsController* Instance();
  static SkinCallback& SkinUnlocked();
  static SkinCallback& SkinSelected();

  const SkinsHandler& Handler() const { return handler; }

  // Every database's skins learn their database and unlock records; each
  // database selects its saved skin, or its first one (unlocked) when the
  // save names none of its skins.
  void Init();

  // Logs "[Skin Controller] There are no skin with id:'ID' in any connected
  // skin databases" and answers nullptr for an id no database holds.
  ISkinData* GetSkinData(std::string_view skinId) override;
  void UnlockSkin(ISkinData& skinData, bool select) override;
  void UnlockSkin(std::string_view skinId, bool select) override;
  bool IsSkinSelected(const ISkinData& skinData) const override;
  bool IsSkinSelected(std::string_view skinId) override;
  // Does not check that the skin is unlocked: callers do.
  void SelectSkin(ISkinData& skinData) override;
  void SelectSkin(std::string_view skinId) override;

  // False, without an error, for an id no database holds.
  bool IsSkinUnlocked(std::string_view skinId) const;
  ISkinData* GetSelectedSkin(const AbstractSkinsDatabase* database) const;
  // Unlocks and selects the database's first skin, without an event;
  // nullptr for a database without skins.
  ISkinData* UnlockAndSelectDefaultSkin(AbstractSkinsDatabase& database);
  // Rebuilds the saved selection from the current one.
  void UpdateSave();

  template <class T>
  T* GetProvider() const {
    for (AbstractSkinsDatabase* database : handler.SkinsProviders()) {
      if (auto* typed = dynamic_cast<T*>(database)) return typed;
    }
    return nullptr;
  }
  // The selected skin of the first database of class T, as that database's skin type.
  template <class T>
  auto* GetSelectedSkin() const {
    using Skin = std::remove_pointer_t<decltype(std::declval<T&>().GetSkinData(0))>;
    return dynamic_cast<Skin*>(GetSelectedSkin(GetProvider<T>()));
  }
  template <class T>
  std::vector<ISkinData*> GetUnlockedSkins() const {
    std::vector<ISkinData*> unlocked;
    if (T* database = GetProvider<T>()) {
      for (int i = 0; i < database->SkinsCount(); ++i) {
        ISkinData* skin = database->GetSkinData(i);
        if (skin != nullptr && skin->IsUnlocked()) unlocked.push_back(skin);
      }
    }
    return unlocked;
  }
  template <class T>
  ISkinData* UnlockAndSelect() {
    T* database = GetProvider<T>();
    return database != nullptr ? UnlockAndSelectDefaultSkin(*database) : nullptr;
  }

 protected:
  void OnDestroy() override;

 private:
  void InitProvider(AbstractSkinsDatabase& database);
  // The first skin of the database the player owns, or nullptr.
  static ISkinData* FirstUnlocked(AbstractSkinsDatabase& database);
  // The skin whose id hashes as skinId's, in database order; nullptr when none.
  ISkinData* Find(std::string_view skinId) const;
  ISkinData*& SelectionOf(AbstractSkinsDatabase* database);

  SkinsHandler handler;
  SkinControllerSave* save = nullptr;
  SkinControllerSave unsaved;  // when no save is loaded (tools, some tests)
  // Database and its selected skin, in the order selections were first made.
  std::vector<std::pair<AbstractSkinsDatabase*, ISkinData*>> selectedSkins;
};

}  // namespace Brakmor
