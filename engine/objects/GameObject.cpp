/*
 * Builds, copies, activates and destroys the tree of scene objects. A parent owns its children and
 * a scene its roots, so moving an object means handing its unique_ptr from one list to another.
 * RefreshActive derives the active state from the object's own flag and its parent's state, sends
 * the matching callbacks and goes on down the tree. Destroy only marks and queues; the engine
 * frees the object later.
 */
#include "engine/objects/GameObject.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

// nullptr means the object is not part of the copied hierarchy, which lets OnCloned tell outside
// references from inner ones.
GameObject* CloneMap::Map(const GameObject* original) const {
  auto it = objects.find(original);
  return it == objects.end() ? nullptr : it->second;
}

Component* CloneMap::Map(const Component* original) const {
  auto it = components.find(original);
  return it == components.end() ? nullptr : it->second;
}

GameObject::GameObject(std::string name, Scene* scene)
    : name(std::move(name)), transform(*this), scene(scene) {}

GameObject::~GameObject() {
  // Children go first so that nothing below points at a dead parent.
  while (!transform.children.empty()) transform.children.pop_back();
  // Cleared here, while the transform still exists, because ~Component calls NoteLayoutChange on
  // it.
  components.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  if (parent != nullptr) {
    // The scene comes from the parent, so it is nullptr below a Prefab's root, and no running
    // engine is needed on this path.
    Scene* scene = parent->GetGameObject().scene;
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject* raw = object.get();
    object->transform.parent = parent;
    parent->children.push_back(std::move(object));
    raw->RefreshActive();
    return raw;
  }
  Engine* engine = Engine::Current();
  if (engine == nullptr) {
    Log::Error("[Engine]: objects can only be created while an engine runs");
    return nullptr;
  }
  Scene& scene = engine->ActiveScene();
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), &scene));
  GameObject* raw = object.get();
  scene.roots.push_back(std::move(object));
  // Runs only once the object is in its list, so that callbacks find it in place.
  raw->RefreshActive();
  return raw;
}

GameObject* GameObject::CopyHierarchy(const GameObject& original, Transform* parent, Scene* scene,
                                      CloneMap& map) {
  auto copy = std::unique_ptr<GameObject>(new GameObject(original.name, scene));
  GameObject* raw = copy.get();
  map.objects[&original] = raw;
  raw->layer = original.layer;
  raw->activeSelf = original.activeSelf;
  raw->transform.localPosition = original.transform.localPosition;
  raw->transform.localRotation = original.transform.localRotation;
  raw->transform.localScale = original.transform.localScale;
  for (const auto& component : original.components) {
    std::unique_ptr<Component> clone = component->Clone();
    if (!clone) {
      Log::Error(Format("[Engine]: a component of \"{0}\" cannot be copied and was left out", original.name));
      continue;
    }
    // Attach is not used here, as it could register and wake the clone before its references are
    // mapped. RefreshActive does both later.
    clone->owner = raw;
    map.components[component.get()] = clone.get();
    raw->components.push_back(std::move(clone));
  }
  if (parent != nullptr) {
    raw->transform.parent = parent;
    parent->children.push_back(std::move(copy));
  } else {
    scene->roots.push_back(std::move(copy));
  }
  for (const auto& child : original.transform.children) {
    CopyHierarchy(*child, &raw->transform, scene, map);
  }
  return raw;
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
  Scene* scene = nullptr;
  if (parent != nullptr) {
    scene = parent->GetGameObject().scene;
  } else if (Engine* engine = Engine::Current()) {
    scene = &engine->ActiveScene();
  } else {
    Log::Error("[Engine]: objects can only be instantiated while an engine runs");
    return nullptr;
  }
  CloneMap map;
  // Built inactive so that no component wakes up before every reference is
  // mapped to the copies; then activated as a whole.
  GameObject* copy = CopyHierarchy(original, parent, scene, map);
  // The map is complete by now, so a clone can look up any part of the copied tree.
  for (auto& [from, to] : map.components) to->OnCloned(map);
  copy->RefreshActive();
  return copy;
}

// Marks the subtree at once, which ends its Start and frame calls, but the memory stays valid
// until DestroyPending. nullptr and a repeated call do nothing.
void GameObject::Destroy(GameObject* object) {
  if (object == nullptr || object->destroying) return;
  if (object->IsTemplate()) {
    Log::Error("[Engine]: objects of a template are destroyed with their template");
    return;
  }
  object->MarkDestroying();
  if (Engine* engine = Engine::Current()) engine->QueueDestroy(*object);
}

// A component is not marked, so it may still get calls until the end of the frame.
void GameObject::Destroy(Component* component) {
  if (component == nullptr || component->owner == nullptr) return;
  if (Engine* engine = Engine::Current()) engine->QueueDestroy(*component);
}

void GameObject::MarkDestroying() {
  destroying = true;
  for (auto& child : transform.children) child->MarkDestroying();
}

