#pragma once
// A named object of a scene (or of an object template) with a transform,
// an active flag, a physics/render layer and an ordered list of components.
//
// Objects are owned by their parent's transform, or by their scene when they
// are roots. Destroy() is deferred to the end of the frame; until then the
// object is still there (IsDestroying() tells), afterwards every Weak<> to it
// or its components answers nullptr.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/objects/CastMemo.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/objects/Transform.h"

namespace engine {

class Scene;

// Maps objects and components of an original hierarchy to their copies.
class CloneMap {
 public:
  GameObject* Map(const GameObject* original) const;
  Component* Map(const Component* original) const;
  template <class T>
  T* MapAs(const T* original) const {
    return dynamic_cast<T*>(Map(static_cast<const Component*>(original)));
  }
  // Points a copied reference at the copy of what it pointed at.
  template <class T>
  void Remap(Weak<T>& field) const {
    if (T* target = field.Get()) field = MapAs(target);
  }

 private:
  friend class GameObject;
  std::unordered_map<const GameObject*, GameObject*> objects;
  std::unordered_map<const Component*, Component*> components;
};

class GameObject : public Object {
 public:
  // A new object. With a parent it joins the parent's scene (or template);
  // without one it becomes a root of the active scene.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // A deep copy of `original` with copies of all its components; the copy
  // is live in the active scene (or under `parent`).
  static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);

  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  Transform& GetTransform() { return transform; }
  const Transform& GetTransform() const { return transform; }

  // nullptr for objects of a template.
  Scene* GetScene() const { return scene; }
  bool IsTemplate() const { return scene == nullptr; }

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);

  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }

  bool IsDestroying() const { return destroying; }

  // Moves this root object into the scene that survives scene changes.
  void DontDestroyOnLoad();

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  // The component as a T, or nullptr: the answer is remembered per
  // component type (CastMemo) rather than worked out each time.
  template <class T>
  static T* As(Component* c) {
    return CastMemo<T, Component>::Cast(c);
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components) {
      if (auto* t = As<T>(c.get())) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components) {
      if (auto* t = As<T>(c.get())) out.push_back(t);
    }
    return out;
  }

  // Depth first, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy && !IsTemplate()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
      if (T* found = transform.GetChild(i).GetGameObject().GetComponentInChildren<T>(includeInactive)) {
        return found;
      }
    }
    return nullptr;
  }

  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy && !IsTemplate()) return;
    for (const auto& c : components) {
      if (auto* t = As<T>(c.get())) out.push_back(t);
    }
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
      transform.GetChild(i).GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
  }

  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform; t != nullptr; t = t->Parent()) {
      if (T* found = t->GetGameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

 private:
  friend class Transform;
  friend class Component;
  friend class Engine;
  friend class Prefab;
  friend class Scene;

  GameObject(std::string name, Scene* scene);

  void Attach(std::unique_ptr<Component> component);
  // Re-evaluates activeInHierarchy below here and sends the matching calls.
  void RefreshActive();
  void OnHierarchyChanged();
  void SetSceneRecursive(Scene* newScene);
  std::unique_ptr<GameObject> TakeFromOwner();
  void GiveToScene(std::unique_ptr<GameObject> self);
  int SceneIndex() const;
  void SetSceneIndex(int index);
  void MarkDestroying();

  static GameObject* CopyHierarchy(const GameObject& original, Transform* parent, Scene* scene,
                                   CloneMap& map);

  std::string name;
  Transform transform;
  Scene* scene;
  std::vector<std::unique_ptr<Component>> components;
  int layer = 0;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool destroying = false;
};

// An object template: a prototype hierarchy outside any scene, never updated,
// copied into scenes with GameObject::Instantiate.
class Prefab {
 public:
  explicit Prefab(std::string name);
  ~Prefab();
  Prefab(const Prefab&) = delete;
  Prefab& operator=(const Prefab&) = delete;

  GameObject& Root() { return *root; }
  const GameObject& Root() const { return *root; }

 private:
  std::unique_ptr<GameObject> root;
};

}  // namespace engine

template <class T>
T* engine::Component::GetComponent() const {
  return owner->GetComponent<T>();
}
