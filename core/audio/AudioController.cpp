#include "core/audio/AudioController.h"

namespace Brakmor {
namespace {
const Brakmor::AudioClips clips;
const std::string none;
int playedCount = 0;
const std::string* lastPlayed = &none;  // points into `clips` or at a caller's long-lived name
}  // namespace

const Brakmor::AudioClips& AudioController::AudioClips() { return clips; }

void AudioController::PlaySound(const std::string& clip, float, float, float) {
  ++playedCount;
  lastPlayed = &clip;
}

int AudioController::PlayedCount() { return playedCount; }
const std::string& AudioController::LastPlayed() { return *lastPlayed; }
void AudioController::ResetPlayed() {
  playedCount = 0;
  lastPlayed = &none;
}

}  // namespace Brakmor
