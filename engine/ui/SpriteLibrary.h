#pragma once
// Named pictures that rich text shows inline with <sprite name=…>. The game
// registers its icons (the coin, the heart of lives) at start-up.
#include <memory>
#include <string>

#include "engine/image/Picture.h"

namespace engine {

class SpriteLibrary {
 public:
  static void Register(const std::string& name, std::shared_ptr<const Picture> picture);
  // nullptr for unknown names (logged once per name).
  static const Picture* Find(const std::string& name);
  static void Clear();
};

}  // namespace engine
