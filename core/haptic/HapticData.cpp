/*
 * Converts a pattern's timed events into motor segments, then those into a vibrate-and-pause list;
 * the second step relies on both vectors having equal size.
 */
#include "core/haptic/HapticData.h"

#include <algorithm>

namespace Brakmor {

// 0 gives 1, 0.5 gives 128 and 1 gives 255, so 0 stays free to mean a pause.
int HapticWaveform::Amplitude(float intensity) { return static_cast<int>(std::clamp(intensity, 0.0f, 1.0f) * 254.0f + 1.0f); }

HapticWaveform HapticWaveform::FromPattern(const HapticPattern& pattern) {
  HapticWaveform out;
  float cursor = 0.0f;
  for (const HapticEvent& event : pattern.Pattern) {
    // An event lasting 0.25 s from 0, then one at 0.5 s, puts a 250 ms pause between them.
    if (event.StartTime > cursor) {
      out.lengths.push_back(static_cast<long long>((event.StartTime - cursor) * 1000.0f));
      out.amplitudes.push_back(0);
    }
    out.lengths.push_back(static_cast<long long>(event.Duration * 1000.0f));
    out.amplitudes.push_back(Amplitude(event.Intensity));
    cursor = event.StartTime + event.Duration;
  }
  return out;
}

std::vector<unsigned> HapticWaveform::Alternating() const {
  // Even places vibrate, odd ones pause.
  std::vector<unsigned> out;
  for (size_t i = 0; i < lengths.size(); ++i) {
    const bool vibrates = amplitudes[i] > 0;
    const unsigned length = static_cast<unsigned>(lengths[i] > 0 ? lengths[i] : 0);
    // The leading 0 keeps the parity right: a 100 ms pause, then 50 ms of vibration, becomes 0,
    // 100, 50.
    if (out.empty() && !vibrates) out.push_back(0);
    const bool lastVibrates = out.size() % 2 == 1;
    if (!out.empty() && vibrates == lastVibrates) {
      out.back() += length;
    } else {
      out.push_back(length);
    }
  }
  return out;
}

}  // namespace Brakmor
