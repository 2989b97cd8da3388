#pragma once
// The game scene on the booster boards of tests/game/fixtures/boosters (see
// its README) with the shipped boosters (a 10 s freeze), saving into a
// folder of each test's own, and helpers to
// reach the boosters and watch their events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CurrenciesController.h"
#include "engine/json/ContentFile.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUSettings.h"
#include "support/GameSceneFixture.h"
#include "support/OwnDataDirectory.h"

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

  // Saves go to a folder of the test's own.
  testing_support::OwnDataDirectory dataDir{"sb-boosters"};
  std::vector<std::string> uses;
  std::vector<engine::EventToken> tokens;
};

}  // namespace boosters_test
