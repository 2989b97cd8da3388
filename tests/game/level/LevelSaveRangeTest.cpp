// A level record read from a damaged or edited save file is brought into
// range before the game uses it, with a warning naming the entry and field.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "core/common/NameHash.h"
#include "core/save/SaveController.h"
#include "core/save/SaveFileCodec.h"
#include "engine/io/FileWriter.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/DataDirectory.h"
#include "game/level/LevelProgress.h"
#include "game/level/LevelSave.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace Brakmor {
namespace {

// Goes through an encoded save file and the real SaveController, so the range check runs where the
// game would meet it and not on a record built by hand.
class LevelSaveRangeTest : public testing_support::EngineTest {
 protected:
  // Pending writes are finished first, while the folder still exists: `dir` is a member and is
  // destroyed only after TearDown. The save system is reset so that the next test does not find
  // this one's record.
  void TearDown() override {
    engine::FileWriter::Flush();
    SaveController::Reset();
    EngineTest::TearDown();
  }

  // Starts the save system on a file holding `json` as the level record.
  LevelSave* Load(const std::string& json) {
    // The entry is stored under the hash of the same name that GetSaveObject is given at the end.
    GlobalSave file;
    file.saveObjectsList.push_back(std::make_shared<SavedDataContainer>(NameHash(LevelSave::SAVE_NAME), json, true));
    file.Flush(false);
    engine::DataDirectory::Set(dir.Path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before Init reads it. The data directory likewise has to be set before Init.
    std::ofstream(dir.File("save"), std::ios::binary) << SaveFileCodec::Encode(file);
    SaveController::Init(0.0f, false, -1.0f);
    return SaveController::GetSaveObject<LevelSave>(LevelSave::SAVE_NAME);
  }

  testing_support::TempDir dir;
};

// The lower bounds differ: the real and last played indices may be -1, for no level, while the
// displayed and maximum indices stop at 0. All four share the same upper bound.
TEST_F(LevelSaveRangeTest, OutOfRangeFieldsAreBroughtIntoRangeWithAWarningNamingEntryAndField) {
  struct Case {
    const char* field;
    // Wider than the field, so the digits written to the file and looked for in the warning come
    // from one value.
    long long stored;
    int expected;
  };
  const int max = LevelSave::MAX_LEVEL_INDEX;
  const Case cases[] = {
      {"MaxReachedLevelIndex", INT_MAX, max},
      {"MaxReachedLevelIndex", -100, 0},
      {"MaxReachedLevelIndex", INT_MIN, 0},
      {"DisplayLevelIndex", -1, 0},
      {"DisplayLevelIndex", max + 1LL, max},
      {"RealLevelIndex", -2, -1},
      {"RealLevelIndex", INT_MAX, max},
      {"LastPlayerLevelIndex", INT_MIN, -1},
      {"LastPlayerLevelIndex", 99999999, max},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.stored));
    engine::LogCapture log;
    // Only one field is written; the others keep their defaults, which are in range.
    const LevelSave* save = Load("{\"" + std::string(c.field) + "\":" + std::to_string(c.stored) + "}");
    ASSERT_NE(save, nullptr);
    const int read = std::string(c.field) == "MaxReachedLevelIndex" ? save->MaxReachedLevelIndex
                     : std::string(c.field) == "DisplayLevelIndex"  ? save->DisplayLevelIndex
                     : std::string(c.field) == "RealLevelIndex"     ? save->RealLevelIndex
                                                                    : save->LastPlayerLevelIndex;
    EXPECT_EQ(read, c.expected);
    // The warning gives the value as stored, not the corrected one: a displayed index of -1 is
    // reported as -1 although the record now holds 0.
    EXPECT_TRUE(log.ContainsFragment("Save entry \"level\": " + std::string(c.field) + " was " +
                                     std::to_string(c.stored)));
  }
}

// Both bounds are inclusive: the maximum itself, -1 and 0 pass through unchanged, and no warning
// about a save entry may appear.
TEST_F(LevelSaveRangeTest, ValuesInRangeAreKeptWithoutAWarning) {
  engine::LogCapture log;
  const LevelSave* save = Load(R"({"MaxReachedLevelIndex":1000000,"RealLevelIndex":-1,"DisplayLevelIndex":0,)"
                               R"("IsPlayingRandomLevel":true,"LastPlayerLevelIndex":-1})");
  EXPECT_EQ(save->MaxReachedLevelIndex, LevelSave::MAX_LEVEL_INDEX);
  EXPECT_EQ(save->RealLevelIndex, -1);
  EXPECT_EQ(save->LastPlayerLevelIndex, -1);
  EXPECT_FALSE(log.ContainsFragment("Save entry"));
}

// Loading lowers both indices from the largest int to MAX_LEVEL_INDEX, which leaves room for
// CompleteLevel to add one; on the stored value that addition would overflow. Both end up equal,
// so the completion counts as a first one. The result may exceed the limit in memory, but reading
// it back from a save would lower it again.
TEST_F(LevelSaveRangeTest, CompletingALevelAtTheHighestIndexStillCounts) {
  LevelSave* save = Load(R"({"MaxReachedLevelIndex":2147483647,"DisplayLevelIndex":2147483647})");
  EXPECT_TRUE(LevelProgress::CompleteLevel(*save));
  EXPECT_EQ(save->DisplayLevelIndex, LevelSave::MAX_LEVEL_INDEX + 1);
  EXPECT_EQ(save->MaxReachedLevelIndex, LevelSave::MAX_LEVEL_INDEX + 1);
}

}  // namespace
}  // namespace Brakmor
