/*
 * Holds the Scene members that need GameObject complete: destroying the owned roots and comparing
 * their names.
 */
#include "engine/scene/Scene.h"

#include "engine/objects/GameObject.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::FindRoot(const std::string& rootName) const {
  for (const auto& root : roots) {
    if (root->Name() == rootName) return root.get();
  }
  return nullptr;
}

}  // namespace engine
