#include "core/pool/PoolManager.h"

#include <algorithm>

#include "core/common/NameHash.h"
#include "core/pool/Pool.h"
#include "engine/log/Log.h"

namespace Brakmor {
namespace {

struct PoolRegistry {
  std::vector<IPool*> poolsList;  // registration order
  std::unordered_map<std::int32_t, IPool*> poolsDictionary;
  std::vector<std::unique_ptr<Pool>> ownedPools;

  // Owned pools take themselves off the lists as they go: empty the lists
  // first so they find nothing to change.
  ~PoolRegistry() {
    std::vector<std::unique_ptr<Pool>> owned = std::move(ownedPools);
    poolsList.clear();
    poolsDictionary.clear();
    owned.clear();
  }
};

PoolRegistry& Registry() {
  static PoolRegistry registry;
  return registry;
}

}  // namespace

void PoolManager::Init() {
  // The owned pools unregister themselves as they go; the registry is
  // emptied first so that nothing they do reaches the old lists.
  PoolRegistry& r = Registry();
  std::vector<std::unique_ptr<Pool>> owned = std::move(r.ownedPools);
  r.ownedPools.clear();
  r.poolsList.clear();
  r.poolsDictionary.clear();
  owned.clear();
}

void PoolManager::AddPool(IPool* pool) {
  if (pool == nullptr) {
    engine::Log::Error("[Pool]: Attempted to add a null pool reference. Please ensure a valid IPool instance is provided.");
    return;
  }
  PoolRegistry& r = Registry();
  const std::int32_t hash = NameHash(pool->Name());
  if (r.poolsDictionary.contains(hash)) {
    engine::Log::Error("[Pool] Adding a new pool failed. Name \"" + pool->Name() + "\" already exists.");
    return;
  }
  r.poolsDictionary.emplace(hash, pool);
  r.poolsList.push_back(pool);
}

bool PoolManager::HasPool(std::string_view name) { return Registry().poolsDictionary.contains(NameHash(name)); }

IPool* PoolManager::GetPoolByName(std::string_view name) {
  const PoolRegistry& r = Registry();
  auto it = r.poolsDictionary.find(NameHash(name));
  if (it == r.poolsDictionary.end()) {
    engine::Log::Error("[Pool] Not found pool with name: '" + std::string(name) + "'");
    return nullptr;
  }
  return it->second;
}

void PoolManager::DestroyPool(IPool* pool) {
  if (pool == nullptr) {
    engine::Log::Error(
        "[Pool]: Attempted to destroy a null pool reference. Please ensure a valid IPool instance is provided.");
    return;
  }
  pool->Clear();
  Forget(pool);
}

void PoolManager::Forget(const IPool* pool) {
  PoolRegistry& r = Registry();
  // Only the pool registered under the name leaves: an unregistered pool of
  // the same name must not take the registered one's entry with it.
  auto it = r.poolsDictionary.find(NameHash(pool->Name()));
  if (it == r.poolsDictionary.end() || it->second != pool) return;
  r.poolsDictionary.erase(it);
  std::erase(r.poolsList, pool);
}

void PoolManager::ReturnToPool() {
  // A copy: giving objects back may not change the registry, but be safe.
  const std::vector<IPool*> pools = Registry().poolsList;
  for (IPool* pool : pools) pool->ReturnToPoolEverything(true);
}

std::string PoolManager::FormatName(std::string_view name, int elementIndex) {
  return engine::Format(FORMAT, name, elementIndex);
}

Pool& PoolManager::Adopt(std::unique_ptr<Pool> pool) {
  Pool& ref = *pool;
  Registry().ownedPools.push_back(std::move(pool));
  return ref;
}

const std::vector<IPool*>& PoolManager::Pools() { return Registry().poolsList; }

}  // namespace Brakmor
