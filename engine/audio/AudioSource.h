#pragma once
// A sound source on a scene object. So far it carries its volume, which
// animations ramp (fades of music and effects); playing through the mixer
// joins when sound does.
#include "engine/objects/Component.h"

namespace engine {

class AudioSource : public Cloneable<AudioSource> {
 public:
  // 0 (silent) .. 1 (full); values outside are clamped.
  float Volume() const { return volume; }
  void SetVolume(float value);

 private:
  float volume = 1.0f;
};

}  // namespace engine
