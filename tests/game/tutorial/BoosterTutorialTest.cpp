#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/ui/ActiveButtons.h"
#include "game/GameController.h"
#include "game/GameParticles.h"
#include "game/LevelController.h"
#include "game/board/BaseBehavior.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/PlankBehavior.h"
#include "game/board/PlankHoleBehavior.h"
#include "game/board/ScrewBehavior.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUSettings.h"
#include "game/powerups/PUUIBehavior.h"
#include "game/powerups/PUUIController.h"
#include "game/tutorial/PUSelectingTutorial.h"
#include "game/tutorial/PUTimerTutorial.h"
#include "TutorialFixture.h"
#include "core/save/SaveController.h"
#include "core/tween/TweenInitModule.h"
#include "engine/io/FileWriter.h"
#include "support/OwnDataDirectory.h"
#include "ui/menu/UIMainMenu.h"
#include "ui/tutorial/TutorialSpace.h"

namespace tutorial_tests {
namespace {

using Brakmor::BoosterTutorial;
using Brakmor::LevelController;
using Brakmor::PUController;
using Brakmor::PUType;
using Brakmor::TutorialCanvasController;
using Brakmor::TutorialID;

// Where the player applies a selecting booster.
enum class Target { Plank, FreeBoard, Screw };

class BoosterTutorialTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    Record(TutorialID::FirstLevel)->isFinished = true;
  }

  static int Amount(PUType type) { return PUController::PowerUpAmount(type); }
  static int DefaultAmount(PUType type) { return PUController::GetPowerUpBehavior(type)->Settings().DefaultAmount(); }
  static engine::RectTransform& Button(PUType type) {
    return engine::RectTransform::Of(PUController::PowerUpsUIController()->GetPanel(type)->GetGameObject());
  }
  static bool Lifted(const engine::RectTransform& rect) {
    for (const auto& lifted : TutorialCanvasController::ActiveTransformCases()) {
      if (lifted.rectTransform.Get() == &rect) return true;
    }
    return false;
  }
  void TapButton(PUType type) {
    TapScreen(Button(type).ScreenRect().Center());
    Frames(2);
  }
  // A board point clear of planks and holes, for a new hole.
  static glm::vec2 FreeBoardPoint() {
    for (float y = -5.5f; y <= 5.5f; y += 0.25f) {
      for (float x = -4.0f; x <= 4.0f; x += 0.25f) {
        const auto colliders = engine::Physics2D::OverlapCircleAll({x, y}, 0.7f);
        if (colliders.size() == 1 && colliders[0] == Loader().BaseBoard()->BoxCollider()) return {x, y};
      }
    }
    ADD_FAILURE() << "no free board point";
    return glm::vec2(0.0f);
  }
  // A point on a plank clear of screws and board holes, so the tap lands on
  // the plank itself.
  static glm::vec2 PlankPoint() {
    const auto clear = [](glm::vec2 p) {
      for (Brakmor::ScrewBehavior* screw : Loader().Screws()) {
        if (screw->GetGameObject().ActiveSelf() && glm::length(glm::vec2(screw->Position()) - p) < 0.8f) return false;
      }
      for (Brakmor::BaseHoleBehavior* hole : Loader().BaseHoles()) {
        if (glm::length(glm::vec2(hole->Position()) - p) < 0.8f) return false;
      }
      return true;
    };
    for (Brakmor::PlankBehavior* plank : Loader().Planks()) {
      if (!plank->GetGameObject().ActiveSelf()) continue;
      for (float y = -5.5f; y <= 5.5f; y += 0.25f) {
        for (float x = -4.0f; x <= 4.0f; x += 0.25f) {
          if (plank->DoesPointOverlapsCollider({x, y, 0.0f}) && clear({x, y})) return {x, y};
        }
      }
    }
    ADD_FAILURE() << "no clear point on a plank";
    return glm::vec2(0.0f);
  }
  void Apply(Target target) {
    glm::vec2 point{0.0f};
    switch (target) {
      case Target::Plank: point = PlankPoint(); break;
      case Target::FreeBoard: point = FreeBoardPoint(); break;
      case Target::Screw:
        for (Brakmor::ScrewBehavior* screw : Loader().Screws()) {
          if (screw->GetGameObject().ActiveSelf()) point = glm::vec2(screw->Position());
        }
        break;
    }
    TapBoard(point);
    Frames(2);
  }
  void ExpectHighlighted(const BoosterTutorial& tutorial, PUType type) {
    EXPECT_EQ(tutorial.Step(), BoosterTutorial::STEP_HIGHLIGHT);
    EXPECT_TRUE(TutorialCanvasController::IsDimmed());
    EXPECT_TRUE(Lifted(Button(type)));
    // Lifted the frame it is shown, the box keeps its size and its place
    // across the screen.
    const engine::RectTransform& box = *Game().MessageBox().rectTransform.Get();
    EXPECT_TRUE(Lifted(box));
    Frames(1);
    EXPECT_NEAR(box.ScreenRect().Center().x, engine::Screen::Width() * 0.5f, 2.0f);
    EXPECT_GT(box.ScreenRect().width, engine::Screen::Width() * 0.7f);
    EXPECT_STREQ(TutorialCanvasController::PointerAnimation(), "Show");
    const glm::vec3 button = Brakmor::TutorialSpace::WorldPositionOf(Button(type));
    EXPECT_NEAR(TutorialCanvasController::PointerPosition().y, button.y + 2.8f, 0.01f);
    EXPECT_EQ(Game().MessageBox().Text(),
              BoosterTutorial::FormatMessage(tutorial.firstMessage, {1.0f, 0.0f, 0.0f, 1.0f}));
  }
};

