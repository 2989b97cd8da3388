/*
 * Turns a skin's templates into object pools and lends the pooled objects out. LoadSkin fills the
 * pools and UnloadSkin takes them down again. Data doubles as the loaded flag, so while it is null
 * the object getters answer nullptr and the layer colour is white.
 */
#include "game/board/SkinsManager.h"

#include "core/pool/PoolManager.h"
#include "engine/log/Log.h"

namespace Brakmor {
namespace {

// PoolManager is handed the raw pointer, so it must be told before reset frees the pool. A null
// pool is passed over.
template <class T>
void Destroy(std::unique_ptr<PoolGeneric<T>>& pool) {
  if (!pool) return;
  PoolManager::DestroyPool(pool.get());
  pool.reset();
}

}  // namespace

SkinsManager::~SkinsManager() { UnloadSkin(); }

void SkinsManager::LoadSkin(const PlanksSkinData& data) {
  if (IsSkinLoaded()) UnloadSkin();
  Data = &data;
  plankPools.clear();
  for (const PlankData& plank : data.Planks()) {
    // The first plank of a type keeps its pool; a later one is logged and skipped, so a repeated
    // type does not stop the load.
    if (plankPools.contains(plank.Type())) {
      engine::Log::Error(engine::Format("[Skins Manager]: The skin has more than one plank of type {0}.",
                                        engine::EnumNames<PlankType>::names[static_cast<size_t>(plank.Type())]));
      continue;
    }
    const char* name = engine::EnumNames<PlankType>::names[static_cast<size_t>(plank.Type())];
    plankPools[plank.Type()] = std::make_unique<PoolGeneric<PlankBehavior>>(plank.Template(), name);
  }
  screwPool = std::make_unique<PoolGeneric<ScrewBehavior>>(data.ScrewTemplate(), SCREW_POOL);
  plankHolePool = std::make_unique<PoolGeneric<PlankHoleBehavior>>(data.PlankHoleTemplate(), PLANK_HOLE_POOL);
  baseHolePool = std::make_unique<PoolGeneric<BaseHoleBehavior>>(data.BaseHoleTemplate(), BASE_HOLE_POOL);
  baseBoardPool = std::make_unique<PoolGeneric<BaseBehavior>>(data.BackTemplate(), BASE_BOARD_POOL);
}

void SkinsManager::UnloadSkin() {
  if (!IsSkinLoaded()) return;
  Destroy(plankHolePool);
  Destroy(baseHolePool);
  Destroy(screwPool);
  Destroy(baseBoardPool);
  // Each entry holds a null pointer after this loop, so the map is cleared before a type is looked
  // up again.
  for (auto& [type, pool] : plankPools) Destroy(pool);
  plankPools.clear();
  Data = nullptr;
}

PlankBehavior* SkinsManager::GetPlank(PlankType plankType) {
  if (!IsSkinLoaded()) return nullptr;
  auto it = plankPools.find(plankType);
  return it == plankPools.end() ? nullptr : From(it->second);
}

ScrewBehavior* SkinsManager::GetScrew() { return IsSkinLoaded() ? From(screwPool) : nullptr; }
BaseHoleBehavior* SkinsManager::GetBaseHole() { return IsSkinLoaded() ? From(baseHolePool) : nullptr; }
PlankHoleBehavior* SkinsManager::GetPlankHole() { return IsSkinLoaded() ? From(plankHolePool) : nullptr; }
BaseBehavior* SkinsManager::GetBase() { return IsSkinLoaded() ? From(baseBoardPool) : nullptr; }

engine::Color SkinsManager::GetLayerPlankColor(int layerId) const {
  return Data ? Data->GetLayerColor(layerId) : engine::Color::White();
}

}  // namespace Brakmor
