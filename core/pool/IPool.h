#pragma once
// A pool of copies of an object template, registered by name with
// PoolManager. A copy is free while its object is inactive and in use while
// it is active; giving a copy back is deactivating it.
#include <string>

#include "engine/objects/GameObject.h"

namespace Brakmor {

class IPool {
 public:
  virtual ~IPool() = default;
  virtual const std::string& Name() const = 0;
  virtual void Init() = 0;
  // A free copy, activated; a new copy when none is free; nullptr when the
  // pool cannot give one (capped and full, or not initialised).
  virtual engine::GameObject* GetPooledObject() = 0;
  // Adds inactive copies until the pool holds `count`.
  virtual void CreatePoolObjects(int count) = 0;
  virtual void ReturnToPoolEverything(bool resetParent) = 0;
  // Destroys every copy; the pool stays registered and usable.
  virtual void Clear() = 0;
};

}  // namespace Brakmor
