#pragma once
// The object pools of the loaded board skin: one per plank type, and the
// "Screw", "Plank Hole", "Base Hole" and "Base Board" pools. Objects handed
// out are active; they go back by being deactivated.
#include <map>
#include <memory>

#include "core/pool/PoolGeneric.h"
#include "engine/math/Color.h"
#include "game/board/BaseBehavior.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/PlankBehavior.h"
#include "game/board/PlankHoleBehavior.h"
#include "game/board/PlanksSkinData.h"
#include "game/board/ScrewBehavior.h"
#include "game/level/PlankType.h"

namespace Brakmor {

class SkinsManager {
 public:
  static constexpr const char* SCREW_POOL = "Screw";
  static constexpr const char* PLANK_HOLE_POOL = "Plank Hole";
  static constexpr const char* BASE_HOLE_POOL = "Base Hole";
  static constexpr const char* BASE_BOARD_POOL = "Base Board";

  SkinsManager() = default;
  ~SkinsManager();
  SkinsManager(const SkinsManager&) = delete;
  SkinsManager& operator=(const SkinsManager&) = delete;

  // `data` must outlive the loaded state (skins live in their database).
  void LoadSkin(const PlanksSkinData& data);
  void UnloadSkin();
  bool IsSkinLoaded() const { return Data != nullptr; }

  // A pooled object, activated; nothing without a loaded skin (and, for a
  // plank, when the skin has no plank of that type).
  PlankBehavior* GetPlank(PlankType plankType);
  ScrewBehavior* GetScrew();
  BaseHoleBehavior* GetBaseHole();
  PlankHoleBehavior* GetPlankHole();
  BaseBehavior* GetBase();

  engine::Color GetLayerPlankColor(int layerId) const;

  const PlanksSkinData* Data = nullptr;

 private:
  template <class T>
  static T* From(const std::unique_ptr<PoolGeneric<T>>& pool) {
    return pool ? pool->GetPooledComponent() : nullptr;
  }

  std::map<PlankType, std::unique_ptr<PoolGeneric<PlankBehavior>>> plankPools;
  std::unique_ptr<PoolGeneric<ScrewBehavior>> screwPool;
  std::unique_ptr<PoolGeneric<BaseHoleBehavior>> baseHolePool;
  std::unique_ptr<PoolGeneric<PlankHoleBehavior>> plankHolePool;
  std::unique_ptr<PoolGeneric<BaseBehavior>> baseBoardPool;
};

}  // namespace Brakmor
