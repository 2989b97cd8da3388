// The booster database: the shipped one, and bad files named with the field at fault.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/audio/GameSounds.h"
#include "game/GameParticles.h"

#include <fstream>

#include "engine/json/ContentFile.h"
#include "game/powerups/PUBoosterSettings.h"
#include "game/powerups/PUDatabase.h"
#include "support/TempDir.h"

namespace boosters_test {
namespace {

using Brakmor::PUDatabase;
using Brakmor::PUType;

// These tests point the static content root at a folder, call PUDatabase::Load, and check both the
// problems it returns and the database it fills. One test loads the shipped content and
// cross-checks it against the game's clips, effects and settings classes. The other rewrites
// powerups.json in a temporary folder for each bad case. The root outlives a single test, so the
// fixture saves it beforehand and restores it afterwards, even when an assertion ends the test
// early.
class PUDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { savedRoot = engine::ContentFile::Root(); }
  void TearDown() override { engine::ContentFile::SetRoot(savedRoot); }
  std::string savedRoot;
};

TEST_F(PUDatabaseTest, TheShippedDatabaseListsEachBoosterOnceWithItsOwnSettings) {
  engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
  PUDatabase database;
  const auto problems = PUDatabase::Load(database);
  // The message is evaluated only on failure, so front() is never called on an empty list.
  ASSERT_TRUE(problems.empty()) << problems.front();
  ASSERT_EQ(database.PowerUps().size(), 4u);
  // Every clip it names is one the game makes, and every effect one it plays.
  const Brakmor::AudioClips& clips = Brakmor::GameSounds::Clips();
  EXPECT_NE(clips.Find(database.ActivateSound()), nullptr) << database.ActivateSound();
  // This list is kept by hand: a tap booster with a new effect fails below until its name is added
  // here.
  const std::vector<std::string> effects = {Brakmor::GameParticles::DESTROY_PLANK, Brakmor::GameParticles::EXTRA_HOLE,
                                            Brakmor::GameParticles::REMOVE_SCREW};
  for (const auto& settings : database.PowerUps()) {
    if (settings->CustomAudioClip().enabled) {
      EXPECT_NE(clips.Find(settings->CustomAudioClip().value), nullptr) << settings->CustomAudioClip().value;
    }
    if (const auto* tap = dynamic_cast<const Brakmor::PUTapSettings*>(settings.get())) {
      EXPECT_NE(std::find(effects.begin(), effects.end(), tap->Particle()), effects.end()) << tap->Particle();
    }
    const bool timer = settings->Type() == PUType::Timer;
    // Type and class must agree both ways: Timer is a PUTimerSettings and not a PUTapSettings, and
    // the other types are the reverse.
    EXPECT_EQ(dynamic_cast<const Brakmor::PUTimerSettings*>(settings.get()) != nullptr, timer);
    EXPECT_EQ(dynamic_cast<const Brakmor::PUTapSettings*>(settings.get()) != nullptr, !timer);
  }
}

struct BadCase {
  const char* name;
  const char* text;
  const char* problem;  // the line after the content folder
};

TEST_F(PUDatabaseTest, ABadFileIsRefusedNamingTheFieldAtFault) {
  const BadCase cases[] = {
      {"not JSON", "{\n \"powerUps\": [}", "powerups.json: is not valid JSON at line 2, column 15"},
      {"a key twice", "{\"powerUps\": [{\"type\": \"Timer\", \"price\": 1, \"price\": 2}]}",
       "powerups.json: powerUps[0].price: is given twice in one object"},
      {"no list", "{\"activateSound\": \"a\"}", "powerups.json: powerUps: must be an array of boosters"},
      {"no type", "{\"powerUps\": [{\"price\": 5}]}",
       "powerups.json: powerUps[0].type: is missing: every booster names its type"},
      {"unknown type", "{\"powerUps\": [{\"type\": \"Hammer\"}]}",
       "powerups.json: powerUps[0].type: unknown value \"Hammer\" (known: DestroyPlank, AddExtraHole, RemoveScrew, "
       "Timer)"},
      {"twice", "{\"powerUps\": [{\"type\": \"Timer\"}, {\"type\": \"Timer\"}]}",
       "powerups.json: powerUps[1].type: lists Timer a second time: each booster appears once"},
      {"negative price", "{\"powerUps\": [{\"type\": \"RemoveScrew\", \"price\": -1}]}",
       "powerups.json: powerUps[0].price: must lie within 0 .. 1000000, found -1"},
      {"no freeze", "{\"powerUps\": [{\"type\": \"Timer\", \"timeFreezeDuration\": 0}]}",
       "powerups.json: powerUps[0].timeFreezeDuration: must lie within 1 .. 600, found 0"},
      {"freeze on a tap booster", "{\"powerUps\": [{\"type\": \"DestroyPlank\", \"timeFreezeDuration\": 4}]}",
       "powerups.json: powerUps[0].timeFreezeDuration: is not a known field"},
      {"misspelt field", "{\"powerUps\": [{\"type\": \"AddExtraHole\", \"prize\": 4}]}",
       "powerups.json: powerUps[0].prize: is not a known field"},
  };
  testing_support::TempDir dir;
  engine::ContentFile::SetRoot(dir.Path());
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The temporary stream truncates the previous case's file and closes at the end of this
    // statement, so the text is on disk before Load reads it.
    std::ofstream(dir.File("powerups.json")) << c.text;
    PUDatabase database;
    const auto problems = PUDatabase::Load(database);
    // Exactly one problem is required, so a fault must not set off follow-on messages. This also
    // makes front() valid below.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems.back());
    const std::string expected = dir.Path() + "/" + c.problem;
    // Only the start is compared, so a message may carry further detail after the expected text.
    EXPECT_EQ(problems.front().substr(0, expected.size()), expected);
  }
}

}  // namespace
}  // namespace boosters_test
