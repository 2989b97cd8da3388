// The four booster records in a save file the game writes are read by a
// standard .NET binary formatter (Mono's, through the save suite's interop
// program) as "powerUp_<type>" entries holding Amount and IsUnlocked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "BoostersFixture.h"
#include "core/common/NameHash.h"
#include "core/save/SaveController.h"
#include "engine/io/FileWriter.h"

namespace boosters_test {
namespace {

bool Has(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}
std::string Quote(const std::filesystem::path& path) { return "'" + path.string() + "'"; }
std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using PUSaveInteropTest = BoostersTest;

TEST_F(PUSaveInteropTest, TheFormatterReadsEveryBoosterRecord) {
  if (!Has("mcs") || !Has("mono")) {
    GTEST_SKIP() << "mcs and mono are not installed (Debian packages mono-mcs and mono-runtime, listed in "
                    "scripts/setup.sh): the booster records are not checked against a .NET binary formatter";
  }
  // The assembly's simple name must match the save file's library name.
  const std::string compile = "mcs -nologo -out:" + Quote(dataDir / "Screwboard.exe") + " " +
                              Quote(std::string(SCREWBOARD_TEST_FIXTURES) + "/core/save/fixtures/SaveInterop.cs") +
                              " >" + Quote(dataDir / "mcs.log") + " 2>&1";
  ASSERT_EQ(std::system(compile.c_str()), 0) << Read(dataDir / "mcs.log");

  Build();
  PUController::SetPowerUpAmount(PUType::DestroyPlank, 7);
  PUController::UnlockPowerUp(PUType::RemoveScrew);
  PUController::AddPowerUp(PUType::Timer, 2);
  Brakmor::SaveController::Save(false, false);
  engine::FileWriter::Flush();

  const std::string run = "mono " + Quote(dataDir / "Screwboard.exe") + " read " + Quote(dataDir / "save") + " " +
                          Quote(dataDir / "read.txt") + " >" + Quote(dataDir / "mono.log") + " 2>&1";
  ASSERT_EQ(std::system(run.c_str()), 0) << Read(dataDir / "mono.log");
  const std::string read = Read(dataDir / "read.txt");
  const struct {
    const char* name;
    int amount;
    bool unlocked;
  } expected[] = {{"DestroyPlank", 7, false},
                  {"AddExtraHole", Booster(PUType::AddExtraHole).Settings().DefaultAmount(), false},
                  {"RemoveScrew", Booster(PUType::RemoveScrew).Settings().DefaultAmount(), true},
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
