#pragma once
// One-shot sounds and the channel volumes. Sounds play on a small pool of
// persistent sources that grows by one whenever every source is busy and
// never shrinks. Each channel (music, sound) has a volume, 0..1, saved in
// the "audio" record; a change reaches the sounds already playing, asks for
// a save and is announced through VolumeChanged.
//
// Before Init (or after an Init without clips) sound requests are quietly
// dropped and every volume reads 1.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/audio/AudioClips.h"
#include "core/audio/AudioSourceCase.h"
#include "core/audio/AudioType.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/events/Event.h"

namespace engine {
class AudioSource;
}

namespace Brakmor {

using VolumeChangedEvent = engine::Event<AudioType, float>;

class AudioController {
 public:
  static constexpr float DEFAULT_MAX_DISTANCE = 30.0f;
  static constexpr float DEFAULT_SPREAD = 180.0f;
  static constexpr const char* LISTENER_NAME = "[AUDIO LISTENER]";

  // Logs and stays uninitialised without clips.
  static void Init(const Brakmor::AudioClips* audioClips, int audioSourcesPoolSize);
  static void OverrideDefault3DAudioSettings(float maxDistance, float spread, const engine::AnimationCurve& rolloffCurve);
  // Back to the state before Init (tests; each builds a fresh engine).
  static void Reset();
  static bool IsInitialized();

  // The clips record; empty clips before Init.
  static const Brakmor::AudioClips& AudioClips();

  // volumePercentage 0..1; minDelay has no effect.
  static void PlaySound(const engine::AudioClipRef& clip, float volumePercentage = 1.0f, float pitch = 1.0f,
                        float minDelay = 0.0f);
  static void PlaySound(const engine::AudioClipRef& clip, glm::vec3 position, float volumePercentage = 1.0f,
                        float pitch = 1.0f, float minDelay = 0.0f);
  // The first free pooled source; a new one when all are busy. nullptr before Init.
  static AudioSourceCase* GetAudioSource();
  static int PoolSize();

  static float GetVolume(AudioType type);
  static void SetVolume(AudioType type, float volume);
  // Exactly at full volume.
  static bool IsAudioTypeActive(AudioType type);
  static void ApplyDefaultSettings(engine::AudioSource& source);

  static VolumeChangedEvent& VolumeChanged();

  // The clip names of every sound started since Init, in order.
  static const std::vector<std::string>& StartedSounds();
};

}  // namespace Brakmor
