#pragma once
// Builds sounds from code: notes and noise bursts added into a sample
// buffer. Every note rises from silence (attack), dies away exponentially
// (decay, seconds for the level to fall to about a third) and always ends
// on a smooth fade to silence (release), so nothing a note adds can click.
// Into a looping buffer, a note that runs past the end carries on from the
// start, so the loop plays on without a seam.
#include <cstddef>
#include <vector>

namespace engine {

enum class Waveform {
  Sine,
  Triangle,
  Bell,  // sine with soft inharmonic partials, fading faster than the fundamental
  Soft,  // the first odd harmonics of a square, gently rolled off
};

struct Note {
  float start = 0.0f;     // seconds into the buffer
  float duration = 0.2f;  // seconds, release included
  float frequency = 440.0f;
  float endFrequency = 0.0f;  // glides to it over the note when > 0
  float amplitude = 0.3f;
  Waveform waveform = Waveform::Sine;
  float attack = 0.005f;
  float decay = 0.0f;  // 0: held until the release
  float release = 0.03f;
  float vibratoDepth = 0.0f;  // fraction of the frequency
  float vibratoRate = 5.0f;   // Hz
};

struct NoiseBurst {
  float start = 0.0f;
  float duration = 0.1f;
  float amplitude = 0.2f;
  float cutoff = 2000.0f;     // one-pole low-pass, Hz
  float endCutoff = 0.0f;     // sweeps to it when > 0
  float attack = 0.002f;
  float decay = 0.05f;
  float release = 0.02f;
  unsigned seed = 1;
};

class Synth {
 public:
  Synth(int sampleRate, float seconds, bool looping);

  void Add(const Note& note);
  void Add(const NoiseBurst& burst);
  // Scales so that the loudest sample is `peak`.
  void Normalize(float peak);
  int SampleRate() const { return sampleRate; }
  std::vector<float> Take() { return std::move(samples); }

  // Equal temperament, A4 = 440 Hz at MIDI note 69.
  // How many samples a synth of that length holds.
  static size_t FramesFor(int sampleRate, float seconds);
  static float MidiToFrequency(float midi);

 private:
  // The note's level at `t` seconds into it.
  static float Envelope(float t, float duration, float attack, float decay, float release);
  void Put(long index, float value);

  int sampleRate;
  bool looping;
  std::vector<float> samples;
};

}  // namespace engine
