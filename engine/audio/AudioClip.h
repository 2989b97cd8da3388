#pragma once
// A sound held in memory: mono 16-bit samples (full scale 32767 stands for
// 1.0) at one sample rate, as sound files keep them, half the room of float
// samples. Clips are made once and shared read-only by every source that
// plays them.
//
// A clip can also be made when it is first heard: its length is known at
// once, its samples are made by the first Samples() call. A run without
// sound output never pays for them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr float FULL_SCALE = 32767.0f;
  using Maker = std::function<std::vector<std::int16_t>()>;

  std::string name;
  int sampleRate = 44100;

  AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
      : name(std::move(name)), sampleRate(sampleRate), frames(samples.size()), samples(std::move(samples)) {
    std::call_once(made, [] {});
  }
  // A clip of `frames` samples that `make` gives when they are first needed.
  AudioClip(std::string name, int sampleRate, size_t frames, Maker make)
      : name(std::move(name)), sampleRate(sampleRate), frames(frames), make(std::move(make)) {}
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // Rounds samples in -1..1 (beyond it clipped) to 16 bits.
  static std::vector<std::int16_t> Encode(const std::vector<float>& values) {
    std::vector<std::int16_t> out(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
      out[i] = static_cast<std::int16_t>(std::lround(std::clamp(values[i], -1.0f, 1.0f) * FULL_SCALE));
    }
    return out;
  }

  size_t Frames() const { return frames; }
  float Length() const { return sampleRate > 0 ? static_cast<float>(frames) / sampleRate : 0.0f; }
  // The samples, made by the first call from whichever thread (the others wait).
  const std::vector<std::int16_t>& Samples() const {
    std::call_once(made, [this] {
      if (make) samples = make();
      samples.resize(frames);
      make = nullptr;
    });
    return samples;
  }
  // Sample `i` in -1..1, once Samples() has been called.
  float At(size_t i) const { return static_cast<float>(samples[i]) * (1.0f / FULL_SCALE); }

 private:
  size_t frames = 0;
  mutable Maker make;
  mutable std::vector<std::int16_t> samples;
  mutable std::once_flag made;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
