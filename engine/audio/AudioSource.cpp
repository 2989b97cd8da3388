/*
 * Plays one clip at a time through a voice that it shares with the mixer. Settings live in the
 * source and are copied into the voice under the AudioSystem guard.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/objects/GameObject.h"

namespace engine {

// The same voice serves every play, so Play during a sound restarts it instead of layering a
// second one.
AudioSource::AudioSource() : voice(std::make_shared<AudioVoice>()) {}

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.0f, 1.0f);
  ApplyGain();
}

void AudioSource::SetPitch(float value) {
  pitch = std::max(value, 0.0f);
  AudioSystem::Guard guard;
  voice->pitch = pitch;
}

float AudioSource::HeardVolume() const {
  if (spatialBlend <= 0.0f) return volume;
  const AudioListener* listener = AudioListener::Active();
  const glm::vec3 ear = listener ? listener->GetTransform().Position() : glm::vec3(0.0f);
  const float distance = glm::length(GetTransform().Position() - ear);
  const float along = maxDistance > 0.0f ? std::clamp(distance / maxDistance, 0.0f, 1.0f) : 1.0f;
  const float attenuation = std::clamp(rolloffCurve.Evaluate(along), 0.0f, 1.0f);
  // The blend moves between plain volume and full attenuation: volume 0.8, blend 0.5 and
  // attenuation 0.4 give 0.8 * (1 - 0.6 * 0.5) = 0.56.
  return volume * (1.0f + (attenuation - 1.0f) * std::min(spatialBlend, 1.0f));
}

void AudioSource::ApplyGain() {
  // Worked out before taking the guard, which keeps the lock short.
  const float gain = HeardVolume();
  AudioSystem::Guard guard;
  voice->gain = gain;
}

void AudioSource::Play() {
  AudioSystem* system = AudioSystem::Current();
  paused = false;
  if (system == nullptr || !clip || clip->Frames() == 0) return;
  const float gain = HeardVolume();
  AudioSystem::Guard guard;
  voice->clip = clip;
  voice->cursor = 0.0;
  voice->pitch = pitch;
  voice->gain = gain;
  // Starting at the target skips the glide, so the sound's attack is not faded.
  voice->currentGain = gain;
  voice->loop = loop;
  voice->playing = true;
  system->Start(voice);
}

void AudioSource::Stop() {
  paused = false;
  AudioSystem::Guard guard;
  voice->playing = false;
}

void AudioSource::Pause() {
  AudioSystem::Guard guard;
  // Leaves paused unset for a finished sound, so UnPause cannot revive it.
  if (!voice->playing) return;
  // The mixer lets go of a voice that stops; the cursor stays where it was.
  voice->playing = false;
  paused = true;
}

void AudioSource::UnPause() {
  if (!paused) return;
  paused = false;
  AudioSystem* system = AudioSystem::Current();
  if (system == nullptr) return;
  AudioSystem::Guard guard;
  voice->playing = true;
  system->Start(voice);
}

bool AudioSource::IsPlaying() const {
  AudioSystem::Guard guard;
  return voice->playing;
}

float AudioSource::PlaybackTime() const {
  AudioSystem::Guard guard;
  // Clip seconds, not elapsed time: at pitch 2 they pass twice as fast.
  return voice->clip ? static_cast<float>(voice->cursor / voice->clip->sampleRate) : 0.0f;
}

void AudioSource::Start() {
  if (playOnAwake) Play();
}

// Stop also clears paused, so UnPause after re-enabling does nothing.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
