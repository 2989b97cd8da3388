// The main menu's play button on a save file holding level indices out of range.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "core/common/NameHash.h"
#include "core/save/SaveController.h"
#include "core/save/SaveFileCodec.h"
#include "engine/io/FileWriter.h"
#include "engine/platform/DataDirectory.h"
#include "game/level/LevelSave.h"
#include "tests/ui/GamePagesFixture.h"
#include "support/TempDir.h"

namespace ui_pages {
namespace {

// Each case goes through a real save file: the JSON is packed into a container, encoded, written
// to the temporary folder, loaded by SaveController and read back from the button's label.
class MenuSaveRangeTest : public GamePagesTest {
 protected:
  // Pending writes finish before the save state is reset. The folder is a member, so it outlives
  // this call.
  void TearDown() override {
    engine::FileWriter::Flush();
    Brakmor::SaveController::Reset();
    GamePagesTest::TearDown();
  }
  testing_support::TempDir dataDir;
};

TEST_F(MenuSaveRangeTest, ThePlayButtonNeverShowsANumberBelowOneOrPastTheHighestLevel) {
  struct Case {
    long long stored;
    const char* label;
  };
  // The stored index counts from zero and the label from one, so 4 shows as LEVEL 5. Anything
  // negative ends at LEVEL 1. INT_MAX stops at a ceiling, since adding one to it would overflow an
  // int.
  const Case cases[] = {{INT_MAX, "LEVEL 1000001"}, {-100, "LEVEL 1"}, {INT_MIN, "LEVEL 1"}, {4, "LEVEL 5"}};
  BuildPages();
  for (const Case& c : cases) {
    Brakmor::GlobalSave file;
    file.saveObjectsList.push_back(std::make_shared<Brakmor::SavedDataContainer>(
        Brakmor::NameHash(Brakmor::LevelSave::SAVE_NAME), "{\"MaxReachedLevelIndex\":" + std::to_string(c.stored) + "}",
        true));
    file.Flush(false);
    engine::DataDirectory::Set(dataDir.Path());
    std::ofstream(dataDir.File("save"), std::ios::binary) << Brakmor::SaveFileCodec::Encode(file);
    Brakmor::SaveController::Init(0.0f, false, -1.0f);
    Brakmor::UIController::ShowPage<Brakmor::UIMainMenu>();
    EXPECT_EQ(menu->playButtonText.Get()->Text(), c.label) << c.stored;
    Brakmor::UIController::DisablePage<Brakmor::UIMainMenu>();
  }
}

}  // namespace
}  // namespace ui_pages
