#include <gtest/gtest.h>

#include "core/init/GameLoading.h"
#include "economy/lives/LivesManager.h"
#include "engine/log/LogCapture.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/tutorial/FirstLevelTutorial.h"
#include "game/tutorial/TutorialBaseSave.h"
#include "game/tutorial/TutorialController.h"
#include "support/GameSceneFixture.h"
#include "ui/Overlay.h"
#include "ui/SwapOverlayPanel.h"
#include "ui/complete/UIComplete.h"
#include "ui/game/UILevelNumberText.h"
#include "ui/game/UIGame.h"
#include "ui/gameover/UIGameOver.h"
#include "ui/menu/UIMainMenu.h"
#include "ui/pause/UIPause.h"

namespace flow_tests {
namespace {

using Brakmor::GameController;
using Brakmor::LevelController;
using Brakmor::UIController;

class GameControllerTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    Brakmor::GameLoading::Reset();
  }
  void TearDown() override {
    Brakmor::GameLoading::Reset();
    GameSceneTest::TearDown();
  }
  // Builds the scene without running its first frame.
  void BuildScene() { Brakmor::GameScene::Build(engine->ActiveScene(), content); }
  // Lets the timer run out on the stage being played.
  void FailLevel() {
    ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIGameOver>(); }, SHORTEST_COUNTDOWN + 2.0f));
  }
};

// The first frame: a new player with the first-level tutorial waiting goes
// straight into level 1; everyone else sees the menu. The loading screen may
// hide either way.
TEST_F(GameControllerTest, TheFirstFrameStartsTheTutorialOrShowsTheMenu) {
  struct Case {
    const char* name;
    int displayedLevel;
    bool showTutorial;
    bool haveTutorial;
    bool finished;
    bool tutorial;
  };
  for (const Case& c : {Case{"new player", 0, true, true, false, true}, Case{"finished", 0, true, true, true, false},
                        Case{"switched off", 0, false, true, false, false}, Case{"level 4", 3, true, true, false, false},
                        Case{"no tutorial", 0, true, false, false, false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    SetData({{"showTutorial", c.showTutorial}});
    Brakmor::SaveController::GetSaveObject<Brakmor::LevelSave>(Brakmor::LevelSave::SAVE_NAME)->DisplayLevelIndex =
        c.displayedLevel;
    Brakmor::SaveController::GetSaveObject<Brakmor::TutorialBaseSave>("TUTORIAL:FirstLevel")->isFinished = c.finished;
    BuildScene();
    auto* tutorial = dynamic_cast<Brakmor::FirstLevelTutorial*>(
        Brakmor::TutorialController::GetTutorial(Brakmor::TutorialID::FirstLevel));
    ASSERT_NE(tutorial, nullptr);
    // Out of the registry while disabled.
    if (!c.haveTutorial) tutorial->SetEnabled(false);
    Frames(1);
    // A started tutorial points at the first screw once its level is there.
    EXPECT_EQ(tutorial->Step(), c.tutorial ? 1 : 0);
    EXPECT_EQ(LevelController::IsLevelLoaded(), c.tutorial);
    EXPECT_EQ(UIController::IsDisplayed<Brakmor::UIGame>(), c.tutorial);
    EXPECT_EQ(UIController::IsDisplayed<Brakmor::UIMainMenu>(), !c.tutorial);
    EXPECT_TRUE(Brakmor::GameLoading::IsReadyToHide());
  }
}

TEST_F(GameControllerTest, AMissingLevelControllerIsLoggedAndTheRestStillStarts) {
  engine::LogCapture log;
  auto& ui = engine::GameObject::Create("UI Canvas")->AddComponent<UIController>();
  engine::GameObject::Create("Scripts Holder")->AddComponent<GameController>(ui);
  EXPECT_TRUE(log.Contains("Scripts Holder doesn't have LevelController script added to it"));
  EXPECT_TRUE(log.Contains("Scripts Holder doesn't have ParticlesController script added to it"));
  EXPECT_TRUE(log.Contains("Scripts Holder doesn't have FloatingTextController script added to it"));
  EXPECT_TRUE(log.Contains("Scripts Holder doesn't have SkinsController script added to it"));
  EXPECT_TRUE(log.Contains("Scripts Holder doesn't have SkinStoreController script added to it"));
}

TEST_F(GameControllerTest, ReplayAfterAFailureRestartsTheSameLevelFromItsFirstStage) {
  SetData({{"gameplayTimer", {{"enabled", true}, {"value", SHORTEST_COUNTDOWN}}}});
  Build();
  StartLevel(4);  // past the fixture's levels: a random one
  const Brakmor::LevelData* level = LevelController::Level();
  FailLevel();
  EXPECT_FALSE(GameController::IsGameActive());
  EXPECT_FALSE(LevelController::IsRaycastEnabled());
  GameController::OnLevelCompleted();  // after the failure: ignored
  Frames(120);
  EXPECT_FALSE(UIController::IsDisplayed<Brakmor::UIComplete>());

  TapButtonOf(UIController::GetPage<Brakmor::UIGameOver>()->replayButton.Get());
  ASSERT_TRUE(RunUntil([] { return GameController::IsGameActive(); }, 2.0f));
  EXPECT_EQ(LevelController::DisplayedLevelIndex(), 4);
  EXPECT_EQ(LevelController::Level(), level);
  EXPECT_EQ(LevelController::StageId(), 0);
  EXPECT_TRUE(LevelController::IsRaycastEnabled());
}

TEST_F(GameControllerTest, TheNextLevelFollowsACompletedOne) {
  Build();
  StartLevel(1);
  for (Brakmor::PlankBehavior* plank : Loader().Planks()) plank->DestroyPlank();
  ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIComplete>(); }, 2.0f));
  GameController::LoadNextLevel();
  Frames(15);
  EXPECT_EQ(LevelController::DisplayedLevelIndex(), 2);
  EXPECT_EQ(LevelController::Level(), &content.levels.Levels()[2]);
  EXPECT_TRUE(GameController::IsGameActive());
}

