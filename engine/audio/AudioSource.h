#pragma once
// Plays one clip at a time on its object: once, or looping. Volume and pitch
// apply at once, also while playing. With a spatial blend above 0 the sound
// fades with its distance to the listener along the roll-off curve (its
// argument is the distance over maxDistance, 0..1); `spread` of 180 degrees
// and more sends the sound to both ears equally, which is all the game asks.
//
// A source plays only while an AudioSystem exists; it stops when its object
// is deactivated or destroyed.
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/objects/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource();

  AudioClipRef clip;
  bool loop = false;
  bool playOnAwake = true;
  float spatialBlend = 0.0f;  // 0 everywhere alike, 1 fully positional
  float maxDistance = 500.0f;
  float spread = 0.0f;  // degrees
  AnimationCurve rolloffCurve{{{0.0f, 1.0f}, {1.0f, 0.0f}}, Interpolation::Linear};

  float Volume() const { return volume; }
  void SetVolume(float value);
  // The volume after the fall with distance to the listener.
  float HeardVolume() const;
  float Pitch() const { return pitch; }
  void SetPitch(float value);

  // From the start of the clip; a playing source restarts.
  void Play();
  void Stop();
  // Stands still where it is; UnPause goes on from there. A source that is
  // not playing does not pause.
  void Pause();
  void UnPause();
  bool IsPaused() const { return paused; }
  bool IsPlaying() const;
  // Seconds into the clip.
  float PlaybackTime() const;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void ApplyGain();

  std::shared_ptr<AudioVoice> voice;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool paused = false;
};

}  // namespace engine
