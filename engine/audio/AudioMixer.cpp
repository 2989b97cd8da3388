/*
 * Moves every playing voice forward, either resampling it into a stereo buffer or by arithmetic
 * alone. Both paths work on the same cursor and currentGain, and both drop voices whose playing
 * flag is down, whether the clip ended or another caller cleared it. Nothing here locks, so
 * callers must keep other threads away from the voices.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixer::Add(std::shared_ptr<AudioVoice> voice) {
  if (std::find(voices.begin(), voices.end(), voice) == voices.end()) voices.push_back(std::move(voice));
}

void AudioMixer::Mix(float* out, int frames, int outputRate) {
  // Largest gain change per output frame: at 44100 Hz it is 1 / 220.5, so a swing from 0 to 1
  // takes about 221 frames.
  const float glideStep = 1.0f / (GAIN_GLIDE_SECONDS * static_cast<float>(outputRate));
  for (const std::shared_ptr<AudioVoice>& voice : voices) {
    if (!voice->playing || !voice->clip || voice->clip->Frames() == 0) {
      voice->playing = false;
      continue;
    }
    const AudioClip& clip = *voice->clip;
    clip.Samples();
    const size_t count = clip.Frames();
    const double length = static_cast<double>(count);
    // Clip samples per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz output moves by 0.5.
    const double step = static_cast<double>(voice->pitch) * voice->clip->sampleRate / outputRate;
    for (int i = 0; i < frames; ++i) {
      const auto index = static_cast<size_t>(voice->cursor);
      const float frac = static_cast<float>(voice->cursor - static_cast<double>(index));
      size_t next = index + 1;
      // Past the last sample a one-shot voice blends that sample with itself, which avoids reading
      // beyond the clip.
      if (next >= count) next = voice->loop ? 0 : index;
      const float here = clip.At(index);
      const float sample = here + (clip.At(next) - here) * frac;
      const float diff = voice->gain - voice->currentGain;
      voice->currentGain += std::clamp(diff, -glideStep, glideStep);
      const float value = sample * voice->currentGain;
      out[2 * i] += value;
      out[2 * i + 1] += value;
      voice->cursor += step;
      if (voice->cursor >= length) {
        if (!voice->loop) {
          voice->playing = false;
          break;
        }
        // The remainder keeps the fraction and copes with steps longer than the clip: length 100
        // and cursor 250.5 give 50.5.
        voice->cursor = std::fmod(voice->cursor, length);
      }
    }
  }
  std::erase_if(voices, [](const std::shared_ptr<AudioVoice>& v) { return !v->playing; });
  // Clamped only after all voices are summed, so opposite peaks can cancel first.
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Skip(int frames, int outputRate) {
  if (frames <= 0) return;
  const float glideStep = 1.0f / (GAIN_GLIDE_SECONDS * static_cast<float>(outputRate));
  for (const std::shared_ptr<AudioVoice>& voice : voices) {
    if (!voice->playing || !voice->clip || voice->clip->Frames() == 0) {
      voice->playing = false;
      continue;
    }
    const double length = static_cast<double>(voice->clip->Frames());
    const double step = static_cast<double>(voice->pitch) * voice->clip->sampleRate / outputRate;
    // The whole block's glide in one go: 441 frames at 44100 Hz allow a change of 2.0, and the
    // clamp stops it at the target.
    const float glide = glideStep * static_cast<float>(frames);
    voice->currentGain += std::clamp(voice->gain - voice->currentGain, -glide, glide);
    voice->cursor += step * frames;
    if (voice->cursor < length) continue;
    if (voice->loop) {
      voice->cursor = std::fmod(voice->cursor, length);
    } else {
      voice->playing = false;
    }
  }
  std::erase_if(voices, [](const std::shared_ptr<AudioVoice>& v) { return !v->playing; });
}

}  // namespace engine
