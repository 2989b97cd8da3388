#pragma once
// What a vibration is: a single pulse of some length and strength, or a
// pattern of timed events registered under an id.
#include <string>
#include <vector>

namespace Brakmor {

struct HapticData {
  float Duration = 0.05f;  // seconds
  float Intensity = 0.0f;  // 0..1
};

struct HapticEvent {
  float Intensity = 0.0f;
  float Sharpness = 0.0f;
  float StartTime = 0.0f;  // seconds from the start of the pattern
  float Duration = 0.0f;   // seconds
};

struct HapticPattern {
  std::string ID;
  std::vector<HapticEvent> Pattern;  // in time order
};

// A pattern as motor segments: lengths in milliseconds, each with an
// amplitude (0 a pause, 1..255 a vibration).
struct HapticWaveform {
  std::vector<long long> lengths;
  std::vector<int> amplitudes;

  // An intensity 0..1 as a motor amplitude: even the weakest pulse moves it.
  static int Amplitude(float intensity);
  // Pauses fill the gaps between events; an event that starts before the
  // previous one ended follows it directly. Sharpness is not used.
  static HapticWaveform FromPattern(const HapticPattern& pattern);
  // As a browser vibrates: lengths vibrating and pausing in turn, starting
  // with a vibration (of 0 ms when the waveform starts with a pause);
  // neighbouring segments of the same kind join, strengths are dropped.
  std::vector<unsigned> Alternating() const;
};

}  // namespace Brakmor
