/*
 * Plays single pulses and registered patterns on the motor. A pattern is converted to a waveform
 * once, at registration, and playing it by id walks the stored segments, sending some at once and
 * handing later ones to the tween driver. Both ways end in Pulse, where a refusal by the motor is
 * logged as an error.
 */
#include "core/haptic/RumbleHapticWrapper.h"

#include <stdexcept>

#include "core/tween/Tween.h"
#include "engine/log/Format.h"

namespace Brakmor {

void RumbleHapticWrapper::Init() {
  registeredPatterns.clear();
  Log("Module is Initialized!");
}

// Scales the amplitude 1..255 to the motor's fraction, so 255 becomes 1. A false result is
// rethrown as an exception to reach Try, which logs errorMessage and then the motor's own text.
void RumbleHapticWrapper::Pulse(int amplitude, long long milliseconds, const std::string& errorMessage) {
  Try(
      [&] {
        std::string error;
        if (!rumble->Play(static_cast<float>(amplitude) / 255.0f, static_cast<unsigned>(milliseconds), error)) {
          throw std::runtime_error(error);
        }
      },
      errorMessage);
}

void RumbleHapticWrapper::Play(float duration, float intensity) {
  Pulse(HapticWaveform::Amplitude(intensity), static_cast<long long>(duration * 1000.0f), "Failed to play haptic!");
}

void RumbleHapticWrapper::Play(const std::string& patternID) {
  const auto found = registeredPatterns.find(patternID);
  // An id that was not registered is ignored without a log line.
  if (found == registeredPatterns.end()) return;
  const std::string errorMessage = engine::Format("Failed to play pattern with ID: {0}!", patternID);
  // Milliseconds from the start of the pattern to the current segment. Pauses send nothing but
  // still move it on: with lengths 250, 250, 250 and a pause in the middle, the first pulse goes
  // out at once and the last after 0.5 s.
  long long at = 0;
  const HapticWaveform& waveform = found->second;
  for (size_t i = 0; i < waveform.lengths.size(); ++i) {
    const int amplitude = waveform.amplitudes[i];
    const long long length = waveform.lengths[i];
    if (amplitude > 0) {
      if (at == 0) {
        Pulse(amplitude, length, errorMessage);
      } else {
        // The segment's values and the message are copied into the callback, because the loop's
        // locals are gone when it runs.
        Tween::DelayedCall(static_cast<float>(at) / 1000.0f,
                           [this, amplitude, length, errorMessage] { Pulse(amplitude, length, errorMessage); }, true);
      }
    }
    at += length;
  }
}

void RumbleHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
  // The first registration of an id wins; a later one with the same id changes nothing and logs
  // nothing.
  if (registeredPatterns.contains(pattern.ID)) return;
  registeredPatterns.emplace(pattern.ID, HapticWaveform::FromPattern(pattern));
  Log(engine::Format("Pattern with ID: {0} is registered!", pattern.ID));
}

}  // namespace Brakmor
