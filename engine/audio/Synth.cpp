/*
 * Mixes notes and filtered noise into one float buffer by plain addition. Both Add overloads turn
 * seconds into sample positions, shape each sample with Envelope and pass it to Put, which wraps,
 * stores or drops it. Sums are not limited while mixing and may pass 1, so Normalize belongs after
 * the last Add and before Take moves the samples out.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

// `phase` is never wrapped (the partials of a bell are not whole multiples
// of it), hence double precision.
float Wave(Waveform waveform, double phase, float t) {
  switch (waveform) {
    case Waveform::Sine:
      return static_cast<float>(std::sin(phase));
    case Waveform::Triangle:
      // asin folds the sine into straight ramps between -pi/2 and pi/2; the factor 2/pi stretches
      // them to -1..1.
      return static_cast<float>(2.0 / std::numbers::pi * std::asin(std::sin(phase)));
    case Waveform::Bell:
      return static_cast<float>(std::sin(phase) + 0.35 * std::exp(-t * 9.0) * std::sin(2.76 * phase) +
                                0.18 * std::exp(-t * 16.0) * std::sin(5.4 * phase));
    case Waveform::Soft:
      return static_cast<float>(std::sin(phase) + 0.25 * std::sin(3.0 * phase) + 0.08 * std::sin(5.0 * phase));
  }
  return 0.0f;
}
}  // namespace

Synth::Synth(int sampleRate, float seconds, bool looping)
    : sampleRate(sampleRate), looping(looping),
      samples(FramesFor(sampleRate, seconds), 0.0f) {}

size_t Synth::FramesFor(int sampleRate, float seconds) {
  return static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate));
}

// Twelve steps double the frequency: 81 gives 880 Hz, 57 gives 220 Hz.
float Synth::MidiToFrequency(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

float Synth::Envelope(float t, float duration, float attack, float decay, float release) {
  float level = 1.0f;
  if (attack > 0.0f && t < attack) level = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t / attack);
  if (decay > 0.0f) level *= std::exp(-std::max(0.0f, t - attack) / decay);
  const float untilEnd = duration - t;
  if (release > 0.0f && untilEnd < release) {
    // Multiplying, not assigning, lets the fade start from whatever level an unfinished attack or
    // decay has reached. The clamp holds the level at 0 past the end, where the cosine would rise
    // again.
    level *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::max(0.0f, untilEnd) / release);
  }
  return level;
}

void Synth::Put(long index, float value) {
  const long size = static_cast<long>(samples.size());
  if (size == 0) return;
  // The second modulo brings negative positions into range: with size 10, -3 becomes 7 and 12
  // becomes 2. The empty buffer had to leave earlier, as this divides by size.
  if (looping) index = ((index % size) + size) % size;
  if (index >= 0 && index < size) samples[static_cast<size_t>(index)] += value;
}

void Synth::Add(const Note& note) {
  const long first = std::lround(note.start * static_cast<float>(sampleRate));
  const long count = std::lround(note.duration * static_cast<float>(sampleRate));
  const float dt = 1.0f / static_cast<float>(sampleRate);
  double phase = 0.0;
  for (long i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) * dt;
    float frequency = note.frequency;
    // Going from 440 to 880 Hz, the halfway point is about 622 Hz, not 660. The start frequency is
    // a divisor here, so a gliding note needs it above 0.
    if (note.endFrequency > 0.0f) {
      // An exponential glide sounds even to the ear.
      frequency *= std::pow(note.endFrequency / note.frequency, t / note.duration);
    }
    if (note.vibratoDepth > 0.0f) frequency *= 1.0f + note.vibratoDepth * std::sin(TAU * note.vibratoRate * t);
    const float level = Envelope(t, note.duration, note.attack, note.decay, note.release);
    Put(first + i, note.amplitude * level * Wave(note.waveform, phase, t));
    // Phase is summed step by step because the frequency may change per sample; computing it as
    // frequency times t would make the wave jump during glides and vibrato.
    phase += static_cast<double>(TAU) * frequency * dt;
  }
}

void Synth::Add(const NoiseBurst& burst) {
  const long first = std::lround(burst.start * static_cast<float>(sampleRate));
  const long count = std::lround(burst.duration * static_cast<float>(sampleRate));
  const float dt = 1.0f / static_cast<float>(sampleRate);
  unsigned state = burst.seed * 747796405u + 2891336453u;
  float low = 0.0f;
  for (long i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) * dt;
    state = state * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly and are mapped to -1 up to just below 1.
    const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    float cutoff = burst.cutoff;
    if (burst.endCutoff > 0.0f) cutoff *= std::pow(burst.endCutoff / burst.cutoff, t / burst.duration);
    // The share of the gap to the white sample closed per step: 2000 Hz at 44100 samples a second
    // gives about 0.25. A higher cutoff follows the noise more closely.
    const float k = 1.0f - std::exp(-TAU * cutoff * dt);
    low += (white - low) * k;
    const float level = Envelope(t, burst.duration, burst.attack, burst.decay, burst.release);
    Put(first + i, burst.amplitude * level * low);
  }
}

void Synth::Normalize(float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // A silent or empty buffer stays as it is, which also avoids dividing by zero.
  if (loudest <= 0.0f) return;
  const float scale = peak / loudest;
  for (float& s : samples) s *= scale;
}

}  // namespace engine
