#pragma once
// A pool that hands out the copies' scene objects.
#include "core/pool/PoolBase.h"

namespace Brakmor {

class Pool final : public PoolBase<engine::GameObject> {
 public:
  explicit Pool(engine::GameObject* original) : Pool(original, std::string(), nullptr) {}
  Pool(engine::GameObject* original, std::string name) : Pool(original, std::move(name), nullptr) {}
  Pool(engine::GameObject* original, engine::Transform* container) : Pool(original, std::string(), container) {}
  Pool(engine::GameObject* original, std::string name, engine::Transform* container)
      : PoolBase(original, std::move(name), container) {
    Init();
  }
  // Declared in a scene: initialised by its PoolSceneHolder.
  explicit Pool(const PoolSettings& settings) : PoolBase(settings) {}

  // The T component of a pooled copy, or nullptr when the pool gave no copy.
  template <class T>
  T* GetPooledComponent() {
    engine::GameObject* object = GetPooledObject();
    return object ? object->GetComponent<T>() : nullptr;
  }

 protected:
  bool TemplateFits(engine::GameObject&) override { return true; }
  engine::GameObject* ElementOf(engine::GameObject& copy) override { return &copy; }
};

}  // namespace Brakmor
