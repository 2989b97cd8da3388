// The shape of every sound the game makes: loud enough, never clipping,
// centred, starting and ending in silence (no click), and music loops whose
// seam is as smooth as any step inside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/audio/GameSounds.h"

namespace {

using Brakmor::GameSounds;

float Peak(const std::vector<float>& s) {
  float peak = 0.0f;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

// No bounds check here: first + count must not pass s.size(). The tail call passes s.size() - 32,
// which would wrap around for fewer than 32 samples.
float EdgePeak(const std::vector<float>& s, size_t first, size_t count) {
  float peak = 0.0f;
  for (size_t i = first; i < first + count; ++i) peak = std::max(peak, std::fabs(s[i]));
  return peak;
}

std::vector<float> Samples(const engine::AudioClip& clip) {
  std::vector<float> s(clip.Samples().size());
  for (size_t i = 0; i < s.size(); ++i) s[i] = clip.At(i);
  return s;
}

// A failed ASSERT in here returns from this helper, not from the calling test, which then goes on
// to its own checks.
void ExpectWellShaped(const engine::AudioClip& clip) {
  SCOPED_TRACE(clip.name);
  const std::vector<float> s = Samples(clip);
  ASSERT_GT(s.size(), 1000u);
  EXPECT_EQ(clip.sampleRate, 44100);
  EXPECT_LE(Peak(s), 0.8f) << "headroom for several sounds at once";
  EXPECT_GE(Peak(s), 0.3f);
  // Summing from 0.0 keeps the running total in double; 0.0f would round it to float at each
  // sample. A mean near zero shows a wave without a constant offset.
  const double mean = std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size());
  EXPECT_LT(std::fabs(mean), 0.01);
}

TEST(GameSoundsTest, EverySoundIsAudibleUnclippedAndStartsAndEndsInSilence) {
  const auto clips = GameSounds::Clips().All();
  ASSERT_EQ(clips.size(), 16u);
  for (const engine::AudioClipRef& clip : clips) {
    ASSERT_NE(clip, nullptr);
    ExpectWellShaped(*clip);
    SCOPED_TRACE(clip->name);
    const std::vector<float> s = Samples(*clip);
    EXPECT_LT(std::fabs(s.front()), 0.002f);
    EXPECT_LT(std::fabs(s.back()), 0.002f);
    // The first and last 0.7 ms rise from and fall to silence.
    EXPECT_LT(EdgePeak(s, 0, 32), 0.1f);
    // The tail is held to a fifth of the opening's limit over the same 32 samples, 0.73 ms at
    // 44100 Hz.
    EXPECT_LT(EdgePeak(s, s.size() - 32, 32), 0.02f);
    EXPECT_LT(clip->Length(), 1.5f) << "effects stay short";
  }
}

TEST(GameSoundsTest, TheMusicLoopsAreSeamless) {
  for (const engine::AudioClipRef& music : {GameSounds::MenuMusic(), GameSounds::LevelMusic()}) {
    ExpectWellShaped(*music);
    SCOPED_TRACE(music->name);
    const std::vector<float> s = Samples(*music);
    EXPECT_GT(music->Length(), 10.0f);
    std::vector<float> steps(s.size() - 1);
    for (size_t i = 1; i < s.size(); ++i) steps[i - 1] = std::fabs(s[i] - s[i - 1]);
    // Puts the 99.9th percentile at its sorted place without sorting the rest. Ten seconds at
    // 44100 Hz give 440999 steps; the index is 440558, which leaves 440 steps at or above it.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    const float usual = steps[steps.size() * 999 / 1000];
    // Looping plays the first sample straight after the last, so this difference is the step heard
    // at the seam.
    EXPECT_LE(std::fabs(s.front() - s.back()), usual) << "the seam jumps further than 99.9% of the steps";
  }
}

TEST(GameSoundsTest, SoundsAreMadeOnceAndShared) {
  // Comparing raw pointers tests identity: a second clip with equal samples would fail.
  EXPECT_EQ(GameSounds::Clips().buttonSound.get(), GameSounds::Clips().buttonSound.get());
  EXPECT_EQ(GameSounds::MenuMusic().get(), GameSounds::MenuMusic().get());
  EXPECT_NE(GameSounds::MenuMusic().get(), GameSounds::LevelMusic().get());
}

}  // namespace
