#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

void AudioSource::SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }

}  // namespace engine
