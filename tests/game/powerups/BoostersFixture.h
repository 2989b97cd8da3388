#pragma once
// The game scene on the booster boards of tests/game/fixtures/boosters (see
// its README) with the shipped boosters (a 10 s freeze), saving into a
// folder of each test's own, and helpers to
// reach the boosters and watch their events.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "economy/CurrenciesController.h"
#include "economy/CurrenciesDatabase.h"
#include "engine/io/FileWriter.h"
#include "engine/json/ContentFile.h"
#include "engine/platform/DataDirectory.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUSettings.h"
#include "support/GameSceneFixture.h"

namespace boosters_test {

using Brakmor::PUController;
using Brakmor::PUType;

constexpr int DESTROY_PLANK_LEVEL = 0;
constexpr int HANGING_PLANK_LEVEL = 1;
constexpr int AGAINST_THE_CLOCK_LEVEL = 3;
constexpr int TWO_PLANKS_LEVEL = 4;

class BoostersTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    // Saves go to a folder of the test's own: test programs run side by side.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir = std::filesystem::temp_directory_path() / ("sb-boosters-" + std::string(info->test_suite_name()) + "-" +
                                                         info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    previousDataDir = engine::DataDirectory::Get();
    engine::DataDirectory::Set(dataDir.string());
    GameSceneTest::SetUp();
    const std::string root = engine::ContentFile::Root();
    engine::ContentFile::SetRoot(std::string(SCREWBOARD_TEST_FIXTURES) + "/game/fixtures/boosters");
    const auto problems = Brakmor::LevelDatabase::Load(content.levels);
    engine::ContentFile::SetRoot(root);
    ASSERT_TRUE(problems.empty()) << problems.front();
  }
  void TearDown() override {
    for (const engine::EventToken token : tokens) PUController::Used().Remove(token);
    GameSceneTest::TearDown();
    Brakmor::CurrenciesController::Reset();
    engine::FileWriter::Flush();
    engine::DataDirectory::Set(previousDataDir);
    std::filesystem::remove_all(dataDir);
  }

  // The shipped coins, as the start-up module sets them up (before Build).
  void StartCurrencies() {
    const std::string root = engine::ContentFile::Root();
    engine::ContentFile::SetRoot(SCREWBOARD_SOURCE_CONTENT_DIR);
    const auto problems = Brakmor::CurrenciesDatabase::Load(currencies);
    engine::ContentFile::SetRoot(root);
    ASSERT_TRUE(problems.empty()) << problems.front();
    Brakmor::CurrenciesController::Init(currencies);
  }

  static Brakmor::PUBehavior& Booster(PUType type) {
    Brakmor::PUBehavior* behavior = PUController::GetPowerUpBehavior(type);
    EXPECT_NE(behavior, nullptr);
    return *behavior;
  }
  static int Amount(PUType type) { return PUController::PowerUpAmount(type); }

  // Every Used notice from now on, by type name.
  void RecordUses() {
    tokens.push_back(PUController::Used().Add([this](PUType type) { uses.push_back(Name(type)); }));
  }
  static std::string Name(PUType type) { return engine::EnumNames<PUType>::names[static_cast<size_t>(type)]; }

  std::filesystem::path dataDir;
  std::string previousDataDir;
  Brakmor::CurrenciesDatabase currencies;
  std::vector<std::string> uses;
  std::vector<engine::EventToken> tokens;
};

}  // namespace boosters_test