// The three boosters applied to the board share one script: one booster to
// learn with (a player holding 5 has exactly 1), the lit button, the hint on
// the board once selected, back to the lit button when unselected, and once
// used the default amount and the tutorial finished for good. The countdown
// does not run from the tutorial's start.
TEST_F(BoosterTutorialTest, TheSelectingBoostersAreTaughtByOneScript) {
  struct Case {
    PUType type;
    TutorialID id;
    const char* secondMessage;
    Target target;
  };
  for (const Case& c : {Case{PUType::AddExtraHole, TutorialID::PUExtraHole,
                             "<color=#FF0000>Tap</color> on the board<br>to add a hole!", Target::FreeBoard},
                        Case{PUType::RemoveScrew, TutorialID::PURemoveScrew,
                             "<color=#FF0000>Tap</color> on the screw to remove it!", Target::Screw},
                        Case{PUType::DestroyPlank, TutorialID::PURemovePlank,
                             "<color=#FF0000>Tap</color> on plank to remove it!", Target::Plank}}) {
    SCOPED_TRACE(Brakmor::ITutorial::SaveName(c.id));
    TearDown();
    SetUp();
    ReachUnlock(c.type, 5);
    auto* tutorial = Tutorial<Brakmor::PUSelectingTutorial>(c.id);
    ASSERT_NE(tutorial, nullptr);
    ExpectHighlighted(*tutorial, c.type);
    EXPECT_EQ(Amount(c.type), 1);
    EXPECT_FALSE(LevelController::GameplayTimer()->IsActive());
    EXPECT_FALSE(Game().gameplayTimer.Get()->GetGameObject().ActiveSelf());
    const float timeLeft = LevelController::GameplayTimer()->CurrentTime();

    TapButton(c.type);
    EXPECT_EQ(PUController::SelectedPU(), PUController::GetPowerUpBehavior(c.type));
    EXPECT_EQ(tutorial->Step(), BoosterTutorial::STEP_SELECTED);
    EXPECT_FALSE(TutorialCanvasController::IsDimmed());
    EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
    EXPECT_FALSE(Lifted(Button(c.type)));
    EXPECT_EQ(Game().MessageBox().Text(), c.secondMessage);
    // Over none of the stage's screws and holes; at the designed height where that is clear.
    const engine::Rect box = Game().MessageBox().rectTransform.Get()->ScreenRect();
    std::vector<glm::vec3> pieces;
    for (const Brakmor::ScrewBehavior* screw : Loader().Screws()) pieces.push_back(screw->Position());
    for (const Brakmor::BaseHoleBehavior* hole : Loader().BaseHoles()) pieces.push_back(hole->Position());
    for (const Brakmor::PlankBehavior* plank : Loader().Planks()) {
      for (const Brakmor::PlankHoleBehavior* hole : plank->Holes()) pieces.push_back(hole->Position());
    }
    for (const glm::vec3 piece : pieces) EXPECT_FALSE(box.Contains(ScreenPointOf(glm::vec2(piece)))) << piece.x << ", " << piece.y;
    if (c.type == PUType::AddExtraHole) EXPECT_NEAR(MessageBoxWorldY(), 5.2f, 0.05f);

    TapButton(c.type);  // unselected: back to the lit button
    EXPECT_EQ(PUController::SelectedPU(), nullptr);
    ExpectHighlighted(*tutorial, c.type);
    EXPECT_FALSE(tutorial->IsFinished());

    TapButton(c.type);
    Apply(c.target);
    EXPECT_TRUE(tutorial->IsPUUsed());
    EXPECT_EQ(tutorial->Step(), BoosterTutorial::STEP_DONE);
    EXPECT_TRUE(Record(c.id)->isFinished);
    EXPECT_EQ(Amount(c.type), DefaultAmount(c.type));
    EXPECT_FALSE(Game().MessageBox().IsShown());
    EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
    EXPECT_FALSE(TutorialCanvasController::IsDimmed());
    EXPECT_TRUE(SoundStarted("tutorialComplete"));
    EXPECT_TRUE(ParticlePlaying(Brakmor::GameParticles::TUTORIAL_COMPLETE));
    Frames(60);
    EXPECT_FALSE(LevelController::GameplayTimer()->IsActive());
    EXPECT_EQ(LevelController::GameplayTimer()->CurrentTime(), timeLeft);
  }
}

