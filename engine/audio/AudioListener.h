#pragma once
// Where the scene is heard from: positional sources are attenuated by their
// distance to the active listener (the world origin when there is none).
#include "engine/objects/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  static AudioListener* Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
