#pragma once
// One-shot sounds. For now nothing is heard: each request is counted and the
// last clip remembered, so callers can be checked; the mixing service
// replaces the body of PlaySound, not its callers.
#include <string>

#include "core/audio/AudioClips.h"

namespace Brakmor {

class AudioController {
 public:
  static const Brakmor::AudioClips& AudioClips();
  // volumePercentage 0..1; minDelay has no effect.
  static void PlaySound(const std::string& clip, float volumePercentage = 1.0f, float pitch = 1.0f,
                        float minDelay = 0.0f);
  static int PlayedCount();
  // Empty before the first sound.
  static const std::string& LastPlayed();
  static void ResetPlayed();
};

}  // namespace Brakmor
