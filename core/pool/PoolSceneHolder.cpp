/*
 * Builds the declared pools unregistered, registers them in Awake and clears them in OnDestroy.
 */
#include "core/pool/PoolSceneHolder.h"

namespace Brakmor {

PoolSceneHolder::PoolSceneHolder(const std::vector<PoolSettings>& declared) {
  pools.reserve(declared.size());
  for (const PoolSettings& settings : declared) pools.push_back(std::make_unique<Pool>(settings));
}

void PoolSceneHolder::Awake() {
  for (auto& pool : pools) pool->Init();
}

// The Pool objects themselves live on until the holder is destroyed.
void PoolSceneHolder::OnDestroy() {
  for (auto& pool : pools) PoolManager::DestroyPool(pool.get());
}

}  // namespace Brakmor
