/*
 * Checks how sounds are mixed, synthesised and played through audio sources. The mixer tests hand
 * voices straight to a mixer and read the samples it writes, two interleaved floats per frame, so
 * index 2 * i is the first channel of frame i. The system tests go through source components and
 * engine frames instead, with a silent output, SDL's dummy device or no audio system at all. Both
 * use short clips made from plain sample lists, so lengths and levels can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/log/LogCapture.h"
#include "engine/objects/GameObject.h"
#include "support/EngineFixture.h"

namespace {

// Clips are made and mixed at this same rate, so at pitch 1 a frame of output uses one sample and
// lasts one millisecond.
constexpr int RATE = 1000;

engine::AudioClipRef Clip(const std::vector<float>& samples) {
  // Encoding stores 16-bit samples, so a level read back can differ slightly from the one given.
  return std::make_shared<engine::AudioClip>("test", RATE, engine::AudioClip::Encode(samples));
}

std::shared_ptr<engine::AudioVoice> Voice(engine::AudioClipRef clip, float pitch, bool loop) {
  auto voice = std::make_shared<engine::AudioVoice>();
  voice->clip = std::move(clip);
  voice->pitch = pitch;
  voice->loop = loop;
  // Set by hand, as no audio source is there to start the voice.
  voice->playing = true;
  return voice;
}

TEST(AudioMixerTest, PitchChangesHowFastAClipPlaysAndAnEndedVoiceIsDropped) {
  for (float pitch : {0.5f, 1.0f, 2.0f}) {
    engine::AudioMixer mixer;
    auto voice = Voice(Clip(std::vector<float>(100, 0.5f)), pitch, false);
    mixer.Add(voice);
    std::vector<float> out(2 * 400, 0.0f);
    mixer.Mix(out.data(), 400, RATE);
    int sounding = 0;
    for (int i = 0; i < 400; ++i) sounding += out[2 * i] != 0.0f ? 1 : 0;
    // 100 samples last 200, 100 or 50 frames at the three pitches, all well within the 400 mixed.
    // One frame of slack covers rounding at the end.
    EXPECT_NEAR(sounding, 100.0f / pitch, 1.0f) << pitch;
    EXPECT_FALSE(voice->playing);
    EXPECT_EQ(mixer.VoiceCount(), 0);
  }
}

TEST(AudioMixerTest, ALoopReadsAcrossItsSeamWithoutAJump) {
  // Exactly ten periods of a sine: the loop should sound like one long sine.
  std::vector<float> sine(200);
  // 20 samples to a period, so 200 samples end just where the wave begins again.
  for (size_t i = 0; i < sine.size(); ++i) sine[i] = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * i / 20.0f);
  engine::AudioMixer mixer;
  mixer.Add(Voice(Clip(sine), 0.7f, true));  // a pitch that lands between samples
  std::vector<float> out(2 * 1000, 0.0f);
  mixer.Mix(out.data(), 1000, RATE);
  float largestStep = 0.0f;
  // Compares neighbouring frames of one channel. At pitch 0.7 the 1000 frames read 700 samples and
  // so cross the seam three times.
  for (int i = 1; i < 1000; ++i) largestStep = std::max(largestStep, std::fabs(out[2 * i] - out[2 * i - 2]));
  // The steepest step a pure sine of this amplitude can make at this pitch, about 0.11. A click at
  // the seam would be larger; 1% is allowed for rounding.
  const float sineStep = 0.5f * 2.0f * std::numbers::pi_v<float> * 0.7f / 20.0f;
  EXPECT_LE(largestStep, sineStep * 1.01f);
  EXPECT_EQ(mixer.VoiceCount(), 1);
}

TEST(AudioMixerTest, AGainChangeGlidesInsteadOfJumpingAndTheSumIsClamped) {
  engine::AudioMixer mixer;
  auto voice = Voice(Clip(std::vector<float>(1000, 0.8f)), 1.0f, false);
  mixer.Add(voice);
  mixer.Add(Voice(Clip(std::vector<float>(1000, 0.8f)), 1.0f, false));
  std::vector<float> out(2 * 10, 0.0f);
  mixer.Mix(out.data(), 10, RATE);
  EXPECT_EQ(out[0], 1.0f) << "two voices of 0.8 are clamped";
  voice->gain = 0.0f;
  // Cleared so that only the second mix is measured, with one voice fading out and the other still
  // at 0.8.
  std::fill(out.begin(), out.end(), 0.0f);
  mixer.Mix(out.data(), 10, RATE);
  // 5 ms at 1000 Hz is five samples of glide.
  EXPECT_GT(out[2 * 2], 0.8f);
  // By the tenth frame the glide is over and only the unchanged voice is left.
  EXPECT_NEAR(out[2 * 9], 0.8f, 1.0f / engine::AudioClip::FULL_SCALE) << "16-bit samples";
}

TEST(AudioMixerTest, SkippingMovesVoicesOnAsMixingDoes) {
  // A short clip that ends, a loop that wraps, a gain gliding: mixed frame
  // by frame chunks against skipped ones, the voices end up alike.
  struct Case {
    size_t length;
    float pitch;
    bool loop;
    int frames;
  };
  // The first voice is still playing at sample 60. The second needs about 143 frames and ends
  // before 200. The third reads 650 samples of a 90-sample loop, wraps seven times and stops at
  // 20.
  for (const Case& c : {Case{100, 1.0f, false, 60}, Case{100, 0.7f, false, 200}, Case{90, 1.3f, true, 500}}) {
    engine::AudioMixer mixed;
    engine::AudioMixer skipped;
    auto a = Voice(Clip(std::vector<float>(c.length, 0.5f)), c.pitch, c.loop);
    auto b = Voice(Clip(std::vector<float>(c.length, 0.5f)), c.pitch, c.loop);
    a->gain = b->gain = 0.25f;
    mixed.Add(a);
    skipped.Add(b);
    std::vector<float> out(2 * static_cast<size_t>(c.frames), 0.0f);
    mixed.Mix(out.data(), c.frames, RATE);
    skipped.Skip(c.frames, RATE);
    EXPECT_EQ(b->playing, a->playing) << c.length << " " << c.pitch;
    EXPECT_EQ(skipped.VoiceCount(), mixed.VoiceCount());
    // Where the cursor of an ended voice rests doesn't matter, so it is compared only while the
    // voice plays.
    if (a->playing) {
      EXPECT_NEAR(b->cursor, a->cursor, 1e-6) << c.length << " " << c.pitch;
    }
    EXPECT_FLOAT_EQ(b->currentGain, a->currentGain);
  }
}


TEST(AudioMixerTest, AClipMadeWhenFirstHeardIsNeverMadeBySkippingAndMadeOnceByMixing) {
  int made = 0;
  // The length of 100 samples is declared up front, so the clip's duration is known and a loop can
  // wrap without calling this function.
  auto clip = std::make_shared<engine::AudioClip>("music", RATE, 100, [&made] {
    ++made;
    return std::vector<std::int16_t>(80, 16384);  // short of its length: padded with silence
  });
  EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
  engine::AudioMixer mixer;
  auto voice = Voice(clip, 1.0f, true);
  mixer.Add(voice);
  // Two and a half times round the loop, without needing a single sample.
  mixer.Skip(250, RATE);
  EXPECT_EQ(made, 0);
  EXPECT_TRUE(voice->playing);
  std::vector<float> out(2 * 100, 0.0f);
  mixer.Mix(out.data(), 100, RATE);
  // The second pass plays from the samples made by the first.
  mixer.Mix(out.data(), 100, RATE);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(clip->Samples().size(), 100u);
  EXPECT_FLOAT_EQ(clip->At(99), 0.0f);
}
TEST(SynthTest, NotesRiseFromAndFallToSilenceAndLoopedNotesWrapAround) {
  engine::Synth synth(RATE, 1.0f, true);
  // The note runs from 0.9 to 1.2 s in a loop of 1 s, so its last 0.2 s land at the beginning.
  // Samples 0 to 199 hold its tail, 200 to 899 are silent and 900 is its start.
  synth.Add(engine::Note{.start = 0.9f, .duration = 0.3f, .frequency = 50.0f, .amplitude = 0.5f});
  const std::vector<float> s = synth.Take();
  ASSERT_EQ(s.size(), 1000u);
  EXPECT_NE(s[100], 0.0f) << "the note carries on from the start";
  EXPECT_EQ(s[500], 0.0f);
  EXPECT_NEAR(s[900], 0.0f, 1e-6f);
  EXPECT_NEAR(s[199], 0.0f, 0.01f);
}

class AudioSystemTest : public testing_support::EngineTest {};

TEST_F(AudioSystemTest, WithoutADeviceSoundsPlayForTheirLengthSilentlyAfterOneLogLine) {
  engine::LogCapture log;
  engine::AudioSystem system(*engine, engine::AudioSystem::Output::Silent);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("[Audio]: No audio device (running headless); sounds play silently."));
  EXPECT_FALSE(system.HasDevice());

  auto& source = engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  source.clip = Clip(std::vector<float>(500, 0.1f));  // half a second
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  // 27 and 32 frames lie on either side of the clip's half second, so the silent voice is moved on
  // by frame time alone.
  Frames(27);
  EXPECT_TRUE(source.IsPlaying());
  Frames(5);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(log.Lines().size(), 1u);
}

// SDL's dummy driver: a real device whose thread pulls from the mixer.
class DummyDeviceTest : public AudioSystemTest {
 protected:
  void SetUp() override {
    AudioSystemTest::SetUp();
    // Copied into a string before the variable is changed, as the pointer from getenv may not
    // survive setenv. SDL reads the variable when audio is opened, so it is set before a test
    // creates its system.
    if (const char* given = std::getenv("SDL_AUDIODRIVER")) before = given;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    // An unset variable is removed again instead of being left as an empty one, so later tests see
    // the environment as it was.
    if (before) {
      ::setenv("SDL_AUDIODRIVER", before->c_str(), 1);
    } else {
      ::unsetenv("SDL_AUDIODRIVER");
    }
    AudioSystemTest::TearDown();
  }
  std::optional<std::string> before;
};

TEST_F(DummyDeviceTest, AStalledDeviceIsAdvancedByTheFrameClockSoSoundsEndOnTime) {
  engine::LogCapture log;
  engine::AudioSystem system(*engine, engine::AudioSystem::Output::Device);
  ASSERT_TRUE(system.HasDevice()) << (log.Lines().empty() ? "" : log.Lines().front().text);
  // Holding the device's lock keeps its thread from pulling, as a page's
  // suspended sound does; the lock is the main thread's, so the frames still run.
  engine::AudioSystem::Guard stall;
  // Read while the lock is held, so the number can't change before it is compared at the end. The
  // lock is also declared after the system and is therefore released before the system goes away.
  const long long pulled = system.DeviceFrames();
  auto& source = engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  source.clip = Clip(std::vector<float>(100, 0.1f));  // a tenth of a second
  source.Play();
  // Within the stall allowance the device may only be late: nothing moves.
  Frames(12);
  EXPECT_TRUE(source.IsPlaying());
  // Past it the frame clock plays the clip to its end.
  Frames(12);
  EXPECT_FALSE(source.IsPlaying());
  // The device took nothing in the meantime, so it was the frame clock that ended the sound.
  EXPECT_EQ(system.DeviceFrames(), pulled);
}

TEST_F(AudioSystemTest, WithoutAnySystemSourcesStayQuietAndNeverFail) {
  auto& source = engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>();
  source.clip = Clip(std::vector<float>(500, 0.1f));
  source.Play();
  // With nothing to play it, the source doesn't claim to be playing. The calls after this only
  // have to return normally.
  EXPECT_FALSE(source.IsPlaying());
  source.SetVolume(0.5f);
  source.Stop();
}

TEST_F(AudioSystemTest, ADeactivatedSourceStops) {
  engine::AudioSystem system(*engine, engine::AudioSystem::Output::Silent);
  auto& source = engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>();
  source.clip = Clip(std::vector<float>(5000, 0.1f));
  // A loop never ends by itself, and no frame is run before the check, so the stop can only come
  // from the deactivation.
  source.loop = true;
  source.Play();
  source.GetGameObject().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
