/*
 * Checks vibration requests from the static Haptic front down to the wrapper that would drive a
 * motor. Most tests put a wrapper in place first and then call Init, which initialises it and
 * registers the light pattern; later Play calls reach it as pulses or pattern names. The recording
 * wrapper turns those requests into strings, while other tests read the log instead. The on/off
 * switch lives in the save, and the waveform tests need no wrapper, as they only convert strengths
 * and patterns into numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/haptic/EditorHapticWrapper.h"
#include "core/haptic/Haptic.h"
#include "core/haptic/HapticSave.h"
#include "core/haptic/RumbleHapticWrapper.h"
#include "core/save/SaveController.h"
#include "core/tween/TweenInitModule.h"
#include "engine/log/LogCapture.h"
#include "engine/objects/GameObject.h"
#include "support/EngineFixture.h"
#include "support/RecordingHapticWrapper.h"

namespace {

using Brakmor::Haptic;
using Brakmor::HapticWaveform;

class HapticTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Brakmor::TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween Driver"));
    Brakmor::SaveController::Init(0.0f, true, -1.0f);
    Haptic::Reset();
  }
  void TearDown() override {
    Haptic::Reset();
    Brakmor::SaveController::Reset();
    EngineTest::TearDown();
  }
  // The wrapper must be set before Init, which calls it at once. It writes into the fixture's
  // record, which outlives the Haptic::Reset in TearDown.
  void InitRecording() {
    Haptic::SetWrapper(std::make_unique<testing_support::RecordingHapticWrapper>(record));
    Haptic::Init();
  }

  std::vector<std::string> record;
};

TEST_F(HapticTest, AFreshInstallVibratesAndRegistersTheLightPattern) {
  InitRecording();
  EXPECT_TRUE(Haptic::IsInitialized());
  EXPECT_TRUE(Haptic::IsActive());
  EXPECT_EQ(record, (std::vector<std::string>{"init", "register light"}));
  Haptic::Play(Haptic::HAPTIC_LIGHT);
  Haptic::Play(Haptic::HAPTIC_MEDIUM);
  Haptic::Play(Haptic::PATTERN_LIGHT());
  // The light pulse has intensity 0 and is still sent: strength zero does not mean no vibration,
  // while a length of zero does.
  EXPECT_EQ(record, (std::vector<std::string>{"init", "register light", "pulse 0.05 0", "pulse 0.08 0.4",
                                              "pattern light"}));
}

TEST_F(HapticTest, NoPulseWithoutLengthOrWithTheSwitchOff) {
  InitRecording();
  // Drops the entries made by Init, so an empty record afterwards speaks for the Play calls alone.
  record.clear();
  Haptic::Play(0.0f, 1.0f);
  Haptic::Play(-0.1f, 1.0f);
  EXPECT_TRUE(record.empty());
  Haptic::SetIsActive(false);
  Haptic::Play(Haptic::HAPTIC_HARD);
  Haptic::Play("light");
  EXPECT_TRUE(record.empty());
}

TEST_F(HapticTest, TheSwitchIsSavedAskedToBeWrittenToldAndLoggedWhenVerbose) {
  Haptic::EnableVerboseLogging();
  InitRecording();
  std::vector<bool> heard;
  // The handler holds a reference to the local heard, which must live as long as the switch can
  // still be flipped in this test.
  Haptic::StateChanged().Add([&](bool on) { heard.push_back(on); });
  engine::LogCapture log;
  Haptic::SetIsActive(false);
  EXPECT_FALSE(Brakmor::SaveController::GetSaveObject<Brakmor::HapticSave>("haptic")->IsActive);
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains("[Haptic]: Haptic state changed: Disabled"));
  Haptic::SetIsActive(true);
  EXPECT_TRUE(log.Contains("[Haptic]: Haptic state changed: Active"));

  // The next run reads the switch back.
  Haptic::SetIsActive(false);
  // Haptic is reset but SaveController is not, so the value read after the second Init can come
  // only from the saved object.
  Haptic::Reset();
  InitRecording();
  EXPECT_FALSE(Haptic::IsActive());
}

TEST_F(HapticTest, WithoutAWrapperThePlatformIsUnsupportedAndRequestsDoNothing) {
  engine::LogCapture log;
  Haptic::Init();
  EXPECT_TRUE(log.Contains("[Haptic]: Unsupported platform"));
  EXPECT_FALSE(Haptic::IsInitialized());
  Haptic::Play(Haptic::HAPTIC_HARD);
  // With no wrapper set, registering and playing a pattern must simply return; the test passes by
  // getting to its end.
  Haptic::RegisterPattern({"x", {}});
  Haptic::Play("x");
}

// The strength is clamped to 0..1 and scaled by 255, with 1 as the floor: 0.4 gives 102, -3 gives
// 1 and 7 gives 255. Amplitude 0 is kept for pauses, so even the weakest event differs from
// silence.
TEST_F(HapticTest, StrengthsBecomeMotorAmplitudesFromOneTo255) {
  const struct {
    float intensity;
    int amplitude;
  } cases[] = {{Haptic::HAPTIC_LIGHT.Intensity, 1}, {Haptic::HAPTIC_MEDIUM.Intensity, 102},
               {Haptic::HAPTIC_HARD.Intensity, 153}, {1.0f, 255}, {-3.0f, 1}, {7.0f, 255}};
  for (const auto& c : cases) EXPECT_EQ(HapticWaveform::Amplitude(c.intensity), c.amplitude) << c.intensity;
}

TEST_F(HapticTest, PatternsBecomeSegmentsWithPausesBetweenEvents) {
  HapticWaveform light = HapticWaveform::FromPattern(Haptic::PATTERN_LIGHT());
  EXPECT_EQ(light.lengths, std::vector<long long>{300});
  EXPECT_EQ(light.amplitudes, std::vector<int>{255});

  // A gap gets a pause; an event starting before the last one ended follows it.
  const Brakmor::HapticPattern pattern{"knock", {{0.5f, 0.0f, 0.125f, 0.125f}, {1.0f, 0.0f, 0.5f, 0.25f},
                                                 {0.0f, 0.0f, 0.625f, 0.0625f}}};
  // Traced in ms: the first event starts at 125, so a pause of 125 leads; it ends at 250, and the
  // second starts at 500, giving a pause of 250. The second ends at 750, but the third asks for
  // 625, so it follows at once with no pause.
  const HapticWaveform waveform = HapticWaveform::FromPattern(pattern);
  EXPECT_EQ(waveform.lengths, (std::vector<long long>{125, 125, 250, 250, 62}));
  // Zeros mark the pauses. Strength 0.5 gives 127.5, rounded to 128, and the third event's
  // strength 0 becomes 1.
  EXPECT_EQ(waveform.amplitudes, (std::vector<int>{0, 128, 0, 255, 1}));

  // A browser's pattern starts vibrating: a leading pause is a vibration of
  // 0 ms, and the two vibrations that touch are one.
  EXPECT_EQ(light.Alternating(), std::vector<unsigned>{300});
  // Entries take turns as vibration and pause, without strengths: 0 on, 125 off, 125 on, 250 off,
  // then 250 + 62 = 312 on.
  EXPECT_EQ(waveform.Alternating(), (std::vector<unsigned>{0, 125, 125, 250, 312}));
}

TEST_F(HapticTest, TheLoggingWrapperTellsEveryRequestWhenVerbose) {
  Haptic::EnableVerboseLogging();
  Haptic::SetWrapper(std::make_unique<Brakmor::EditorHapticWrapper>());
  // Capturing starts before Init because the first two messages looked for below are written
  // during it.
  engine::LogCapture log;
  Haptic::Init();
  Haptic::Play(Haptic::HAPTIC_MEDIUM);
  Haptic::Play("light");
  EXPECT_TRUE(log.Contains("[Haptic]: Module is Initialized!"));
  EXPECT_TRUE(log.Contains("[Haptic]: Pattern with ID: light is registered!"));
  EXPECT_TRUE(log.Contains("[Haptic]: Play method invoked (Duration: 0.08; Intensity: 0.4)!"));
  EXPECT_TRUE(log.Contains("[Haptic]: Play method invoked (PatternID: light)!"));
}

TEST_F(HapticTest, AFailingMotorIsLoggedAndTheGameGoesOn) {
  // A rumble that was never opened refuses every pulse.
  Haptic::SetWrapper(std::make_unique<Brakmor::RumbleHapticWrapper>(std::make_unique<engine::Rumble>()));
  Haptic::Init();
  engine::LogCapture log;
  Haptic::Play(Haptic::HAPTIC_LIGHT);
  Haptic::Play("light");
  Haptic::Play("never registered");
  EXPECT_TRUE(log.Contains("[Haptic]: Failed to play haptic!"));
  EXPECT_TRUE(log.Contains("[Haptic]: Failed to play pattern with ID: light!"));
  // A pattern that was not registered is not reported as a motor failure, so the message for its
  // ID must be absent.
  EXPECT_EQ(log.Count("[Haptic]: Failed to play pattern with ID: never registered!"), 0);
}

}  // namespace