// A stage replay rebuilds the stage being played, a frame later, with its full time.
TEST_F(GameControllerTest, ReplayingAStageRebuildsOnlyThatStage) {
  SetData({{"gameplayTimer", {{"enabled", true}, {"value", 20.0f}}}});
  Build();
  StartLevel(0);
  for (Brakmor::PlankBehavior* plank : Loader().Planks()) plank->DestroyPlank();
  ASSERT_TRUE(RunUntil([] { return !Loader().StageLoaded(); }, 2.0f));
  ASSERT_TRUE(RunUntil([] { return Loader().StageLoaded(); }, 1.0f));
  Frames(60);
  TapBoard({-2.0f, -1.0f});
  TapBoard({-2.0f, 2.0f});  // the screw moves up
  Frames(10);
  GameController::ReplayStage();
  EXPECT_FALSE(Loader().StageLoaded());
  Frames(1);
  EXPECT_EQ(LevelController::StageId(), 1);
  EXPECT_NE(ScrewAt({-2.0f, -1.0f}), nullptr);
  EXPECT_FALSE(BaseHoleAt({-2.0f, 2.0f})->IsActive());
  EXPECT_FLOAT_EQ(LevelController::GameplayTimer()->CurrentTime(), 20.0f);
  EXPECT_TRUE(GameController::IsGameActive());
}

// A replay bought after a plank fell counts the rebuilt stage's planks from
// none: the stage is complete only once all of them have fallen again.
TEST_F(GameControllerTest, AStageReplayedAfterAPlankFellIsCompleteOnlyWhenEveryPlankFallsAgain) {
  Build();
  StartLevel(3);  // one stage of two planks
  ASSERT_EQ(Loader().AmountOfPlanks(), 2);
  Loader().Planks().front()->DestroyPlank();
  Frames(10);
  GameController::ReplayStage();
  Frames(1);
  ASSERT_TRUE(Loader().StageLoaded());
  ASSERT_EQ(Loader().AmountOfPlanks(), 2);
  Loader().Planks().front()->DestroyPlank();
  Frames(60);
  EXPECT_EQ(LevelController::StageId(), 0) << "one plank of two is still on the board";
  EXPECT_FALSE(UIController::IsDisplayed<Brakmor::UIComplete>());
  Loader().Planks().back()->DestroyPlank();
  EXPECT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIComplete>(); }, 2.0f));
}

