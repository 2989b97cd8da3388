#pragma once
// The registry of pools by name hash (the save system's name hash, so two
// names with the same hash count as one). It does not own the pools it lists,
// except those PoolExtensions::GetPool made on demand; a pool that is
// destroyed leaves the registry by itself. Init resets everything.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/pool/IPool.h"
#include "engine/objects/Transform.h"

namespace Brakmor {

class Pool;

class PoolManager {
 public:
  static constexpr const char* FORMAT = "{0} e{1}";

  static void Init();

  static void AddPool(IPool* pool);
  static bool HasPool(std::string_view name);
  static bool PoolExists(std::string_view name) { return HasPool(name); }
  static IPool* GetPoolByName(std::string_view name);
  static void DestroyPool(IPool* pool);
  // Gives back every copy of every pool, moving it under its container.
  static void ReturnToPool();
  static engine::Transform* GetContainer(engine::Transform* container) { return container; }
  static std::string FormatName(std::string_view name, int elementIndex);

  // Where copies given back with resetParent go when their pool has no
  // container: never set, so the scene root.
  static engine::Transform* DefaultContainer() { return nullptr; }

  // Takes ownership of a pool made on demand (PoolExtensions::GetPool).
  static Pool& Adopt(std::unique_ptr<Pool> pool);
  // A pool going away takes itself off the registry.
  static void Forget(const IPool* pool);

  static const std::vector<IPool*>& Pools();
};

}  // namespace Brakmor