// A board tap the booster cannot use unselects it: the lit button returns,
// the tutorial goes on.
TEST_F(BoosterTutorialTest, AMissedTapReturnsToTheLitButton) {
  ReachUnlock(PUType::RemoveScrew, 2);
  auto* tutorial = Tutorial<Brakmor::PUSelectingTutorial>(TutorialID::PURemoveScrew);
  TapButton(PUType::RemoveScrew);
  Apply(Target::FreeBoard);  // no screw there
  ExpectHighlighted(*tutorial, PUType::RemoveScrew);
  EXPECT_EQ(Amount(PUType::RemoveScrew), 1);
  EXPECT_FALSE(tutorial->IsFinished());
}

// Replaying or quitting the level during a tutorial finishes it, and so
// does the level ending before the booster was used (the board played on
// under the lit button): the dimming and hints go with the level, so the
// page that follows takes taps; the one booster stays, and the tutorial never
// shows again, even were the unlock announced once more.
TEST_F(BoosterTutorialTest, LeavingOrEndingTheLevelDuringATutorialFinishesIt) {
  struct Case {
    const char* name;
    void (*leave)();
  };
  for (const Case& c : {Case{"replay", [] { Brakmor::GameController::ReplayLevel(); }},
                        Case{"quit", [] { Brakmor::GameController::ReturnToMenu(); }},
                        Case{"completed", [] { Brakmor::GameController::OnLevelCompleted(); }},
                        Case{"lost", [] { Brakmor::GameController::OnLevelFailed(); }}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ReachUnlock(PUType::AddExtraHole, 5);
    auto* tutorial = Tutorial<Brakmor::PUSelectingTutorial>(TutorialID::PUExtraHole);
    ASSERT_EQ(tutorial->Step(), BoosterTutorial::STEP_HIGHLIGHT);
    c.leave();
    Frames(60);
    EXPECT_TRUE(Record(TutorialID::PUExtraHole)->isFinished);
    EXPECT_EQ(Amount(PUType::AddExtraHole), 5) << "what the player owned before the lesson";
    EXPECT_FALSE(TutorialCanvasController::IsDimmed());
    EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
    EXPECT_TRUE(TutorialCanvasController::ActiveTransformCases().empty());
    EXPECT_FALSE(Game().MessageBox().IsShown());
    PUController::Unlocked().Invoke(PUType::AddExtraHole);
    EXPECT_EQ(tutorial->Step(), BoosterTutorial::STEP_DONE);
    EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
  }
}

// The game closed during a lesson (the booster unlocked, the stock cut to
// one) and started again on the same save: the lesson is over and the
// player has what was owned before it, at least the booster it gave.
class ClosedDuringATutorialTest : public BoosterTutorialTest {
 protected:
  // Saves as the game does when it closes, and starts it again from the file.
  void CloseAndStartAgain() {
    Brakmor::SaveController::Save(true, false);
    engine::FileWriter::Flush();
    engine.reset();
    Brakmor::SaveController::Reset();
    engine = std::make_unique<engine::Engine>();
    Brakmor::TweenInitModule().CreateComponent(*engine::GameObject::Create("Tween Driver"));
    Brakmor::SaveController::Init(0.0f, false, -1.0f);
    Build();
    Frames(30);
  }
  testing_support::OwnDataDirectory dataDir{"sb-booster-lesson"};
};

TEST_F(ClosedDuringATutorialTest, NothingThePlayerOwnedIsLost) {
  struct Case {
    int owned;  // before the lesson
    int after;  // in the next run
  };
  for (const Case& c : {Case{0, 1}, Case{5, 5}}) {
    SCOPED_TRACE(c.owned);
    TearDown();
    SetUp();
    ReachUnlock(PUType::AddExtraHole, c.owned);
    ASSERT_EQ(Tutorial<Brakmor::PUSelectingTutorial>(TutorialID::PUExtraHole)->Step(), BoosterTutorial::STEP_HIGHLIGHT);
    ASSERT_EQ(Amount(PUType::AddExtraHole), 1);
    CloseAndStartAgain();
    EXPECT_EQ(Amount(PUType::AddExtraHole), c.after);
    EXPECT_TRUE(Record(TutorialID::PUExtraHole)->isFinished);
    EXPECT_FALSE(Record(TutorialID::PUExtraHole)->isActive);
    CloseAndStartAgain();
    EXPECT_EQ(Amount(PUType::AddExtraHole), c.after) << "given back once";
  }
}

// A pause in the selected step (which unselects the booster) keeps the
// tutorial going: back on the game page the button is lit again.
TEST_F(BoosterTutorialTest, APauseDoesNotEndTheTutorial) {
  ReachUnlock(PUType::RemoveScrew, 1);
  auto* tutorial = Tutorial<Brakmor::PUSelectingTutorial>(TutorialID::PURemoveScrew);
  TapButton(PUType::RemoveScrew);
  ASSERT_EQ(tutorial->Step(), BoosterTutorial::STEP_SELECTED);
  ASSERT_TRUE(TapButtonNamed("Exit Button"));
  Frames(30);
  ASSERT_TRUE(TapButtonNamed("Continue Button"));
  Frames(30);
  // The tap that closed the pause reaches no screw: the booster is still
  // selected and the tutorial still waits for the screw.
  EXPECT_FALSE(tutorial->IsFinished());
  EXPECT_EQ(PUController::SelectedPU(), PUController::GetPowerUpBehavior(PUType::RemoveScrew));
  EXPECT_EQ(tutorial->Step(), BoosterTutorial::STEP_SELECTED);
  EXPECT_EQ(Game().MessageBox().Text(), BoosterTutorial::FormatMessage(tutorial->secondMessage, {1.0f, 0.0f, 0.0f, 1.0f}));
}

// The freeze booster's tutorial: the countdown keeps running while the
// button is lit; one tap freezes it and ends the tutorial.
TEST_F(BoosterTutorialTest, TheFreezeTutorialEndsWithTheFirstFreeze) {
  ReachUnlock(PUType::Timer, 5);
  auto* tutorial = Tutorial<Brakmor::PUTimerTutorial>(TutorialID::PUTimer);
  ASSERT_NE(tutorial, nullptr);
  ExpectHighlighted(*tutorial, PUType::Timer);
  EXPECT_EQ(Amount(PUType::Timer), 1);
  const float before = LevelController::GameplayTimer()->CurrentTime();
  Frames(30);
  EXPECT_LT(LevelController::GameplayTimer()->CurrentTime(), before);
  TapButton(PUType::Timer);
  EXPECT_TRUE(PUController::GetPowerUpBehavior(PUType::Timer)->IsBusy());
  EXPECT_TRUE(Record(TutorialID::PUTimer)->isFinished);
  EXPECT_EQ(Amount(PUType::Timer), DefaultAmount(PUType::Timer));
  EXPECT_FALSE(TutorialCanvasController::IsDimmed());
  EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
  EXPECT_FALSE(Lifted(Button(PUType::Timer)));
  EXPECT_FALSE(Game().MessageBox().IsShown());
}

// Without the countdown there is nothing to freeze: the booster is not
// offered at its level and its tutorial never starts.
TEST_F(BoosterTutorialTest, NoFreezeTutorialWithoutTheCountdown) {
  SetData({{"gameplayTimer", {{"enabled", false}, {"value", 90}}}});
  Build();
  StartLevel(PUController::GetPowerUpBehavior(PUType::Timer)->Settings().RequiredLevel() - 1);
  Frames(30);
  EXPECT_FALSE(TapButtonNamed("Got It Button"));
  PUController::UnlockPowerUp(PUType::Timer);
  Frames(2);
  auto* tutorial = Tutorial<Brakmor::PUTimerTutorial>(TutorialID::PUTimer);
  EXPECT_EQ(tutorial->Step(), 0);
  EXPECT_FALSE(TutorialCanvasController::IsPointerActive());
  EXPECT_FALSE(Record(TutorialID::PUTimer)->isFinished);
}

}  // namespace
}  // namespace tutorial_tests
