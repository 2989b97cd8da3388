#pragma once
// How a pool is declared in a scene: what it copies, where the copies live
// and how far it may grow.
#include <string>

#include "engine/objects/GameObject.h"

namespace Brakmor {

struct PoolSettings {
  engine::GameObject* templateObject = nullptr;
  engine::Transform* objectsContainer = nullptr;  // nullptr: the scene root
  std::string name;                               // empty: the template's name
  bool capSize = false;
  int maxSize = 10;  // used when capSize is set
};

}  // namespace Brakmor
