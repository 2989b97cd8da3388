#pragma once
// What a coin-fly effect is registered with: its name (the effect is looked
// up by the hash of it), the radius icons scatter to, and either an element
// template or a picture to make plain 100 x 100 icons of.
#include <memory>
#include <string>

#include "engine/image/Picture.h"
#include "engine/objects/ObjectId.h"

namespace engine {
class GameObject;
}

namespace Brakmor {

struct FloatingCloudSettings {
  static constexpr float DEFAULT_RADIUS = 200.0f;  // canvas units

  std::string name;
  float cloudRadius = DEFAULT_RADIUS;
  engine::Weak<engine::GameObject> elementTemplate;
  std::shared_ptr<const engine::Picture> sprite;
  std::string appearAudioClip;
  std::string collectAudioClip;

  FloatingCloudSettings& SetAudio(std::string appear, std::string collect) {
    appearAudioClip = std::move(appear);
    collectAudioClip = std::move(collect);
    return *this;
  }
  FloatingCloudSettings& SetRadius(float radius) {
    cloudRadius = radius;
    return *this;
  }
};

}  // namespace Brakmor
