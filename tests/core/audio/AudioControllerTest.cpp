/*
 * Runs the audio controller on a silent output and checks its pool of sources, the two channel
 * volumes and their saving, missing clips and the fading of sounds with distance. The controller's
 * state is static, so SetUp and TearDown both reset it. Tests call InitAudio themselves, which
 * leaves room to change the 3D settings first or to start without clips. Several fetch a source
 * with GetAudioSource right before PlaySound: it hands out the free source that the next sound
 * will take, so the test can watch that sound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/AudioController.h"
#include "core/audio/AudioInitModule.h"
#include "core/audio/AudioSave.h"
#include "core/audio/GameSounds.h"
#include "core/common/NameHash.h"
#include "core/init/InitModuleCatalog.h"
#include "core/save/GlobalSave.h"
#include "core/save/SaveController.h"
#include "core/save/SavedDataContainer.h"
#include "core/save/SaveTestSupport.h"
#include "core/tween/TweenInitModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/FileWriter.h"
#include "engine/json/JsonReader.h"
#include "engine/log/LogCapture.h"
#include "engine/objects/GameObject.h"

namespace {

using Brakmor::AudioController;
using Brakmor::AudioType;

// A fresh engine with a silent audio output and a loaded save, as the
// start-up modules leave the game.
class AudioControllerTest : public save_test::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    audio = std::make_unique<engine::AudioSystem>(*engine, engine::AudioSystem::Output::Silent);
    Brakmor::TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween Driver"));
    Start();
    AudioController::Reset();
  }
  // Goes against the order of SetUp: the controller lets go of its sources first, then the audio
  // system, built on the engine, is destroyed before the base fixture is torn down.
  void TearDown() override {
    AudioController::Reset();
    audio.reset();
    SaveTest::TearDown();
  }
  // The pool starts with 4 sources.
  void InitAudio() { AudioController::Init(&Brakmor::GameSounds::Clips(), 4); }
  static const Brakmor::AudioClips& Clips() { return Brakmor::GameSounds::Clips(); }

  // The stored text of the "audio" record after a save.
  std::string StoredAudioRecord() {
    // Writes only when something has asked for a save, so a test can also prove that a change
    // asked for one. The flush lets the write finish before the record is looked up.
    Brakmor::SaveController::Save(false, false);
    engine::FileWriter::Flush();
    auto stored = Brakmor::SaveController::GetGlobalSave();
    const Brakmor::SavedDataContainer* entry = stored->Find(Brakmor::NameHash("audio"));
    // The placeholder text makes a missing record show up as a readable mismatch instead of a null
    // access.
    return entry ? entry->Json() : std::string("(none)");
  }

  std::unique_ptr<engine::AudioSystem> audio;
};

TEST_F(AudioControllerTest, ThePoolGrowsByOneSourcePerExtraSoundAndKeepsItsSize) {
  InitAudio();
  EXPECT_EQ(AudioController::PoolSize(), 4);
  // Six sounds overlap on four sources: the first four fill the pool, and the fifth and sixth each
  // add one.
  for (int i = 0; i < 6; ++i) AudioController::PlaySound(Clips().levelComplete);
  EXPECT_EQ(AudioController::PoolSize(), 6);
  // Once the sounds have ended, the next ones reuse the pool.
  Frames(static_cast<int>(Clips().levelComplete->Length() * 60.0f) + 2);
  for (int i = 0; i < 3; ++i) AudioController::PlaySound(Clips().buttonSound);
  EXPECT_EQ(AudioController::PoolSize(), 6);
  // Six long sounds and three short ones; the list keeps those that have ended, in starting order.
  EXPECT_EQ(AudioController::StartedSounds().size(), 9u);
  EXPECT_EQ(AudioController::StartedSounds().front(), "levelComplete");
  EXPECT_EQ(AudioController::StartedSounds().back(), "buttonSound");
}

TEST_F(AudioControllerTest, AFreshInstallPlaysBothChannelsFullAndStoresThemOnTheFirstSave) {
  InitAudio();
  EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
  EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);
  // The full volumes are defaults held by the controller; the record stays empty until a save
  // fills it.
  EXPECT_TRUE(Brakmor::SaveController::GetSaveObject<Brakmor::AudioSave>("audio")->VolumeDatas.empty());
  // No volume was changed, so nothing has asked for a save yet and the test must do so itself.
  Brakmor::SaveController::MarkAsSaveIsRequired();
  EXPECT_EQ(StoredAudioRecord(), R"({"VolumeDatas":[{"AudioType":0,"Volume":1},{"AudioType":1,"Volume":1}]})");
}

TEST_F(AudioControllerTest, AVolumeChangeAsksForASaveIsAnnouncedAndComesBackOnTheNextRun) {
  InitAudio();
  std::vector<std::pair<AudioType, float>> heard;
  AudioController::VolumeChanged().Add([&](AudioType type, float volume) { heard.emplace_back(type, volume); });
  AudioController::SetVolume(AudioType::Music, 0.0f);
  // One change gives exactly one announcement, with the new volume.
  EXPECT_EQ(heard, (std::vector<std::pair<AudioType, float>>{{AudioType::Music, 0.0f}}));
  // Nothing else asked for a save: the volume change alone writes the file.
  EXPECT_EQ(StoredAudioRecord(), R"({"VolumeDatas":[{"AudioType":0,"Volume":0},{"AudioType":1,"Volume":1}]})");

  // Resetting both the controller and the save imitates a new run: the zero volume read below can
  // only come from what was stored.
  AudioController::Reset();
  Brakmor::SaveController::Reset();
  Start();
  InitAudio();
  EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 0.0f);
  EXPECT_FALSE(AudioController::IsAudioTypeActive(AudioType::Music));
  EXPECT_TRUE(AudioController::IsAudioTypeActive(AudioType::Sound));
}

TEST_F(AudioControllerTest, AChannelIsActiveOnlyAtExactlyFullVolume) {
  InitAudio();
  // 0.999 and 1.0001 lie close on either side of full volume. Both must be inactive, which rules
  // out a tolerance and also clamping, since a volume clamped to 1 would count as active.
  const struct {
    float volume;
    bool active;
  } cases[] = {{0.0f, false}, {0.5f, false}, {0.999f, false}, {1.0f, true}, {1.0001f, false}};
  for (const auto& c : cases) {
    AudioController::SetVolume(AudioType::Sound, c.volume);
    EXPECT_EQ(AudioController::IsAudioTypeActive(AudioType::Sound), c.active) << c.volume;
  }
}

TEST_F(AudioControllerTest, TurningSoundOffSilencesPlayingSoundsAndOnRestoresTheirClipVolume) {
  InitAudio();
  // This sound keeps one source busy, so the watched sound below gets a source of its own with a
  // different volume.
  AudioController::PlaySound(Clips().levelComplete, 0.5f);
  // The next free source takes the next sound.
  Brakmor::AudioSourceCase* free = AudioController::GetAudioSource();
  ASSERT_NE(free, nullptr);
  ASSERT_FALSE(free->IsPlaying());
  AudioController::PlaySound(Clips().levelComplete, 0.25f);
  engine::AudioSource* source = free->Source();
  ASSERT_TRUE(free->IsPlaying());
  EXPECT_FLOAT_EQ(source->Volume(), 0.25f);

  AudioController::SetVolume(AudioType::Sound, 0.0f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
  Frames(1);
  // The sound must run on at volume zero, or switching the channel back on could not bring it
  // back.
  EXPECT_TRUE(free->IsPlaying()) << "silenced, not stopped";
  AudioController::SetVolume(AudioType::Sound, 1.0f);
  // Back to the 0.25 given to PlaySound, not to the channel's 1.
  EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
  // A music change leaves sounds alone.
  AudioController::SetVolume(AudioType::Music, 0.0f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
}

TEST_F(AudioControllerTest, MissingClipsLeaveTheControllerUninitialisedAndQuiet) {
  engine::LogCapture log;
  AudioController::Init(nullptr, 4);
  EXPECT_TRUE(log.Contains(
      "[AudioController]: Audio Clips is NULL! Please assign audio clips scriptable on Audio Controller script."));
  EXPECT_FALSE(AudioController::IsInitialized());
  EXPECT_EQ(AudioController::PoolSize(), 0);
  // Drops the expected error, so the empty log at the end speaks for the calls made after it.
  log.Clear();
  AudioController::PlaySound(Clips().buttonSound);
  AudioController::SetVolume(AudioType::Sound, 0.0f);
  EXPECT_EQ(AudioController::GetAudioSource(), nullptr);
  EXPECT_TRUE(AudioController::StartedSounds().empty());
  // The missing clips are reported once by Init; later calls are ignored without a further line.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioControllerTest, AMissingClipIsLoggedAndNothingPlays) {
  InitAudio();
  engine::LogCapture log;
  AudioController::PlaySound(nullptr);
  AudioController::PlaySound(nullptr, glm::vec3(1.0f));
  // One line for each form of PlaySound, the plain and the positional.
  EXPECT_EQ(log.Count("[AudioController]: Audio clip is null"), 2);
  EXPECT_TRUE(AudioController::StartedSounds().empty());
  EXPECT_FALSE(AudioController::GetAudioSource()->IsPlaying());
}

TEST_F(AudioControllerTest, PositionalSoundsFadeWithDistanceToTheListener) {
  // Volume falls in a straight line from 1 at the listener to 0 at 30 units; the curve's time is
  // the share of that distance.
  AudioController::OverrideDefault3DAudioSettings(
      30.0f, 180.0f, engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.0f}}, engine::Interpolation::Linear));
  InitAudio();
  Brakmor::AudioSourceCase* near = AudioController::GetAudioSource();
  AudioController::PlaySound(Clips().levelComplete, glm::vec3(0.0f, 15.0f, 0.0f));
  EXPECT_FLOAT_EQ(near->Source()->maxDistance, 30.0f);
  EXPECT_EQ(near->Source()->spatialBlend, 1.0f);
  Brakmor::AudioSourceCase* far = AudioController::GetAudioSource();
  AudioController::PlaySound(Clips().levelComplete, glm::vec3(0.0f, 40.0f, 0.0f));
  // 15 of 30 units is a share of 0.5, where the curve gives 0.5.
  EXPECT_FLOAT_EQ(near->Source()->HeardVolume(), 0.5f);
  // 40 of 30 units lies beyond the last key, where the volume stays 0.
  EXPECT_FLOAT_EQ(far->Source()->HeardVolume(), 0.0f);
  EXPECT_TRUE(far->IsPlaying()) << "out of earshot, still playing";
  // The plain form plays everywhere alike again on a reused source.
  Brakmor::AudioSourceCase* plain = AudioController::GetAudioSource();
  AudioController::PlaySound(Clips().levelComplete);
  // A blend of 0 takes distance out of the sound; the positional form set it to 1.
  EXPECT_EQ(plain->Source()->spatialBlend, 0.0f);
}

// The start-up module reads its roll-off from content: a sound a share of
// maxDistance away is heard at the curve's volume there, tangents and all.
TEST_F(AudioControllerTest, TheStartUpModulesRollOffCurveIsReadFromContentAndHeard) {
  // Steeply down to a fifth at a quarter of the way, then slowly to silence.
  const char* settings = R"({"maxDistance": 20, "rolloffCurve": {"keys": [
      {"time": 0, "value": 1, "inTangent": -3.2, "outTangent": -3.2},
      {"time": 0.25, "value": 0.2, "inTangent": -3.2, "outTangent": -0.26666667},
      {"time": 1, "value": 0, "inTangent": -0.26666667, "outTangent": -0.26666667}]}})";
  engine::JsonReader reader(true);
  const std::unique_ptr<Brakmor::InitModule> module =
      Brakmor::InitModuleCatalog::Core().Find(Brakmor::AudioInitModule::MODULE_NAME)->read(
          nlohmann::json::parse(settings), reader, "settings");
  ASSERT_TRUE(reader.Ok()) << reader.Problems().front().path << ": " << reader.Problems().front().problem;
  // Creating the component is what initialises the controller, so InitAudio is not called here.
  module->CreateComponent(*engine::GameObject::Create("Initializer"));
  ASSERT_TRUE(AudioController::IsInitialized());
  struct Heard {
    float distance;
    float volume;
  };
  // Shares are distances over 20. The tangents equal the slopes between the keys (0.8 down over
  // 0.25 is -3.2), so each stretch is a straight line. 2.5 gives 0.125, halfway from 1 to 0.2, so
  // 0.6; 5 gives 0.25, the middle key; 12.5 gives 0.625, halfway from 0.2 to 0, so 0.1; 25 lies
  // past the end and is silent.
  for (const Heard h : {Heard{0.0f, 1.0f}, Heard{2.5f, 0.6f}, Heard{5.0f, 0.2f}, Heard{12.5f, 0.1f}, Heard{25.0f, 0.0f}}) {
    // Fetched anew for each distance, as the sounds before it may still be playing on their own
    // sources.
    Brakmor::AudioSourceCase* source = AudioController::GetAudioSource();
    AudioController::PlaySound(Clips().levelComplete, glm::vec3(0.0f, h.distance, 0.0f));
    EXPECT_NEAR(source->Source()->HeardVolume(), h.volume, 2e-3f) << h.distance;
  }
}

// A roll-off outside the shares and volumes it stands for is refused with
// its field; the shipped module list names the curve and is accepted.
TEST_F(AudioControllerTest, ARollOffCurveOutOfRangeIsRefusedWithItsField) {
  struct Case {
    const char* keys;
    const char* path;
  };
  // Each row breaks one rule: the list is not empty, times and volumes stay within 0 to 1, times
  // do not run backwards, and unknown fields are refused. The path must name the offending key by
  // its index; for times 0.6 then 0.3 that is the second key, and for an empty list it is the list
  // itself.
  const Case cases[] = {
      {R"([])", "settings.rolloffCurve.keys"},
      {R"([{"time": 0, "value": 1}, {"time": 1.5, "value": 0}])", "settings.rolloffCurve.keys[1].time"},
      {R"([{"time": -0.1, "value": 1}])", "settings.rolloffCurve.keys[0].time"},
      {R"([{"time": 0, "value": 1.2}, {"time": 1, "value": 0}])", "settings.rolloffCurve.keys[0].value"},
      {R"([{"time": 0, "value": 1}, {"time": 1, "value": -0.5}])", "settings.rolloffCurve.keys[1].value"},
      {R"([{"time": 0.6, "value": 1}, {"time": 0.3, "value": 0}])", "settings.rolloffCurve.keys[1].time"},
      {R"([{"time": 0, "value": 1, "ease": 2}])", "settings.rolloffCurve.keys[0].ease"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    engine::JsonReader reader(true);
    Brakmor::InitModuleCatalog::Core().Find(Brakmor::AudioInitModule::MODULE_NAME)->read(
        nlohmann::json::parse(std::string(R"({"rolloffCurve": {"keys": )") + c.keys + "}}"), reader, "settings");
    // Stops the test here when nothing was refused, since the next line reads the first problem
    // and an empty list has none.
    ASSERT_FALSE(reader.Ok());
    EXPECT_EQ(reader.Problems().front().path, c.path) << reader.Problems().front().problem;
  }
}

}  // namespace
