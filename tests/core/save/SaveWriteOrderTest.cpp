// Saves written in the background and in the calling thread share one
// ordered path: the newest container is always the one on the disk.
#include <gtest/gtest.h>

#include <random>

#include "core/save/Serializer.h"
#include "core/save/SimpleSave.h"
#include "engine/log/LogCapture.h"
#include "SaveTestSupport.h"

namespace save_test {
namespace {

using Brakmor::SaveController;

class SaveWriteOrderTest : public SaveTest {
 protected:
  // The value stored in the save file right now, or -1 when there is none.
  int StoredValue() {
    if (!std::filesystem::exists(SavePath())) return -1;
    std::string error;
    const auto save = Brakmor::Serializer::ReadFile(SavePath().string(), error);
    EXPECT_NE(save, nullptr) << error;
    if (save == nullptr) return -2;
    for (const auto& entry : save->saveObjects) {
      if (entry->Hash() != Brakmor::NameHash("coins")) continue;
      Brakmor::SimpleIntSave read;
      engine::JsonReader(false).ReadText(entry->Json(), read);
      return read.value;
    }
    return -3;
  }
};

TEST_F(SaveWriteOrderTest, MixedBackgroundAndForegroundSavesAlwaysLeaveTheNewestContainer) {
  engine::LogCapture log;
  Start();
  auto* coins = SaveController::GetSaveObject<Brakmor::SimpleIntSave>("coins");
  std::mt19937 random(7);
  int lastForeground = -1;
  for (int i = 0; i < 300; ++i) {
    coins->value = i;
    const bool inBackground = random() % 3 != 0;
    SaveController::Save(true, inBackground);
    const int stored = StoredValue();
    if (inBackground) {
      // The write may still be queued: the file holds this save or an older one,
      // never one older than a save already waited for.
      EXPECT_GE(stored, lastForeground) << "save " << i;
      EXPECT_LE(stored, i) << "save " << i;
    } else {
      EXPECT_EQ(stored, i) << "a save in the calling thread ends with its own container on the disk";
      lastForeground = i;
    }
  }
  engine::FileWriter::Flush();
  EXPECT_EQ(StoredValue(), 299);
  EXPECT_FALSE(log.ContainsFragment("could not")) << "no write failed";
  EXPECT_FALSE(std::filesystem::exists(engine::FileWriter::TemporaryOf(SavePath().string())));
}

TEST_F(SaveWriteOrderTest, ABackgroundSaveRightBeforeAForegroundOneNeverEndsOnTheDisk) {
  Start();
  auto* coins = SaveController::GetSaveObject<Brakmor::SimpleIntSave>("coins");
  for (int round = 0; round < 50; ++round) {
    coins->value = 2 * round;
    SaveController::Save(true, true);
    coins->value = 2 * round + 1;
    SaveController::Save(true, false);
    engine::FileWriter::Flush();
    ASSERT_EQ(StoredValue(), 2 * round + 1) << "round " << round;
  }
}

TEST_F(SaveWriteOrderTest, AStaleTemporaryFileIsRemovedAtStartAndTheSaveStillLoads) {
  Start();
  SaveController::GetSaveObject<Brakmor::SimpleIntSave>("coins")->value = 12;
  SaveController::Save(true, false);
  // What a write killed before its rename leaves: a partial file beside the save.
  const std::string temporary = engine::FileWriter::TemporaryOf(SavePath().string());
  WriteBytes(temporary, std::string(4096, '\x7f'));

  engine::LogCapture log;
  Start();
  EXPECT_FALSE(std::filesystem::exists(temporary));
  EXPECT_TRUE(log.ContainsFragment("left by a write that did not end"));
  EXPECT_EQ(SaveController::GetSaveObject<Brakmor::SimpleIntSave>("coins")->value, 12);
}

TEST_F(SaveWriteOrderTest, DeletingTheSaveIsOrderedAfterTheWritesBeforeIt) {
  Start();
  SaveController::GetSaveObject<Brakmor::SimpleIntSave>("coins")->value = 3;
  SaveController::Save(true, true);
  SaveController::DeleteSaveFile();
  engine::FileWriter::Flush();
  EXPECT_FALSE(std::filesystem::exists(SavePath())) << "the queued write does not bring the file back";
}

}  // namespace
}  // namespace save_test