void GameObject::SetActive(bool value) {
  if (activeSelf == value) return;
  activeSelf = value;
  RefreshActive();
}

// Takes ownership and brings the component up to the object's state. On an inactive object it is
// registered, but Awake waits for RefreshActive.
void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner = this;
  components.push_back(std::move(component));
  transform.NoteLayoutChange();
  if (IsTemplate()) return;
  Engine* engine = Engine::Current();
  if (engine) engine->Register(c);
  if (activeInHierarchy) {
    c.awoken = true;
    c.Awake();
    // Checked anew, because Awake may have disabled the component, deactivated the object or
    // already caused OnEnable.
    if (c.enabled && activeInHierarchy && !c.enabledCalled) {
      c.enabledCalled = true;
      c.OnEnable();
    }
  }
}

// Callbacks go out only when the derived state changes. Activating a child under an inactive
// parent just sets activeSelf; once the parent becomes active, the child gets its Awake and
// OnEnable.
void GameObject::RefreshActive() {
  const Transform* parent = transform.parent;
  const bool parentActive = parent ? parent->GetGameObject().activeInHierarchy : true;
  const bool now = !IsTemplate() && activeSelf && parentActive;
  Engine* engine = Engine::Current();

  if (now != activeInHierarchy) {
    activeInHierarchy = now;
    transform.NoteLayoutChange();
    // Indexing: a callback may add components to this object.
    for (size_t i = 0; i < components.size(); ++i) {
      Component& c = *components[i];
      if (now) {
        if (engine && !c.registered) engine->Register(c);
        // awoken is not reset on deactivation, so Awake runs once while OnEnable and OnDisable may
        // alternate.
        if (!c.awoken) {
          c.awoken = true;
          c.Awake();
        }
        if (c.enabled && activeInHierarchy && !c.enabledCalled) {
          c.enabledCalled = true;
          c.OnEnable();
        }
      } else {
        if (c.enabledCalled) {
          c.enabledCalled = false;
          c.OnDisable();
        }
        // Routines end here for good; activating the object again does not bring them back.
        if (engine) engine->StopRoutines(c);
      }
      if (activeInHierarchy != now) return;  // a callback flipped it again; that call finished the job
    }
  }
  // Also reached when this object's own state stayed the same; children whose state is already
  // right get no callbacks.
  for (size_t i = 0; i < transform.children.size(); ++i) transform.children[i]->RefreshActive();
}

// A child takes over its parent's scene, while an object that became a root keeps the scene it
// had.
void GameObject::OnHierarchyChanged() {
  Scene* target = transform.parent ? transform.parent->GetGameObject().scene : scene;
  if (target != scene) SetSceneRecursive(target);
  RefreshActive();
}

void GameObject::SetSceneRecursive(Scene* newScene) {
  scene = newScene;
  for (auto& child : transform.children) child->SetSceneRecursive(newScene);
}

// Works for roots only and hands ownership to the caller, who must store the result or the object
// is deleted. A child or an object without a scene gives nullptr.
std::unique_ptr<GameObject> GameObject::TakeFromOwner() {
  if (scene == nullptr) return nullptr;
  auto& roots = scene->roots;
  auto it = std::find_if(roots.begin(), roots.end(), [this](auto& r) { return r.get() == this; });
  if (it == roots.end()) return nullptr;
  std::unique_ptr<GameObject> self = std::move(*it);
  roots.erase(it);
  return self;
}

void GameObject::GiveToScene(std::unique_ptr<GameObject> self) {
  scene->roots.push_back(std::move(self));
}

// 0 is also the answer for a child or an object without a scene, so it does not prove that this is
// the first root.
int GameObject::SceneIndex() const {
  if (scene == nullptr) return 0;
  for (size_t i = 0; i < scene->roots.size(); ++i) {
    if (scene->roots[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void GameObject::SetSceneIndex(int index) {
  std::unique_ptr<GameObject> self = TakeFromOwner();
  if (!self) return;
  auto& roots = scene->roots;
  // Clamped after the object was taken out: of 3 roots 2 remain, so index 5 becomes 2, the end,
  // and -1 becomes 0.
  const size_t at = std::min<size_t>(static_cast<size_t>(std::max(index, 0)), roots.size());
  roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

void GameObject::DontDestroyOnLoad() {
  Engine* engine = Engine::Current();
  // Only roots can move to the persistent scene; the call does nothing for a child.
  if (engine == nullptr || transform.parent != nullptr || IsTemplate()) return;
  Scene& persistent = engine->PersistentScene();
  if (scene == &persistent) return;
  // Must come before SetSceneRecursive, since it searches the roots of the current `scene`.
  std::unique_ptr<GameObject> self = TakeFromOwner();
  SetSceneRecursive(&persistent);
  persistent.roots.push_back(std::move(self));
}

// Made directly rather than through Create, so the root belongs to no scene and needs no running
// engine.
Prefab::Prefab(std::string name) : root(new GameObject(std::move(name), nullptr)) {}

Prefab::~Prefab() = default;

}  // namespace engine
