#pragma once
// Mixes the playing voices into interleaved stereo. A voice plays one clip
// from its cursor at its pitch (linear resampling) and gain; a looping voice
// wraps its cursor, reading across the seam so the loop has no gap. A gain
// change glides over a few milliseconds instead of jumping, so turning a
// channel off or on mid-sound does not click.
//
// Whoever owns the mixer guards it: the audio device's thread mixes while
// the main thread changes voices under the device's lock.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioVoice {
  AudioClipRef clip;
  double cursor = 0.0;  // in clip samples
  float pitch = 1.0f;
  float gain = 1.0f;         // target
  float currentGain = 1.0f;  // gliding towards gain
  bool loop = false;
  bool playing = false;
};

class AudioMixer {
 public:
  static constexpr float GAIN_GLIDE_SECONDS = 0.005f;

  // Starts mixing `voice` (kept until it stops playing); adding a voice
  // already mixed does nothing.
  void Add(std::shared_ptr<AudioVoice> voice);
  // Adds `frames` stereo frames at `outputRate` into `out` (which the caller
  // cleared), advances every voice and drops the ones that ended. Samples
  // are clamped to -1..1.
  void Mix(float* out, int frames, int outputRate);
  // Moves every voice on by `frames` as Mix would, without making samples
  // (nothing listens): cursors, gain glides, loops and ends come out the same.
  void Skip(int frames, int outputRate);
  int VoiceCount() const { return static_cast<int>(voices.size()); }

 private:
  std::vector<std::shared_ptr<AudioVoice>> voices;
};

}  // namespace engine
