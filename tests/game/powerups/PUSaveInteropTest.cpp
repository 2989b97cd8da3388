// The four booster records in a save file the game writes are read by a
// standard .NET binary formatter (Mono's, through the save suite's interop
// program) as "powerUp_<type>" entries holding Amount and IsUnlocked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "BoostersFixture.h"
#include "core/common/NameHash.h"
#include "support/DotNetInterop.h"
#include "core/save/SaveController.h"
#include "engine/io/FileWriter.h"

namespace boosters_test {
namespace {

using testing_support::DotNetInterop;

std::string Quote(const std::filesystem::path& path) { return DotNetInterop::Quote(path); }

using PUSaveInteropTest = BoostersTest;

TEST_F(PUSaveInteropTest, TheFormatterReadsEveryBoosterRecord) {
  if (!DotNetInterop::Available()) {
    GTEST_SKIP() << DotNetInterop::MISSING << ": the booster records are not checked against a .NET binary formatter";
  }
  const DotNetInterop interop(dataDir.Path() / "interop");
  ASSERT_TRUE(interop.Compiled()) << interop.CompileLog();

  Build();
  PUController::SetPowerUpAmount(PUType::DestroyPlank, 7);
  PUController::UnlockPowerUp(PUType::RemoveScrew);
  PUController::AddPowerUp(PUType::Timer, 2);
  Brakmor::SaveController::Save(false, false);
  engine::FileWriter::Flush();

  ASSERT_EQ(interop.Run("read " + Quote(dataDir.Path() / "save") + " " + Quote(dataDir.Path() / "read.txt"), dataDir.Path() / "mono.log"), 0)
      << DotNetInterop::ReadFile(dataDir.Path() / "mono.log");
  const std::string read = DotNetInterop::ReadFile(dataDir.Path() / "read.txt");
  const struct {
    const char* name;
    int amount;
    bool unlocked;
  } expected[] = {{"DestroyPlank", 7, false},
                  {"AddExtraHole", Booster(PUType::AddExtraHole).Settings().DefaultAmount(), false},
                  // Unlocked, so its tutorial left exactly one to learn with.
                  {"RemoveScrew", 1, true},
                  {"Timer", Booster(PUType::Timer).Settings().DefaultAmount() + 2, false}};
  for (const auto& record : expected) {
    std::ostringstream line;
    line << Brakmor::NameHash(std::string("powerUp_") + record.name) << " True shared {\"Amount\":" << record.amount
         << ",\"IsUnlocked\":" << (record.unlocked ? "true" : "false") << "}\n";
    EXPECT_NE(read.find(line.str()), std::string::npos) << record.name << " not found as " << line.str() << "in\n"
                                                        << read;
  }
}

}  // namespace
}  // namespace boosters_test