// The countdown of a level left through the pause page runs out in the
// menu: no failure sound, no game-over page, input left as it was.
TEST_F(GameControllerTest, ACountdownRunningOutAfterLeavingTheLevelIsNoFailure) {
  SetData({{"gameplayTimer", {{"enabled", true}, {"value", SHORTEST_COUNTDOWN}}}});
  Build();
  StartLevel(1);
  Frames(30);  // the exit button fades in
  TapButtonOf(UIController::GetPage<Brakmor::UIGame>()->exitButton.Get());
  Frames(30);
  Brakmor::UIPause* pause = UIController::GetPage<Brakmor::UIPause>();
  EXPECT_TRUE(UIController::IsDisplayed<Brakmor::UIPause>());
  TapButtonOf(pause->quitButton.Get());
  EXPECT_TRUE(pause->levelQuitPopUp.Get()->IsShown());
  Frames(5);  // the question is laid out
  TapButtonOf(pause->levelQuitPopUp.Get()->confirmButton.Get());
  EXPECT_EQ(Brakmor::LivesManager::Lives(), 4);
  ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIMainMenu>(); }, 1.0f));
  const size_t soundsBefore = Brakmor::AudioController::StartedSounds().size();
  ASSERT_TRUE(RunUntil([] { return LevelController::GameplayTimer()->CurrentTime() <= 0.0f; }, SHORTEST_COUNTDOWN));
  Frames(60);
  EXPECT_EQ(Brakmor::AudioController::StartedSounds().size(), soundsBefore);
  EXPECT_FALSE(UIController::IsDisplayed<Brakmor::UIGameOver>());
  EXPECT_TRUE(LevelController::IsRaycastEnabled());
}

// On phones from 9:16 to 9:21 and on a 4:3 tablet, the game camera shows
// the whole board (9.6 x 13.4 units) in the part of the screen the game
// page leaves free, clear of its top rows and of the booster bar, filling
// that part along one side.
TEST_F(GameControllerTest, TheGameCameraShowsTheWholeBoardBetweenTheTopRowsAndTheBoosterBar) {
  for (const glm::ivec2 size :
       {glm::ivec2{1080, 1920}, glm::ivec2{1080, 2520}, glm::ivec2{540, 960}, glm::ivec2{1536, 2048}}) {
    SCOPED_TRACE(size.y);
    TearDown();
    SetUp();
    engine::Screen::SetSize(size.x, size.y);
    Build();
    StartLevel(0);
    const engine::Camera& camera = *engine::Camera::Main();
    const glm::vec3 topLeft = camera.WorldToScreenPoint({-4.8f, 6.7f, 0.0f});
    const glm::vec3 bottomRight = camera.WorldToScreenPoint({4.8f, -6.7f, 0.0f});
    auto* game = UIController::GetPage<Brakmor::UIGame>();
    const engine::Rect timer = engine::RectTransform::Of(game->GameplayTimer()->GetGameObject()).ScreenRect();
    const engine::Rect exit = engine::RectTransform::Of(game->exitButton.Get()->GetGameObject()).ScreenRect();
    const engine::Rect bar = engine::RectTransform::Of(game->PowerUpsUIController()->GetGameObject()).ScreenRect();
    EXPECT_GT(topLeft.y, timer.y + timer.height);
    EXPECT_GT(topLeft.y, exit.y + exit.height);
    EXPECT_LT(bottomRight.y, bar.y);
    EXPECT_GE(topLeft.x, 0.0f);
    EXPECT_LE(bottomRight.x, static_cast<float>(size.x));
    const float freeHeight = bar.y - (timer.y + timer.height);
    const float boardHeight = bottomRight.y - topLeft.y;
    const float boardWidth = bottomRight.x - topLeft.x;
    EXPECT_TRUE(boardHeight > 0.85f * freeHeight || boardWidth > 0.85f * static_cast<float>(size.x))
        << boardWidth << " x " << boardHeight;
  }
}

