#pragma once
// One pooled one-shot source: a persistent scene object with an audio
// source, and the channel and clip volume of what it plays, so that a
// channel's volume change reaches the sounds already playing.
#include "core/audio/AudioType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/ObjectId.h"

namespace Brakmor {

class AudioSourceCase {
 public:
  static constexpr const char* OBJECT_NAME = "[AUDIO SOURCE OBJECT]";

  AudioSourceCase();

  // nullptr once the engine that held the object is gone.
  engine::AudioSource* Source() const { return audioSource.Get(); }
  bool IsPlaying() const;
  AudioType Type() const { return audioType; }
  float ClipVolume() const { return clipVolume; }

  // Plays `clip` at the channel's volume times `clipVolume`.
  void Play(const engine::AudioClipRef& clip, float clipVolume, AudioType type);
  // A source playing a clip of `type` takes `volume` × its clip volume.
  void OverrideVolume(AudioType type, float volume);

 private:
  engine::Weak<engine::AudioSource> audioSource;
  AudioType audioType = AudioType::Sound;
  float clipVolume = 1.0f;
};

}  // namespace Brakmor
