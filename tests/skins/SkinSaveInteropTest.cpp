// The skin records in a save file the game writes are read by a standard
// .NET binary formatter (Mono's, through the save suite's interop program):
// "Skin Controller Save" with one hash per database, one unlock record per
// owned skin named by its id, and a store product's watched videos.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/common/NameHash.h"
#include "support/DotNetInterop.h"
#include "tests/skins/SkinsFixture.h"
#include "ui/store/SkinStoreProductSave.h"

namespace skins_test {
namespace {

using testing_support::DotNetInterop;
using Brakmor::NameHash;

TEST_F(SkinsTest, TheFormatterReadsTheSelectionTheUnlocksAndTheWatchedVideos) {
  if (!DotNetInterop::Available()) {
    GTEST_SKIP() << DotNetInterop::MISSING << ": the skin records are not checked against a .NET binary formatter";
  }
  const DotNetInterop interop(dir / "interop");
  ASSERT_TRUE(interop.Compiled()) << interop.CompileLog();

  Start().UnlockSkin("night", true);
  Brakmor::SaveController::GetSaveObject<Brakmor::SkinStoreProductSave>(
      Brakmor::SkinStoreProductSave::SaveName("night"))
      ->rewardedVideoWatchedAmount = 2;
  Brakmor::SaveController::Save(false, false);
  engine::FileWriter::Flush();

  ASSERT_EQ(interop.Run("read " + DotNetInterop::Quote(dir / "save") + " " + DotNetInterop::Quote(dir / "read.txt"),
                        dir / "mono.log"),
            0)
      << DotNetInterop::ReadFile(dir / "mono.log");
  const std::string read = DotNetInterop::ReadFile(dir / "read.txt");
  for (const std::string& line :
       {std::to_string(NameHash("Skin Controller Save")) + " True shared {\"selectedSkins\":[" +
            std::to_string(NameHash("night")) + "," + std::to_string(NameHash("badge-star")) + "]}\n",
        std::to_string(NameHash("night")) + " True shared {\"IsUnlocked\":true}\n",
        std::to_string(NameHash("wood")) + " True shared {\"IsUnlocked\":true}\n",
        std::to_string(NameHash("Skin Store Product :night")) + " True shared {\"rewardedVideoWatchedAmount\":2}\n"}) {
    EXPECT_NE(read.find(line), std::string::npos) << line << "not found in\n" << read;
  }
}

}  // namespace
}  // namespace skins_test
