/*
 * Runs looping music sources on a silent audio system and checks volume, play state and playback
 * position frame by frame. The fixture sets up the engine, a tween driver, the saves and the audio
 * controller, and builds a source with a chosen editor volume; a test then activates, fades, holds
 * or unloads it and steps time with Frames. The active source, the default source, the holds and
 * the channel volumes are reached through static calls, so a change made through one source or
 * channel shows up in another source.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/audio/AudioController.h"
#include "core/audio/GameSounds.h"
#include "core/audio/MusicSource.h"
#include "core/save/SaveController.h"
#include "core/tween/TweenInitModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/objects/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Brakmor::AudioController;
using Brakmor::AudioType;
using Brakmor::MusicHold;
using Brakmor::MusicSource;

class MusicSourceTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    audio = std::make_unique<engine::AudioSystem>(*engine, engine::AudioSystem::Output::Silent);
    Brakmor::TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween Driver"));
    Brakmor::SaveController::Init(0.0f, true, -1.0f);
    // The controller is static, so state from an earlier test is cleared before it gets this
    // test's clips.
    AudioController::Reset();
    AudioController::Init(&Brakmor::GameSounds::Clips(), 4);
  }
  void TearDown() override {
    // The audio system was built on *engine, so it goes before the base class tears down.
    audio.reset();
    EngineTest::TearDown();
    AudioController::Reset();
    Brakmor::SaveController::Reset();
  }

  // A music object as the game scene builds it, initialised.
  MusicSource& Music(const char* name, float editorVolume) {
    engine::GameObject& object = *engine::GameObject::Create(name);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = Brakmor::GameSounds::MenuMusic();
    // Without this the source could start by itself, and the check that nothing plays before
    // Activate would mean nothing.
    source.playOnAwake = false;
    // Set before music.Init(): this is the volume a full fade is expected to come back to.
    source.SetVolume(editorVolume);
    auto& music = object.AddComponent<MusicSource>();
    music.Init();
    return music;
  }
  static engine::AudioSource& SourceOf(MusicSource& music) { return *music.GetComponent<engine::AudioSource>(); }

  std::unique_ptr<engine::AudioSystem> audio;
};

TEST_F(MusicSourceTest, ActivatingFadesInOverAThirdOfASecondUpToTheEditorVolume) {
  MusicSource& menu = Music("Menu Music", 0.6f);
  EXPECT_FALSE(SourceOf(menu).IsPlaying());
  EXPECT_TRUE(SourceOf(menu).loop);
  menu.Activate();
  EXPECT_TRUE(menu.IsActive());
  EXPECT_TRUE(SourceOf(menu).IsPlaying());
  Frames(9);  // 0.15 s: half way
  EXPECT_GT(SourceOf(menu).Volume(), 0.0f);
  EXPECT_LT(SourceOf(menu).Volume(), 0.6f);
  // Now 21 frames, 0.35 s, have passed, just over the third of a second the fade takes.
  Frames(12);
  EXPECT_FLOAT_EQ(SourceOf(menu).Volume(), 0.6f);
  // The loop plays on past its length.
  Frames(static_cast<int>(Brakmor::GameSounds::MenuMusic()->Length() * 4.0f) + 2, 0.25f);
  // The quarter-second frames above run past the end of the clip: a length of 10 s gives 42
  // frames, 10.5 s. A source that did not loop would have stopped.
  EXPECT_TRUE(SourceOf(menu).IsPlaying());
}

TEST_F(MusicSourceTest, ActivatingTheActiveSourceAgainDoesNothingAndAnotherStopsItWithoutAFade) {
  MusicSource& menu = Music("Menu Music", 1.0f);
  MusicSource& level = Music("Level Music", 1.0f);
  menu.SetAsDefault();
  menu.Activate();
  Frames(30);
  menu.Activate();
  EXPECT_FLOAT_EQ(SourceOf(menu).Volume(), 1.0f) << "no new fade";
  // The 30 frames before the second Activate played about 0.5 s; a restart would have put the
  // position back near zero.
  EXPECT_GT(SourceOf(menu).PlaybackTime(), 0.4f) << "not restarted";

  level.Activate();
  EXPECT_FALSE(SourceOf(menu).IsPlaying());
  // No frame runs between level.Activate() and this check, so a fade would still show a volume
  // above zero.
  EXPECT_EQ(SourceOf(menu).Volume(), 0.0f);
  EXPECT_TRUE(level.IsActive());
  EXPECT_FALSE(menu.IsActive());

  MusicSource::ActivateDefault();
  EXPECT_TRUE(menu.IsActive());
  EXPECT_FALSE(SourceOf(level).IsPlaying());
  Frames(30);
  EXPECT_FLOAT_EQ(SourceOf(menu).Volume(), 1.0f);
}

TEST_F(MusicSourceTest, TheMusicChannelSetsTheVolumeAsItIsAndSoundChangesAreIgnored) {
  MusicSource& menu = Music("Menu Music", 0.5f);
  menu.Activate();
  Frames(30);
  AudioController::SetVolume(AudioType::Music, 0.0f);
  EXPECT_EQ(SourceOf(menu).Volume(), 0.0f);
  AudioController::SetVolume(AudioType::Sound, 0.0f);
  EXPECT_EQ(SourceOf(menu).Volume(), 0.0f);
  AudioController::SetVolume(AudioType::Music, 1.0f);
  // The editor volume is 0.5, so a channel change that applied it would give 0.5 here.
  EXPECT_EQ(SourceOf(menu).Volume(), 1.0f) << "the editor volume is not applied on a channel change";
  // A fade goes back to channel × level × editor volume.
  menu.Fade(1.0f, 0.1f, 0.0f);
  // Ten frames are 0.167 s, enough for a fade of 0.1 s without delay. The result is 1.0 × 1.0 ×
  // 0.5 = 0.5.
  Frames(10);
  EXPECT_FLOAT_EQ(SourceOf(menu).Volume(), 0.5f);

  menu.Unload();
  AudioController::SetVolume(AudioType::Music, 0.0f);
  EXPECT_FLOAT_EQ(SourceOf(menu).Volume(), 0.5f) << "no longer listening";
}

// Held, the music stands where it is, and a track activated meanwhile waits
// at its start; let go, each goes on from where it stood.
TEST_F(MusicSourceTest, HeldMusicStandsStillAndGoesOnFromThere) {
  MusicSource& menu = Music("Menu Music", 1.0f);
  MusicSource& level = Music("Level Music", 1.0f);
  menu.Activate();
  Frames(30);
  MusicSource::SetHeld(MusicHold::FullScreenAd, true);
  const float stood = SourceOf(menu).PlaybackTime();
  Frames(30);
  EXPECT_FALSE(SourceOf(menu).IsPlaying());
  EXPECT_FLOAT_EQ(SourceOf(menu).PlaybackTime(), stood);
  MusicSource::SetHeld(MusicHold::FullScreenAd, false);
  Frames(30);
  EXPECT_TRUE(SourceOf(menu).IsPlaying());
  // The 30 frames after the release add 0.5 s to the held position. The tolerance of 0.05 s allows
  // three frames of slack.
  EXPECT_NEAR(SourceOf(menu).PlaybackTime(), stood + 0.5f, 0.05f);

  MusicSource::SetHeld(MusicHold::FullScreenAd, true);
  level.Activate();
  Frames(30);
  EXPECT_FALSE(SourceOf(level).IsPlaying());
  // Activated under a hold, the new track becomes the one to play but keeps its position at zero
  // until the release.
  EXPECT_FLOAT_EQ(SourceOf(level).PlaybackTime(), 0.0f);
  MusicSource::SetHeld(MusicHold::FullScreenAd, false);
  Frames(30);
  EXPECT_TRUE(SourceOf(level).IsPlaying());
  EXPECT_GT(SourceOf(level).PlaybackTime(), 0.4f);

  // An ad closing while the game is out of focus leaves the music held.
  MusicSource::SetHeld(MusicHold::FocusLost, true);
  MusicSource::SetHeld(MusicHold::FullScreenAd, true);
  // Holds are kept per reason: dropping one must not clear the other, so the music resumes after
  // both are gone.
  MusicSource::SetHeld(MusicHold::FullScreenAd, false);
  Frames(30);
  EXPECT_FALSE(SourceOf(level).IsPlaying());
  MusicSource::SetHeld(MusicHold::FocusLost, false);
  Frames(30);
  EXPECT_TRUE(SourceOf(level).IsPlaying());
}

TEST_F(MusicSourceTest, AFadeCallsBackWhenItEnds) {
  MusicSource& menu = Music("Menu Music", 1.0f);
  menu.Activate();
  int calls = 0;
  // The arguments are target level, length and delay, so the end comes at 0.1 + 0.2 = 0.3 s. After
  // 12 frames (0.2 s) there is no call yet; after 20 (0.33 s) there has been exactly one.
  menu.Fade(0.0f, 0.2f, 0.1f, [&] { ++calls; });
  Frames(12);
  EXPECT_EQ(calls, 0);
  Frames(8);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(SourceOf(menu).Volume(), 0.0f);
}

}  // namespace
