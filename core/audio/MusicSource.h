#pragma once
// The looping background track of a scene, on an object that also carries
// the audio source holding the track. At most one music source is active at
// a time: activating one stops the previous one at once and fades the new
// one in. The source's own volume, as built, is kept as a multiplier under
// the music channel's volume.
#include <cstdint>

#include "core/common/SimpleCallback.h"
#include "core/tween/TweenCase.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"

namespace engine {
class AudioSource;
}

namespace Brakmor {

enum class AudioType;

// What may hold the music: a full-screen ad, the game out of focus (a
// phone's app switcher, a hidden browser page). Each holds and lets go on
// its own; the music goes on once none holds it.
enum class MusicHold : std::uint8_t { FullScreenAd, FocusLost };

class MusicSource final : public engine::Component {
 public:
  static constexpr float DEFAULT_FADE_DURATION = 0.3f;  // seconds

  void Init();
  void Activate();
  // Tweens the fade level (0..1, under the channel volume and the
  // multiplier) from the source's current volume to `value`.
  void Fade(float value, float duration, float delay, SimpleCallback onComplete = {});
  void SetVolume(float volume);
  void SetAsDefault();
  bool IsActive() const;
  void Unload();

  static void ActivateDefault();
  // While held the music stands still where it is, also a track activated
  // meanwhile, and goes on from there once every holder has let go.
  static void SetHeld(MusicHold holder, bool held);
  static MusicSource* ActiveMusicSource();
  // The playing source's volume now (0 when none is playing).
  float CurrentVolume() const;

 protected:
  void OnDestroy() override;

 private:
  void OnVolumeChanged(AudioType type, float volume);

  engine::AudioSource* audioSource = nullptr;
  TweenCaseRef fadeTweenCase;
  float volumeMultiplier = 1.0f;
  engine::EventToken volumeSubscription = 0;
};

}  // namespace Brakmor
