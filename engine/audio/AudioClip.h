#pragma once
// A sound held in memory: mono 16-bit samples (full scale 32767 stands for
// 1.0) at one sample rate, as sound files keep them, half the room of float
// samples. Clips are made once and shared read-only by every source that
// plays them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  static constexpr float FULL_SCALE = 32767.0f;

  std::string name;
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;

  // Rounds samples in -1..1 (beyond it clipped) to 16 bits.
  static std::vector<std::int16_t> Encode(const std::vector<float>& values) {
    std::vector<std::int16_t> out(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
      out[i] = static_cast<std::int16_t>(std::lround(std::clamp(values[i], -1.0f, 1.0f) * FULL_SCALE));
    }
    return out;
  }
  // Sample `i` in -1..1.
  float At(size_t i) const { return static_cast<float>(samples[i]) * (1.0f / FULL_SCALE); }
  float Length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
