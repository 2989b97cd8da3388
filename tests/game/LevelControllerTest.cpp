#include <gtest/gtest.h>

#include "core/audio/AudioController.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/board/PlankSkinData.h"
#include "game/powerups/PUController.h"
#include "skins/SkinsController.h"
#include "support/GameSceneFixture.h"
#include "ui/UIController.h"
#include "ui/complete/UIComplete.h"
#include "ui/game/StageCompletePopup.h"
#include "ui/game/UIGame.h"
#include "ui/gameover/UIGameOver.h"
#include "ui/menu/UIMainMenu.h"

namespace level_tests {
namespace {

using Brakmor::GameController;
using Brakmor::LevelController;
using Brakmor::UIController;

class LevelControllerTest : public testing_support::GameSceneTest {
 protected:
  // Every plank of the stage on the board leaves it, the way the destroy-plank booster removes one.
  void DestroyAllPlanks() {
    for (Brakmor::PlankBehavior* plank : Loader().Planks()) {
      if (plank->GetGameObject().ActiveSelf()) plank->DestroyPlank();
    }
  }
  // Finishes every remaining stage of the level, waiting for each stage swap.
  void CompleteLevel() {
    while (true) {
      DestroyAllPlanks();
      if (LevelController::StageId() >= static_cast<int>(LevelController::Level()->Stages().size())) return;
      ASSERT_TRUE(RunUntil([] { return !Loader().StageLoaded(); }, 3.0f));
      ASSERT_TRUE(RunUntil([] { return Loader().StageLoaded(); }, 1.0f));
      Frames(15);
    }
  }
  void TapBesideTheMiddleHole(int level, glm::vec2 hole, bool moves);
  static const Brakmor::HoleBehavior* FirstHoleOf(const Brakmor::ScrewBehavior& screw) {
    return screw.ConnectedHoles().empty() ? nullptr : screw.ConnectedHoles().back();
  }
};

// A tap on the free board hole at `hole` beside the middle hole of a plank:
// within 0.1 the selected screw moves into both holes, beyond it nothing moves.
void LevelControllerTest::TapBesideTheMiddleHole(int level, glm::vec2 hole, bool moves) {
  Build();
  StartLevel(level);
  Brakmor::ScrewBehavior* screw = ScrewAt({1.5f, 0.0f});
  ASSERT_NE(screw, nullptr);
  TapBoard({1.5f, 0.0f});
  ASSERT_EQ(Brakmor::ScrewBehavior::SelectedScrew(), screw);
  TapBoard(hole);
  Frames(30);
  Brakmor::BaseHoleBehavior* target = BaseHoleAt(hole);
  EXPECT_EQ(target->IsActive(), moves);
  EXPECT_EQ(FirstHoleOf(*screw) == target, moves);
  EXPECT_EQ(screw->ConnectedHoles().size(), 2u);  // a plank hole and a board hole either way
}

TEST_F(LevelControllerTest, HolesFiveHundredthsApartLineUp) { TapBesideTheMiddleHole(1, {0.05f, 0.0f}, true); }
TEST_F(LevelControllerTest, HolesElevenHundredthsApartDoNot) { TapBesideTheMiddleHole(2, {0.11f, 0.0f}, false); }

TEST_F(LevelControllerTest, AFreeUncoveredHoleTakesTheSelectedScrew) {
  Build();
  StartLevel(1);
  Brakmor::ScrewBehavior* screw = ScrewAt({1.5f, 0.0f});
  TapBoard({1.5f, 0.0f});
  TapBoard({3.0f, -4.0f});
  Frames(30);
  EXPECT_TRUE(BaseHoleAt({3.0f, -4.0f})->IsActive());
  ASSERT_EQ(screw->ConnectedHoles().size(), 1u);
  EXPECT_EQ(FirstHoleOf(*screw), BaseHoleAt({3.0f, -4.0f}));
  EXPECT_FALSE(BaseHoleAt({1.5f, 0.0f})->IsActive());
}

TEST_F(LevelControllerTest, NothingMovesWhenAPlankWithoutAHoleThereLiesUnderTheUpperOne) {
  Build();
  StartLevel(3);
  Brakmor::ScrewBehavior* screw = ScrewAt({1.5f, 3.0f});
  TapBoard({1.5f, 3.0f});
  ASSERT_EQ(Brakmor::ScrewBehavior::SelectedScrew(), screw);
  TapBoard({0.0f, 3.0f});
  Frames(30);
  EXPECT_FALSE(BaseHoleAt({0.0f, 3.0f})->IsActive());
  EXPECT_EQ(ScrewAt({1.5f, 3.0f}), screw);
}

TEST_F(LevelControllerTest, ATapOnALinedUpHoleWithNoScrewSelectedDoesNothing) {
  Build();
  StartLevel(1);
  ASSERT_EQ(Brakmor::ScrewBehavior::SelectedScrew(), nullptr);
  TapBoard({0.05f, 0.0f});
  Frames(30);
  EXPECT_FALSE(BaseHoleAt({0.05f, 0.0f})->IsActive());
  EXPECT_NE(ScrewAt({1.5f, 0.0f}), nullptr);
  EXPECT_NE(ScrewAt({-1.5f, 0.0f}), nullptr);
}

// Stage 0 of 3 ends: the countdown stops, the overlay covers the board, the
// old stage goes at the cover moment and stage 1 is built one frame later
// with its countdown full.
TEST_F(LevelControllerTest, TheNextStageIsBuiltOneFrameAfterTheOverlayCoversTheBoard) {
  SetData({{"gameplayTimer", {{"enabled", true}, {"value", 40.0f}}}});
  Build();
  StartLevel(0);
  Frames(60);
  Brakmor::GameplayTimer& timer = *LevelController::GameplayTimer();
  EXPECT_LT(timer.CurrentTime(), 40.0f);
  const size_t soundsBefore = Brakmor::AudioController::StartedSounds().size();
  DestroyAllPlanks();
  EXPECT_FALSE(timer.IsActive());
  EXPECT_EQ(LevelController::StageId(), 1);
  Brakmor::StageCompletePopup* popup = UIController::GetPage<Brakmor::UIGame>()->stageCompletePopup.Get();
  ASSERT_TRUE(popup->GetGameObject().ActiveSelf());

  ASSERT_TRUE(RunUntil([&] { return !Loader().StageLoaded(); }, 2.0f));
  EXPECT_FLOAT_EQ(popup->GetGameObject().GetComponent<engine::CanvasGroup>()->alpha, 1.0f);  // the board is hidden
  const std::vector<std::string>& sounds = Brakmor::AudioController::StartedSounds();
  ASSERT_EQ(sounds.size(), soundsBefore + 1);
  EXPECT_EQ(sounds.back(), "levelComplete");
  EXPECT_FALSE(timer.IsActive());
  Frames(1);
  ASSERT_TRUE(Loader().StageLoaded());
  EXPECT_EQ(LevelController::Stage(), &LevelController::Level()->Stages()[1]);
  EXPECT_TRUE(timer.IsActive());
  EXPECT_FLOAT_EQ(timer.CurrentTime(), 40.0f);
  EXPECT_NE(ScrewAt({-2.0f, -1.0f}), nullptr);
}

// The last plank of the last stage: input off, boosters granted on the first
// completion only, one completion report however often it is repeated, and a
// failure after it ignored.
TEST_F(LevelControllerTest, TheLastPlankCompletesTheLevelOnce) {
  SetData({{"gameplayTimer", {{"enabled", true}, {"value", 40.0f}}}});
  Build();
  StartLevel(0);
  int completePages = 0;
  UIController::PageOpened().Add([&](Brakmor::UIPage&, std::type_index type) {
    if (type == typeid(Brakmor::UIComplete)) ++completePages;
  });
  const int timers = Brakmor::PUController::PowerUpAmount(Brakmor::PUType::Timer);
  CompleteLevel();
  EXPECT_FALSE(LevelController::IsRaycastEnabled());
  EXPECT_FALSE(GameController::IsGameActive());
  EXPECT_EQ(Brakmor::PUController::PowerUpAmount(Brakmor::PUType::Timer), timers + 2);
  LevelController::UpdateDestroyedPlanks();
  GameController::OnLevelCompleted();
  GameController::OnLevelFailed();
  Frames(120);
  EXPECT_EQ(completePages, 1);
  EXPECT_TRUE(UIController::IsDisplayed<Brakmor::UIComplete>());
  EXPECT_FALSE(UIController::IsDisplayed<Brakmor::UIGameOver>());
  EXPECT_EQ(LevelController::DisplayedLevelIndex(), 1);
  EXPECT_EQ(LevelController::GetCurrentLevelReward(), 50);

  // The same level again: no boosters, a fifth of the coins.
  StartLevel(0);
  CompleteLevel();
  EXPECT_EQ(Brakmor::PUController::PowerUpAmount(Brakmor::PUType::Timer), timers + 2);
  EXPECT_EQ(LevelController::GetCurrentLevelReward(), 10);
}

TEST_F(LevelControllerTest, AReplayPaysTheRoundedShareOfTheLevelReward) {
  Build();
  StartLevel(1);
  LevelController::GetLevelSave()->MaxReachedLevelIndex = 5;  // completed before
  CompleteLevel();
  struct Case {
    int base;
    int percent;
    bool enabled;
    int reward;
  };
  for (const Case& c : {Case{50, 20, true, 10}, Case{75, 20, true, 20}, Case{25, 20, true, 0}, Case{45, 20, true, 10},
                        Case{50, 20, false, 0}}) {
    SCOPED_TRACE(c.base);
    Brakmor::GameData data;
    engine::JsonReader reader(true);
    reader.Read(nlohmann::json{{"coinsRewardPerLevel", c.base},
                               {"replayingLevelRewardPercent", {{"enabled", c.enabled}, {"value", c.percent}}}},
                data, "");
    GameController::SetData(data);
    EXPECT_EQ(LevelController::GetCurrentLevelReward(), c.reward);
  }
}

// Every free board hole blocked: the hint shows on the sixth empty check
// (3 s) and goes within one check of a hole becoming usable.
TEST_F(LevelControllerTest, TheNoMoreMovesHintFollowsTheBlockedHoles) {
  Build();
  UIController::DisablePage<Brakmor::UIMainMenu>();
  Brakmor::GameController::LoadLevel(3);
  engine::CanvasGroup* hint = UIController::GetPage<Brakmor::UIGame>()->noMoreMovesIndicator.Get();
  Frames(static_cast<int>(2.9f / DT));
  EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
  Frames(static_cast<int>(0.2f / DT));
  EXPECT_TRUE(hint->GetGameObject().ActiveSelf());

  // The lower plank goes: the hole is covered only by the upper plank, holed there.
  for (Brakmor::PlankBehavior* plank : Loader().Planks()) {
    if (plank->Layer() == 0) plank->DestroyPlank();
  }
  Frames(static_cast<int>((0.5f + Brakmor::UIGame::NO_MORE_MOVES_FADE_DURATION) / DT) + 2);
  EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
}

TEST_F(LevelControllerTest, LeavingAndStartingLevelsKeepsOneObstructedHolesCheck) {
  Build();
  EXPECT_EQ(LevelController::RunningObstructedHolesCheckers(), 0);
  StartLevel(1);
  StartLevel(2);
  GameController::ReturnToMenu();
  Frames(2);
  EXPECT_EQ(LevelController::RunningObstructedHolesCheckers(), 0);
  StartLevel(3);
  StartLevel(1);
  Frames(2);
  EXPECT_EQ(LevelController::RunningObstructedHolesCheckers(), 1);
}

// The stage's objects come from the loaded skin's pools: a skin chosen in
// play must not tear them down under the stage (the board check and the
// stage's removal would reach freed objects). It is loaded once the stage
// is taken down, and the next stage is built in it.
TEST_F(LevelControllerTest, ASkinChosenDuringAStageWaitsForTheStageToBeTakenDown) {
  Build();
  StartLevel(2);
  Brakmor::SkinsController& skins = *Brakmor::SkinsController::Instance();
  const auto* night = dynamic_cast<const Brakmor::PlankSkinData*>(skins.GetSkinData("night"));
  ASSERT_NE(night, nullptr);
  const Brakmor::PlanksSkinData* before = LevelController::LoadedSkin();
  ASSERT_NE(before, &night->PlanksSkinData());
  const size_t screws = Loader().Screws().size();

  skins.SelectSkin("night");
  Frames(90);  // the obstructed-holes check walks the stage's board holes
  EXPECT_EQ(LevelController::LoadedSkin(), before);
  EXPECT_EQ(Loader().Screws().size(), screws);
  for (Brakmor::ScrewBehavior* screw : Loader().Screws()) EXPECT_TRUE(screw->GetGameObject().ActiveSelf());

  GameController::LoadLevel(1);
  Frames(15);
  EXPECT_EQ(LevelController::LoadedSkin(), &night->PlanksSkinData());
  EXPECT_TRUE(Loader().StageLoaded());
}

// Without a stage there is nothing to wait for.
TEST_F(LevelControllerTest, ASkinChosenInTheMenuIsLoadedAtOnce) {
  Build();
  Brakmor::SkinsController& skins = *Brakmor::SkinsController::Instance();
  const auto* night = dynamic_cast<const Brakmor::PlankSkinData*>(skins.GetSkinData("night"));
  ASSERT_NE(night, nullptr);
  skins.SelectSkin("night");
  EXPECT_EQ(LevelController::LoadedSkin(), &night->PlanksSkinData());
}

}  // namespace
}  // namespace level_tests
