/*
 * Sets up a persistent source in the constructor, then plays clips on it at channel volume times
 * clip volume, remembering the channel and the clip volume for later changes.
 */
#include "core/audio/AudioSourceCase.h"

#include "core/audio/AudioController.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {

AudioSourceCase::AudioSourceCase() {
  engine::GameObject& object = *engine::GameObject::Create(OBJECT_NAME);
  object.DontDestroyOnLoad();
  auto& source = object.AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  AudioController::ApplyDefaultSettings(source);
  audioSource = &source;
}

bool AudioSourceCase::IsPlaying() const {
  const engine::AudioSource* source = Source();
  return source != nullptr && source->IsPlaying();
}

void AudioSourceCase::Play(const engine::AudioClipRef& clip, float volume, AudioType type) {
  audioType = type;
  clipVolume = volume;
  engine::AudioSource* source = Source();
  if (source == nullptr) return;
  source->clip = clip;
  source->SetVolume(AudioController::GetVolume(type) * volume);
  source->Play();
}

void AudioSourceCase::OverrideVolume(AudioType type, float volume) {
  engine::AudioSource* source = Source();
  if (source == nullptr || type != audioType || !source->IsPlaying()) return;
  // Starting from the clip volume keeps the factors apart: a clip at 0.8 goes from 0.4 to 0.8 when
  // its channel rises from 0.5 to 1.
  source->SetVolume(clipVolume * volume);
}

}  // namespace Brakmor
