// Loading the level database from files: every problem names its file, stage and field.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/json/ContentFile.h"
#include "game/level/LevelDatabase.h"
#include "game/level/LevelValidator.h"

namespace Brakmor {
namespace {

class LevelDatabaseLoad : public ::testing::Test {
 protected:
  void SetUp() override { savedRoot = engine::ContentFile::Root(); }
  void TearDown() override { engine::ContentFile::SetRoot(savedRoot); }

  static std::string Fixtures() { return std::string(SCREWBOARD_TEST_FIXTURES) + "/game/level/fixtures"; }

  std::string savedRoot;
};

TEST_F(LevelDatabaseLoad, ReportsEveryBadLevelAndKeepsTheOldDatabase) {
  engine::ContentFile::SetRoot(Fixtures());
  const std::string root = Fixtures() + "/bad/";
  LevelDatabase database;
  const std::vector<std::string> problems = LevelDatabase::Load(database, "bad/database.json");
  ASSERT_EQ(problems.size(), 7u) << ::testing::PrintToString(problems);
  EXPECT_EQ(problems[0], root + "level_a.json: stages[0].planksData[0].plankType: unknown value 0");
  EXPECT_EQ(problems[1].rfind(root + "level_a.json: stages[1].planksData[2].plankType: unknown value \"Normal_size_7\" "
                                     "(known: Normal_size_1, Normal_size_2, ",
                              0),
            0u)
      << problems[1];
  EXPECT_EQ(problems[2], root + "level_a.json: stages[1].timer: is not a known field");
  EXPECT_EQ(problems[3], root + "level_b.json: stages: a level needs at least one stage");
  EXPECT_EQ(problems[4],
            root + "database.json: levels[2]: level file " + root + "no_such_level.json cannot be opened");
  EXPECT_EQ(problems[5], root + "level_c.json: stages[1].holePositions[1]: the screw at (2, 3) goes through no plank "
                                "hole (none within 0.1)");
  // The board checks run at start-up too, as in the level tool.
  EXPECT_EQ(problems[6], root + "level_c.json: stages[1].planksData[0]: hangs on one screw away from its rest and would "
                                "swing -90 degrees at the start");
  EXPECT_EQ(database.AmountOfLevels(), 0);
}

TEST_F(LevelDatabaseLoad, DatabaseFaultsNameTheDatabaseFile) {
  engine::ContentFile::SetRoot(Fixtures());
  struct Case {
    const char* file;
    std::string expected;
  };
  const Case cases[] = {
      {"empty/database.json", "empty/database.json: levels: lists no level; the game needs at least one"},
      {"duplicate/database.json", "duplicate/database.json: levels[1]: \"level_a.json\" is already levels[0]"},
      {"none/database.json", "none/database.json: cannot be opened"},
  };
  for (const Case& c : cases) {
    LevelDatabase database;
    EXPECT_EQ(LevelDatabase::Load(database, c.file), std::vector<std::string>{Fixtures() + "/" + c.expected});
  }
}

// The starter levels ship clean, and the first one holds what the first-level
// tutorial points at.
TEST_F(LevelDatabaseLoad, ShippedLevelsLoadWithoutProblems) {
  engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
  LevelDatabase database;
  EXPECT_EQ(LevelDatabase::Load(database), std::vector<std::string>{});
  ASSERT_GE(database.AmountOfLevels(), 5);
  EXPECT_FALSE(database.GetLevel(0)->UseInRandomizer());
}

TEST_F(LevelDatabaseLoad, FirstLevelIsTheTutorialBoard) {
  engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
  LevelDatabase database;
  ASSERT_EQ(LevelDatabase::Load(database), std::vector<std::string>{});
  const StageData& stage = database.GetLevel(0)->Stages()[0];
  const std::vector<HoleData>& holes = stage.HolePositions();
  ASSERT_GE(holes.size(), 2u);
  // The tutorial's screw is the first screw, in the second hole; the first hole is free.
  EXPECT_FALSE(holes[0].HasScrew());
  EXPECT_TRUE(holes[1].HasScrew());
  for (size_t h = 2; h < holes.size(); ++h) EXPECT_FALSE(holes[h].HasScrew());
  // One plank, held by that screw alone, so the one move frees it.
  ASSERT_EQ(stage.PlanksData().size(), 1u);
  const PlankLevelData& plank = stage.PlanksData()[0];
  const glm::vec2 free(holes[0].Position());
  const glm::vec2 screw(holes[1].Position());
  int pinned = 0;
  for (size_t i = 0; i < plank.ScrewsPositions().size(); ++i) {
    if (glm::distance(plank.HoleBoardPosition(i), screw) <= LevelValidator::SCREW_BINDING_DISTANCE) ++pinned;
  }
  EXPECT_EQ(pinned, 1);
  // The free hole lies clear of the straight plank (N long, 0.6 wide, along its own x).
  ASSERT_LE(static_cast<int>(plank.PlankType()), 6);
  const float length = static_cast<float>(plank.PlankType());
  const float angle = glm::radians(plank.Rotation().z);
  const glm::vec2 d = free - glm::vec2(plank.Position());
  const float along = std::cos(angle) * d.x + std::sin(angle) * d.y;
  const float across = -std::sin(angle) * d.x + std::cos(angle) * d.y;
  EXPECT_TRUE(std::abs(along) > length / 2 + 0.5f || std::abs(across) > 0.3f + 0.5f);
}

}  // namespace
}  // namespace Brakmor
