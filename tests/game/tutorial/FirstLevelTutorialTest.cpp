#include <gtest/gtest.h>

#include "game/GameController.h"
#include "game/GameParticles.h"
#include "game/LevelController.h"
#include "game/board/PlankBehavior.h"
#include "game/board/ScrewBehavior.h"
#include "game/tutorial/FirstLevelTutorial.h"
#include "TutorialFixture.h"
#include "ui/UIController.h"
#include "ui/menu/UIMainMenu.h"

namespace tutorial_tests {
namespace {

using Brakmor::FirstLevelTutorial;
using Brakmor::LevelController;
using Brakmor::TutorialCanvasController;
using Brakmor::TutorialID;

class FirstLevelTutorialTest : public TutorialTest {
 protected:
  // A new player's first start: straight into level 1 with the tutorial.
  void Start() {
    Build();
    Frames(15);
    tutorial = Tutorial<FirstLevelTutorial>(TutorialID::FirstLevel);
    ASSERT_NE(tutorial, nullptr);
    screwHole = glm::vec2(Loader().BaseHoles()[1]->Position());
    freeHole = glm::vec2(Loader().BaseHoles()[0]->Position());
  }
  void ExpectFirstHint() {
    EXPECT_EQ(tutorial->Step(), 1);
    EXPECT_TRUE(TutorialCanvasController::IsPointerActive());
    EXPECT_STREQ(TutorialCanvasController::PointerAnimation(), "Click");
    EXPECT_EQ(glm::vec2(TutorialCanvasController::PointerPosition()), screwHole);
    EXPECT_EQ(Game().MessageBox().Text(), "<color=#FF0000>Tap</color> to unscrew!");
    ExpectBoxBeyond(screwHole.y - 2.8f, -1.0f);
  }
  // The box's edge nearest the pointed-at hole lies at `edge`, the box on the
  // far side of it (`side` -1 below, +1 above), and no part of it over a plank.
  void ExpectBoxBeyond(float edge, float side) {
    const std::vector<glm::vec3> points = MessageBoxWorldPoints();
    float nearest = side < 0.0f ? -1e9f : 1e9f;
    for (const glm::vec3& p : points) nearest = side < 0.0f ? std::max(nearest, p.y) : std::min(nearest, p.y);
    EXPECT_NEAR(nearest, edge, 0.05f);
    EXPECT_GT(side * (MessageBoxWorldY() - edge), 0.3f) << "the box lies beyond its edge";
    for (const Brakmor::PlankBehavior* plank : Loader().Planks()) {
      for (const glm::vec3& p : points) EXPECT_FALSE(plank->DoesPointOverlapsCollider(p)) << p.x << " " << p.y;
    }
  }
  void ExpectSecondHint() {
    EXPECT_EQ(tutorial->Step(), 2);
    EXPECT_EQ(glm::vec2(TutorialCanvasController::PointerPosition()), freeHole);
    EXPECT_EQ(Game().MessageBox().Text(), "<color=#FF0000>Tap</color> to place screw!");
    ExpectBoxBeyond(freeHole.y + 2.4f, 1.0f);
  }

