#pragma once
// What Pool and PoolGeneric<T> share. `Element` is what the pool keeps per
// copy: the copy's scene object (Pool) or its T component (PoolGeneric).
// Copies are held weakly, so a copy destroyed from outside is noticed (and
// reported on every scan) instead of being handed out again.
//
// A pool registers itself with PoolManager in Init and takes itself off the
// registry when it is destroyed. Pools are neither copied nor moved: the
// registry knows them by address.
#include <string>
#include <vector>

#include "core/pool/IPool.h"
#include "core/pool/PoolManager.h"
#include "core/pool/PoolSettings.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

template <class Element>
class PoolBase : public IPool {
 public:
  ~PoolBase() override { PoolManager::Forget(this); }
  PoolBase(const PoolBase&) = delete;
  PoolBase& operator=(const PoolBase&) = delete;

  const std::string& Name() const final { return name; }
  engine::GameObject* Template() const { return templateObject.Get(); }
  int MaxSize() const { return maxSize; }
  bool CapSize() const { return capSize; }
  // The container as set (nullptr: none, copies live at the scene root).
  engine::Transform* ObjectsContainer() const {
    engine::GameObject* container = objectsContainer.Get();
    return container ? &container->GetTransform() : nullptr;
  }
  bool IsInited() const { return inited; }
  const std::vector<engine::Weak<Element>>& PooledObjects() const { return pooledObjects; }

  void Init() override {
    if (inited) return;
    if (name.empty()) {
      engine::Log::Error(
          "[Pool]: Pool initialization failed. A unique name (ID) must be provided. Please ensure the 'name' field "
          "is not empty before proceeding.");
      return;
    }
    if (PoolManager::HasPool(name)) {
      engine::Log::Error(engine::Format(
          "[Pool]: Pool initialization failed. A pool with the name '{0}' already exists in the PoolManager. Please "
          "use a unique name for each pool to avoid conflicts.",
          name));
      return;
    }
    if (templateObject.Get() == nullptr) {
      engine::Log::Error(engine::Format("[Pool]: Pool initialization failed. The pool '{0}' has no template object.", name));
      return;
    }
    if (!TemplateFits(*templateObject.Get())) return;
    pooledObjects.clear();
    PoolManager::AddPool(this);
    inited = true;
  }

  engine::GameObject* GetPooledObject() override {
    Element* element = GetPooledElement();
    return element ? &ObjectOf(*element) : nullptr;
  }

  // A new copy in the given active state (nullptr if the pool cannot make one).
  Element* AddObjectToPool(bool state) {
    if (!inited) Init();
    engine::GameObject* original = templateObject.Get();
    if (!inited || original == nullptr) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*original, ObjectsContainer());
    if (copy == nullptr) return nullptr;
    copy->SetName(PoolManager::FormatName(name, static_cast<int>(pooledObjects.size())));
    copy->SetActive(state);
    Element* element = ElementOf(*copy);
    pooledObjects.emplace_back(element);
    return element;
  }

  void CreatePoolObjects(int count) override {
    if (!inited) Init();
    if (!inited) return;
    while (static_cast<int>(pooledObjects.size()) < count) {
      if (AddObjectToPool(false) == nullptr) return;
    }
  }

  void ReturnToPoolEverything(bool resetParent) override {
    if (!inited) return;
    for (const engine::Weak<Element>& entry : pooledObjects) {
      Element* element = entry.Get();
      if (element == nullptr) continue;
      engine::GameObject& object = ObjectOf(*element);
      if (resetParent) {
        engine::Transform* container = ObjectsContainer();
        object.GetTransform().SetParent(container ? container : PoolManager::DefaultContainer());
      }
      object.SetActive(false);
    }
  }

  void Clear() override {
    if (!inited) return;
    for (const engine::Weak<Element>& entry : pooledObjects) {
      if (Element* element = entry.Get()) engine::GameObject::Destroy(&ObjectOf(*element));
    }
    pooledObjects.clear();
  }

 protected:
  PoolBase(engine::GameObject* original, std::string poolName, engine::Transform* container)
      : templateObject(original), name(std::move(poolName)) {
    if (container != nullptr) objectsContainer = &container->GetGameObject();
    if (name.empty() && original != nullptr) name = original->Name();
  }
  explicit PoolBase(const PoolSettings& settings)
      : PoolBase(settings.templateObject, settings.name, settings.objectsContainer) {
    capSize = settings.capSize;
    maxSize = settings.maxSize;
  }

  // Whether the template can make elements (PoolGeneric checks its component).
  virtual bool TemplateFits(engine::GameObject& original) = 0;
  virtual Element* ElementOf(engine::GameObject& copy) = 0;
  static engine::GameObject& ObjectOf(engine::GameObject& object) { return object; }
  static engine::GameObject& ObjectOf(engine::Component& component) { return component.GetGameObject(); }

  Element* GetPooledElement() {
    if (!inited) Init();
    if (!inited) return nullptr;
    for (const engine::Weak<Element>& entry : pooledObjects) {
      Element* element = entry.Get();
      if (element == nullptr) {
        engine::Log::Error(engine::Format(
            "[Pool]: A pooled object ({0}) was destroyed externally. This may indicate that an object was not "
            "properly returned to the pool, or its parent object was destroyed. Please review your object "
            "management logic to prevent unintended object destruction.",
            name));
        continue;
      }
      engine::GameObject& object = ObjectOf(*element);
      if (!object.ActiveSelf()) {
        object.SetActive(true);
        return element;
      }
    }
    if (capSize && static_cast<int>(pooledObjects.size()) >= maxSize) return nullptr;
    return AddObjectToPool(true);
  }

 private:
  engine::Weak<engine::GameObject> templateObject;
  engine::Weak<engine::GameObject> objectsContainer;
  std::string name;
  bool capSize = false;
  int maxSize = 10;
  std::vector<engine::Weak<Element>> pooledObjects;  // every copy made, in creation order
  bool inited = false;
};

}  // namespace Brakmor
