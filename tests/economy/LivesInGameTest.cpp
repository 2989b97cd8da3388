// The lives in the game scene: the manager starts with the scene, and taking
// a win home gives back the life the level cost.
#include <gtest/gtest.h>

#include "economy/lives/LivesManager.h"
#include "support/GameSceneFixture.h"
#include "ui/complete/UIComplete.h"

namespace economy_test {
namespace {

using LivesInGameTest = testing_support::GameSceneTest;

TEST_F(LivesInGameTest, TheSceneStartsFullAndAWinTakenHomeGivesTheLifeBack) {
  Build();
  EXPECT_EQ(Brakmor::LivesManager::Lives(), 5);
  Brakmor::LivesManager::RemoveLife();
  ASSERT_NE(Brakmor::UIController::GetPage<Brakmor::UIComplete>(), nullptr);
  Brakmor::UIController::GetPage<Brakmor::UIComplete>()->HomeButton();
  EXPECT_EQ(Brakmor::LivesManager::Lives(), 5);
  Brakmor::UIController::GetPage<Brakmor::UIComplete>()->HomeButton();
  EXPECT_EQ(Brakmor::LivesManager::Lives(), 5) << "never beyond the maximum";
}

}  // namespace
}  // namespace economy_test
