/*
 * Switches between looping tracks, with shared weak references to the one that is active and the
 * one to fall back on. Init has to run first: until it has found an audio source, Activate, Fade
 * and SetVolume return without effect. Activate silences the outgoing track and starts the new
 * one, whose fade tween then drives SetVolume step by step. The holds belong to no single
 * component, so a pause outlasts a change of track.
 */
#include "core/audio/MusicSource.h"

#include "core/audio/AudioController.h"
#include "core/tween/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {
namespace {
engine::Weak<MusicSource> defaultMusicSource;
engine::Weak<MusicSource> activeMusicSource;
std::uint8_t holds = 0;  // a bit per MusicHold
}  // namespace

void MusicSource::Init() {
  audioSource = GetComponent<engine::AudioSource>();
  if (audioSource == nullptr) return;
  audioSource->loop = true;
  audioSource->playOnAwake = false;
  // Read before the next line overwrites it: a source built at 0.5 under a channel at 0.8 starts
  // at 0.4.
  volumeMultiplier = audioSource->Volume();
  audioSource->SetVolume(AudioController::GetVolume(AudioType::Music) * volumeMultiplier);
  // Token 0 means not subscribed, so a repeated Init adds no second handler.
  if (volumeSubscription == 0) {
    volumeSubscription =
        AudioController::VolumeChanged().Add([this](AudioType type, float volume) { OnVolumeChanged(type, volume); });
  }
}

void MusicSource::Activate() {
  if (activeMusicSource.Get() == this || audioSource == nullptr) return;
  if (MusicSource* previous = activeMusicSource.Get()) {
    // The old fade has to end first, or its next step would raise the volume again after the zero
    // below.
    if (previous->fadeTweenCase && previous->fadeTweenCase->IsActive()) previous->fadeTweenCase->Kill();
    if (previous->audioSource != nullptr) {
      previous->audioSource->SetVolume(0.0f);
      previous->audioSource->Stop();
    }
  }
  audioSource->Play();
  // Started and then paused, so that the UnPause in SetHeld has a track to resume.
  if (holds != 0) audioSource->Pause();
  Fade(1.0f, DEFAULT_FADE_DURATION, 0.0f);
  activeMusicSource = this;
}

void MusicSource::Fade(float value, float duration, float delay, SimpleCallback onComplete) {
  if (audioSource == nullptr) return;
  if (fadeTweenCase && fadeTweenCase->IsActive()) fadeTweenCase->Kill();
  // The tween can outlive the component, so its steps go through a weak reference.
  engine::Weak<MusicSource> self = this;
  fadeTweenCase = Tween::DoFloat(
      audioSource->Volume(), value, duration,
      [self](float level) {
        if (MusicSource* music = self.Get()) music->SetVolume(level);
      },
      delay);
  if (fadeTweenCase) {
    fadeTweenCase->OnComplete([onComplete]() mutable { onComplete.Invoke(); });
  }
}

void MusicSource::SetVolume(float volume) {
  if (audioSource == nullptr) return;
  audioSource->SetVolume(AudioController::GetVolume(AudioType::Music) * volume * volumeMultiplier);
}

void MusicSource::OnVolumeChanged(AudioType type, float volume) {
  if (type != AudioType::Music || audioSource == nullptr) return;
  audioSource->SetVolume(volume);
}

void MusicSource::SetAsDefault() { defaultMusicSource = this; }
bool MusicSource::IsActive() const { return activeMusicSource.Get() == this; }
MusicSource* MusicSource::ActiveMusicSource() { return activeMusicSource.Get(); }

void MusicSource::ActivateDefault() {
  MusicSource* fallback = defaultMusicSource.Get();
  if (fallback != nullptr && !fallback->IsActive()) fallback->Activate();
}

void MusicSource::SetHeld(MusicHold holder, bool held) {
  const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(holder));
  const bool wasHeld = holds != 0;
  holds = held ? (holds | bit) : (holds & ~bit);
  // Only the first hold and the last release reach the source. With both holders holds is 3; when
  // the ad lets go it is 2, and the music stays paused.
  if ((holds != 0) == wasHeld) return;
  MusicSource* active = activeMusicSource.Get();
  if (active == nullptr || active->audioSource == nullptr) return;
  if (holds != 0) {
    active->audioSource->Pause();
  } else {
    active->audioSource->UnPause();
  }
}

float MusicSource::CurrentVolume() const {
  return audioSource != nullptr && audioSource->IsPlaying() ? audioSource->Volume() : 0.0f;
}

void MusicSource::Unload() {
  // The handler captures this, so it must not outlive the component.
  if (volumeSubscription != 0) AudioController::VolumeChanged().Remove(volumeSubscription);
  volumeSubscription = 0;
}

void MusicSource::OnDestroy() { Unload(); }

}  // namespace Brakmor