// Level changes go behind the game's own sliding overlay, which starts
// switched off and covers the screen when asked.
TEST_F(GameControllerTest, TheSceneCoversLevelChangesWithItsSlidingOverlay) {
  Build();
  auto* panel = dynamic_cast<Brakmor::SwapOverlayPanel*>(Brakmor::Overlay::Panel());
  ASSERT_NE(panel, nullptr);
  engine::Canvas* canvas = panel->GetGameObject().GetComponent<engine::Canvas>();
  EXPECT_FALSE(canvas->Enabled());
  bool covered = false;
  Brakmor::Overlay::Show(0.3f, [&] { covered = true; }, true);
  EXPECT_TRUE(canvas->Enabled());
  EXPECT_TRUE(panel->loadingObject.Get()->ActiveSelf());
  EXPECT_TRUE(RunUntil([&] { return covered; }, 0.5f));
  EXPECT_EQ(panel->image.Get()->GetRectTransform().AnchoredPosition(), panel->Center());
}

// Finishes the level being played by letting every plank go, and waits
// for the complete page's buttons to take taps.
class LevelEndTest : public GameControllerTest {
 protected:
  void CompleteLevel() {
    for (Brakmor::PlankBehavior* plank : Loader().Planks()) plank->DestroyPlank();
    ASSERT_TRUE(RunUntil([] { return UIController::IsDisplayed<Brakmor::UIComplete>(); }, 4.0f));
    // The buttons pop in a second after the reward's coins land.
    ASSERT_TRUE(RunUntil([this] { return Complete().nextLevelButton.Get()->interactable; }, 5.0f));
  }
  Brakmor::UIComplete& Complete() { return *UIController::GetPage<Brakmor::UIComplete>(); }
  Brakmor::UIMainMenu& Menu() { return *UIController::GetPage<Brakmor::UIMainMenu>(); }
};

// The menu's header and its play button name the level the button starts.
TEST_F(LevelEndTest, AfterTwoLevelsAndHomeTheMenuNamesTheNextLevelTwice) {
  Build();
  StartLevel(1);  // one stage, like the next
  for (int level = 1; level <= 2; ++level) {
    CompleteLevel();
    TapButtonOf(level == 1 ? Complete().nextLevelButton.Get() : Complete().homeButton.Get());
    Frames(40);
  }
  ASSERT_TRUE(UIController::IsDisplayed<Brakmor::UIMainMenu>());
  EXPECT_EQ(Menu().playButtonText.Get()->Text(), "LEVEL 4");
  EXPECT_EQ(Brakmor::UILevelNumberText::LevelNumberText()->Text(), "LEVEL 4");
}

// Random levels off: the last authored level leads home, whichever button
// the player takes, and the menu offers that level again. On: next goes on.
TEST_F(LevelEndTest, TheLastAuthoredLevelLeadsHomeUnlessRandomLevelsAreOn) {
  const int last = static_cast<int>(content.levels.Levels().size()) - 1;
  struct Case {
    bool infinite;
    engine::Weak<engine::Button> Brakmor::UIComplete::*button;
    bool toTheMenu;
    int maxReached;
  };
  for (const Case& c : {Case{false, &Brakmor::UIComplete::nextLevelButton, true, last},
                        Case{false, &Brakmor::UIComplete::homeButton, true, last},
                        Case{true, &Brakmor::UIComplete::nextLevelButton, false, last + 1}}) {
    SCOPED_TRACE(c.infinite);
    TearDown();
    SetUp();
    SetData({{"infiniteLevels", c.infinite}});
    Build();
    StartLevel(last);
    CompleteLevel();
    TapButtonOf((Complete().*c.button).Get());
    Frames(40);
    EXPECT_EQ(UIController::IsDisplayed<Brakmor::UIMainMenu>(), c.toTheMenu);
    EXPECT_EQ(LevelController::MaxReachedLevelIndex(), c.maxReached);
    if (c.toTheMenu) {
      EXPECT_EQ(Menu().playButtonText.Get()->Text(), "LEVEL " + std::to_string(last + 1));
    }
  }
}

}  // namespace
}  // namespace flow_tests