  FirstLevelTutorial* tutorial = nullptr;
  glm::vec2 screwHole{0.0f};
  glm::vec2 freeHole{0.0f};
};

// The level opens stripped down, with the countdown held, the hand on the
// screw's hole and the first instruction under it.
TEST_F(FirstLevelTutorialTest, TheFirstLevelOpensOnTheFirstHint) {
  Start();
  ASSERT_TRUE(LevelController::IsLevelLoaded());
  EXPECT_EQ(LevelController::DisplayedLevelIndex(), 0);
  ExpectFirstHint();
  EXPECT_TRUE(Game().MessageBox().IsShown());
  EXPECT_FALSE(Game().exitButton.Get()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Game().levelNumberText.Get()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Game().gameplayTimer.Get()->GetGameObject().ActiveSelf());
  const float timeLeft = LevelController::GameplayTimer()->CurrentTime();
  Frames(120);
  EXPECT_FALSE(LevelController::GameplayTimer()->IsActive());
  EXPECT_EQ(LevelController::GameplayTimer()->CurrentTime(), timeLeft);
  // The hand is drawn where the board point is.
  const engine::RectTransform& pointer = engine::RectTransform::Of(
      TutorialCanvasController::Instance()->pointerAnimator.Get()->GetGameObject());
  const engine::Rect drawn = pointer.ScreenRect();
  EXPECT_NEAR(drawn.Center().x, PointerScreen().x, 1.0f);
  EXPECT_NEAR(drawn.Center().y, PointerScreen().y, 1.0f);
  EXPECT_FALSE(tutorial->IsFinished());
}

// Picking, dropping and picking the screw again moves the hint and the hand
// between the two holes each time.
TEST_F(FirstLevelTutorialTest, SelectingAndDeselectingMovesTheHintBetweenTheHoles) {
  Start();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    TapScreen(PointerScreen());
    Frames(20);  // the box's bounce is over
    ASSERT_NE(Brakmor::ScrewBehavior::SelectedScrew(), nullptr);
    ExpectSecondHint();
    TapBoard(screwHole);  // the screw again: dropped
    Frames(20);
    ASSERT_EQ(Brakmor::ScrewBehavior::SelectedScrew(), nullptr);
    ExpectFirstHint();
  }
  EXPECT_FALSE(tutorial->IsFinished());
}

// Following the hand: the screw leaves its hole, the tutorial is finished in
// the save, celebrates once and leaves the rest of the level to the player.
TEST_F(FirstLevelTutorialTest, FollowingThePointerFinishesTheTutorialForGood) {
  Start();
  TapScreen(PointerScreen());
  Frames(2);
  TapScreen(PointerScreen());
  Frames(2);
  EXPECT_TRUE(Record(TutorialID::FirstLevel)->isFinished);
  EXPECT_TRUE(tutorial->IsFinished());
  EXPECT_EQ(tutorial->Step(), 3);
  EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
  EXPECT_FALSE(Game().MessageBox().IsShown());
  EXPECT_TRUE(SoundStarted("tutorialComplete"));
  EXPECT_TRUE(ParticlePlaying(Brakmor::GameParticles::TUTORIAL_COMPLETE));
  EXPECT_FALSE(LevelController::GameplayTimer()->IsActive());
  // The screw is picked and dropped again later: no hint comes back.
  Frames(30);
  if (ScrewAt(freeHole) != nullptr) {
    TapBoard(freeHole);
    Frames(2);
    TapBoard(freeHole);
    Frames(2);
  }
  EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
  EXPECT_FALSE(Game().MessageBox().IsShown());
}

// Another level loaded over the first one before the tutorial is done (a
// development start at another level): the hints go, the page is whole, the
// tutorial is not finished, and the first level brings it back.
TEST_F(FirstLevelTutorialTest, AnotherLevelInTheFirstOnesPlaceSendsTheTutorialAway) {
  Start();
  TapScreen(PointerScreen());  // the screw picked up
  Frames(2);
  ASSERT_EQ(tutorial->Step(), 2);
  Brakmor::GameController::LoadLevel(4);
  Frames(15);
  EXPECT_EQ(LevelController::DisplayedLevelIndex(), 4);
  EXPECT_FALSE(tutorial->IsFinished());
  EXPECT_FALSE(Record(TutorialID::FirstLevel)->isFinished);
  EXPECT_EQ(tutorial->Step(), 0);
  EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
  EXPECT_FALSE(Game().MessageBox().IsShown());
  EXPECT_TRUE(Game().exitButton.Get()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Game().levelNumberText.Get()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Game().replayButton.Get()->GetGameObject().ActiveSelf());

  Brakmor::GameController::LoadLevel(0);
  Frames(15);
  screwHole = glm::vec2(Loader().BaseHoles()[1]->Position());
  freeHole = glm::vec2(Loader().BaseHoles()[0]->Position());
  ExpectFirstHint();
}

// A finished tutorial is not offered again: the next start shows the menu.
TEST_F(FirstLevelTutorialTest, AFinishedTutorialLeavesTheNextStartToTheMenu) {
  Record(TutorialID::FirstLevel)->isFinished = true;
  Build();
  EXPECT_TRUE(Brakmor::UIController::IsDisplayed<Brakmor::UIMainMenu>());
  EXPECT_FALSE(LevelController::IsLevelLoaded());
  EXPECT_EQ(Tutorial<FirstLevelTutorial>(TutorialID::FirstLevel)->Step(), 0);
  EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
}

}  // namespace
}  // namespace tutorial_tests
