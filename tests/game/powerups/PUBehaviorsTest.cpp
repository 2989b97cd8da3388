// The four boosters on the board, through real taps: a plank destroyed
// whatever holds it, an extra hole only on clear board, a screw removed
// with every screw highlighted meanwhile, and the countdown frozen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BoostersFixture.h"
#include "core/particles/ParticlesController.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/HoleBehavior.h"
#include "game/board/PlankBehavior.h"
#include "game/board/ScrewBehavior.h"
#include "engine/render/SpriteRenderer.h"
#include "game/powerups/PUBoosterSettings.h"
#include "game/powerups/PUTimer.h"
#include "ui/UIController.h"
#include "ui/complete/UIComplete.h"
#include "ui/menu/UIMainMenu.h"

namespace boosters_test {
namespace {

using Brakmor::LevelController;
using Brakmor::ParticlesController;
using Brakmor::ScrewBehavior;

// The helpers read the live board and the effects playing now, so each has to be called after the
// tap or the frames it is meant to judge.
class PUBehaviorsTest : public BoostersTest {
 protected:
  // Counts by the object's active state rather than by the length of the loader's list, so a
  // removed screw that is still listed drops out.
  static int ActiveScrews() {
    int count = 0;
    for (const ScrewBehavior* screw : Loader().Screws()) count += screw->GetGameObject().ActiveSelf();
    return count;
  }
  // Includes switched-off screws, so a result of 0 means that no listed screw kept its highlight.
  static int Highlighted() {
    int count = 0;
    for (const ScrewBehavior* screw : Loader().Screws()) count += screw->IsHighlighted();
    return count;
  }
  // The effect started last, or nullptr.
  static const Brakmor::ParticleCase* LastEffect() {
    // Relies on ActiveParticles listing effects in the order they started. The pointer is fetched
    // anew for each check, since the effect belongs to the controller.
    const std::vector<const Brakmor::ParticleCase*> playing = ParticlesController::ActiveParticles();
    return playing.empty() ? nullptr : playing.back();
  }
  static glm::vec3 EffectPosition(const Brakmor::ParticleCase& effect) {
    return effect.ParticleSystem()->GetTransform().Position();
  }
};

TEST_F(PUBehaviorsTest, DestroyPlankRemovesAPlankPinnedByThreeScrewsAndLeavesTheScrewsInTheirHoles) {
  Build();
  StartLevel(DESTROY_PLANK_LEVEL);
  Brakmor::PlankBehavior* plank = Loader().Planks().front();
  // Copied before the tap, because the effect has to appear where the plank was while it was still
  // on the board.
  const glm::vec3 plankPosition = plank->Position();
  ASSERT_TRUE(PUController::SelectPowerUp(PUType::DestroyPlank));
  // (1, 0) lies between the screws at (0, 0) and (2, 0), so the tap meets the plank and not a
  // screw.
  TapBoard({1.0f, 0.0f});
  EXPECT_FALSE(plank->GetGameObject().ActiveSelf());
  EXPECT_EQ(LevelController::DestroyedPlanksCounter(), 1);
  ASSERT_NE(LastEffect(), nullptr);
  EXPECT_EQ(LastEffect()->Name(), "Destroy Plank");
  EXPECT_NEAR(glm::length(EffectPosition(*LastEffect()) - plankPosition), 0.0f, 1e-5f);
  ASSERT_EQ(ActiveScrews(), 3);
  for (const glm::vec2 at : {glm::vec2(-2, 0), glm::vec2(0, 0), glm::vec2(2, 0)}) {
    ScrewBehavior* screw = ScrewAt(at);
    ASSERT_NE(screw, nullptr);
    const Brakmor::BaseHoleBehavior* boardHole = nullptr;
    // ConnectedHoles mixes board holes with plank holes. The cast picks out the board hole, and
    // boardHole stays null if the screw has lost it.
    for (const Brakmor::HoleBehavior* hole : screw->ConnectedHoles()) {
      if (auto* board = dynamic_cast<const Brakmor::BaseHoleBehavior*>(hole)) boardHole = board;
    }
    ASSERT_NE(boardHole, nullptr);
    // For a board hole, IsActive means that a screw occupies it; a free hole answers false.
    EXPECT_TRUE(boardHole->IsActive()) << "the screw still occupies its board hole";
    EXPECT_LT(glm::length(glm::vec2(boardHole->Position()) - at), 0.01f);
  }
  // At 60 frames a second this is 1.5 s, enough for the win screen to come up after the last plank
  // goes.
  Frames(90);
  EXPECT_TRUE(Brakmor::UIController::IsDisplayed<Brakmor::UIComplete>()) << "the only plank is off the board";
}

// Destroying a plank must also cut its links to the screws. Otherwise a screw moved later could
// still carry the hole of a plank that is gone.
TEST_F(PUBehaviorsTest, AScrewLeftBehindByADestroyedPlankMovesOnAndHoldsNothing) {
  Build();
  StartLevel(TWO_PLANKS_LEVEL);
  Brakmor::PlankBehavior* bar = Loader().Planks().front();
  ASSERT_TRUE(PUController::SelectPowerUp(PUType::DestroyPlank));
  TapBoard({1.0f, 0.0f});
  ASSERT_FALSE(bar->GetGameObject().ActiveSelf());
  EXPECT_EQ(LevelController::DestroyedPlanksCounter(), 1);
  Frames(10);
  // The first tap selects the screw and the later one at (3, -4) sends it to the free hole there.
  // The half second after that lets the move finish before the links are read.
  TapBoard({-2.0f, 0.0f});
  ScrewBehavior* screw = ScrewBehavior::SelectedScrew();
  ASSERT_EQ(screw, ScrewAt({-2.0f, 0.0f}));
  TapBoard({3.0f, -4.0f});
  Frames(30);
  EXPECT_EQ(ScrewAt({3.0f, -4.0f}), screw);
  // A link left over from the destroyed bar would make this 2.
  ASSERT_EQ(screw->ConnectedHoles().size(), 1u) << "only the board hole";
  EXPECT_EQ(Loader().BaseHoles()[0]->IsActive(), false) << "its old hole is free";
  EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
  // Still 1, so moving the screw neither counts the destroyed plank again nor drops the other one.
  EXPECT_EQ(LevelController::DestroyedPlanksCounter(), 1);
  EXPECT_TRUE(Loader().Planks()[1]->GetGameObject().ActiveSelf()) << "the other plank still hangs";
}

// The shipped smash bursts from the whole plank, lying or hanging, in the
// plank's own colour, scaled as the plank is: its pieces start inside the
// plank's outline and reach both of its ends, which the effect's own smaller area would not.
TEST_F(PUBehaviorsTest, TheSmashBurstTakesThePlanksOutlineAndColour) {
  Build();
  const auto& settings = static_cast<const Brakmor::PUDestroyPlankSettings&>(Booster(PUType::DestroyPlank).Settings());
  ASSERT_TRUE(settings.UsePlankShape());
  ASSERT_TRUE(settings.UsePlankColor());
  struct Case {
    int level;
    glm::vec2 tap;
    float stretch;  // a level may scale a plank
  };
  // The third case repeats the first with the plank twice as long, to show that the burst follows
  // the plank's scale and not just its shape.
  for (const Case c : {Case{DESTROY_PLANK_LEVEL, {1.0f, 0.0f}, 1.0f}, Case{HANGING_PLANK_LEVEL, {0.0f, 2.0f}, 1.0f},
                       Case{DESTROY_PLANK_LEVEL, {1.0f, 0.0f}, 2.0f}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " stretched " << c.stretch);
    StartLevel(c.level);
    Brakmor::PlankBehavior* plank = Loader().Planks().front();
    plank->GetTransform().SetLocalScale({c.stretch, 1.0f, 1.0f});
    const engine::SpriteRenderer& body = *plank->SpriteRenderer();
    std::vector<engine::Path2D> outline;
    body.GetShape().AppendPaths(32.0f, outline);
    // Starting values far beyond any board coordinate, so the first outline point replaces both.
    glm::vec2 low(1e9f);
    glm::vec2 high(-1e9f);
    for (const engine::Path2D& path : outline) {
      for (const glm::vec2 point : path) {
        low = glm::min(low, point);
        high = glm::max(high, point);
      }
    }
    // Matrix and colour are copied while the plank is still on the board. The matrix is taken
    // after the stretch, so it undoes the scale as well as the position and turn.
    const glm::mat4 toPlank = body.GetTransform().WorldToLocal();
    const engine::Color colour = plank->Color();
    // Applied at once, before a physics step can pull the stretched plank
    // about (taps reach the booster as the test above shows).
    ASSERT_TRUE(Booster(PUType::DestroyPlank).ApplyToElement(*plank, glm::vec3(c.tap, 0.0f)));
    ASSERT_FALSE(plank->GetGameObject().ActiveSelf());
    // Lets the pieces appear while they are still close to where they started; MOVED allows for
    // the little they have flown.
    Frames(2);
    const Brakmor::ParticleCase* effect = LastEffect();
    ASSERT_NE(effect, nullptr);
    engine::Transform& system = effect->ParticleSystem()->GetTransform();
    constexpr float MOVED = 0.25f;  // how far a piece flies in the first frames
    float nearest = 1e9f;
    float farthest = -1e9f;
    int pieces = 0;
    for (size_t i = 0; i < system.ChildCount(); ++i) {
      const engine::GameObject& piece = system.GetChild(i).GetGameObject();
      // Pieces that are switched off are not part of the burst, and their positions would spoil
      // the bounds.
      if (!piece.ActiveSelf()) continue;
      ++pieces;
      EXPECT_EQ(piece.GetComponent<engine::SpriteRenderer>()->GetColor(), colour);
      // Brings the piece into the plank's own space, where the outline was measured. On the plank
      // stretched by 2, a piece 2 units from the centre along its length counts as 1. The w of 1
      // makes the matrix apply its translation too.
      const glm::vec2 local(toPlank * glm::vec4(piece.GetTransform().Position(), 1.0f));
      EXPECT_GE(local.x, low.x - MOVED);
      EXPECT_LE(local.x, high.x + MOVED);
      EXPECT_GE(local.y, low.y - MOVED);
      EXPECT_LE(local.y, high.y + MOVED);
      nearest = std::min(nearest, local.x);
      farthest = std::max(farthest, local.x);
    }
    EXPECT_GT(pieces, 10);
    // The outermost pieces must come within 15% of the length from each end. For an outline from
    // -2 to 2, that means one piece below -1.4 and one above 1.4.
    EXPECT_LT(nearest, low.x + (high.x - low.x) * 0.15f) << "the burst reaches one end";
    EXPECT_GT(farthest, high.x - (high.x - low.x) * 0.15f) << "and the other";
    Frames(90);
  }
}

// One tap with the extra hole booster and whether it should make a hole.
struct ExtraHoleCase {
  const char* name;
  glm::vec2 tap;  // board point; `beside` adds the hole's radius along x
  // The hole's radius is known only once a hole exists, so the table gives the distance from the
  // edge and the loop adds the radius.
  bool besideNewHole;
  bool accepted;
};

TEST_F(PUBehaviorsTest, AnExtraHoleGoesExactlyWhereTheBoardIsClearForFourTenthsAround) {
  Build();
  StartLevel(HANGING_PLANK_LEVEL);
  // The plank hangs from (0, 3) down to (0, 1), 0.72 wide.
  ASSERT_TRUE(PUController::SelectPowerUp(PUType::AddExtraHole));
  TapBoard({3.0f, -3.0f});
  // The level's own hole and the new one.
  ASSERT_EQ(Loader().BaseHoles().size(), 2u);
  const Brakmor::BaseHoleBehavior* first = Loader().BaseHoles().back();
  // Copied out here, so the loop does not depend on the pointer while further holes are added.
  const float holeRadius = first->ColliderRadius();
  ASSERT_GT(holeRadius, 0.0f);

  const ExtraHoleCase cases[] = {
      {"0.39 from the new hole's edge", {3.39f, -3.0f}, true, false},
      {"0.41 from the new hole's edge", {3.41f, -3.0f}, true, true},
      {"on the plank", {0.0f, 2.0f}, false, false},
      {"0.3 beside the plank's side", {0.66f, 2.0f}, false, false},
      {"on the screw", {0.0f, 3.0f}, false, false},
      {"on a board hole", {3.0f, -3.0f}, false, false},
      {"open board", {-3.0f, -5.0f}, false, true},
  };
  for (const ExtraHoleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // With radius r, the first tap lands at x = 3 + r + 0.39, which leaves 0.39 to the edge and is
    // refused; 0.41 is enough. The same rule holds for the plank: its side is at 0.36, so a tap at
    // x = 0.66 is only 0.3 away.
    const glm::vec2 tap = c.tap + glm::vec2(c.besideNewHole ? holeRadius : 0.0f, 0.0f);
    // Counted anew for each case, because accepted holes stay on the board for the cases that
    // follow.
    const size_t before = Loader().BaseHoles().size();
    const size_t effectsBefore = ParticlesController::ActiveParticles().size();
    ASSERT_TRUE(PUController::SelectPowerUp(PUType::AddExtraHole));
    TapBoard(tap);
    EXPECT_EQ(PUController::SelectedPU(), nullptr);
    ASSERT_EQ(Loader().BaseHoles().size(), before + (c.accepted ? 1 : 0));
    // Holds only as long as no earlier effect ends between the two counts.
    EXPECT_EQ(ParticlesController::ActiveParticles().size(), effectsBefore + (c.accepted ? 1 : 0));
    // A refused tap makes neither hole nor effect, so back() and LastEffect() would describe an
    // earlier case.
    if (!c.accepted) continue;
    const Brakmor::BaseHoleBehavior* hole = Loader().BaseHoles().back();
    EXPECT_NEAR(hole->Position().x, tap.x, 1e-4f);
    EXPECT_NEAR(hole->Position().y, tap.y, 1e-4f);
    EXPECT_FLOAT_EQ(hole->Position().z, 0.9f);
    EXPECT_FALSE(hole->IsActive()) << "the new hole is free";
    EXPECT_NEAR(EffectPosition(*LastEffect()).x, tap.x, 1e-4f);
    EXPECT_FLOAT_EQ(EffectPosition(*LastEffect()).z, 0.9f);
  }

  // The screw goes into the first new hole and the plank falls.
  TapBoard({0.0f, 3.0f});
  TapBoard({3.0f, -3.0f});
  EXPECT_TRUE(RunUntil([] { return Brakmor::UIController::IsDisplayed<Brakmor::UIComplete>(); }, 5.0f));
}

// One tap made with the remove screw booster selected, and whether it takes a screw out.
struct RemoveScrewCase {
  const char* name;
  glm::vec2 tap;
  bool removes;
};

TEST_F(PUBehaviorsTest, RemoveScrewPutsASelectedScrewBackHighlightsEveryScrewAndAnyTapUnhighlights) {
  // The removing case has to stay last: it takes away the screw at (2, 0) that the case before it
  // taps beside.
  const RemoveScrewCase cases[] = {
      {"a tap on the plank", {1.0f, 0.0f}, false},
      {"a tap on open board", {0.0f, 4.0f}, false},
      // Without a booster a finger this close would reach the screw.
      {"a tap just beside a screw", {2.0f, 0.5f}, false},
      {"a tap on a screw", {2.0f, 0.0f}, true},
  };
  Build();
  StartLevel(DESTROY_PLANK_LEVEL);
  TapBoard({2.0f, 0.5f});
  ASSERT_EQ(ScrewBehavior::SelectedScrew(), ScrewAt({2.0f, 0.0f})) << "a forgiving tap reaches the screw";
  // Without a booster, a second tap on the selected screw puts it back, which leaves nothing
  // selected for the loop.
  TapBoard({2.0f, 0.5f});
  ASSERT_EQ(ScrewBehavior::SelectedScrew(), nullptr);
  Frames(30);
  for (const RemoveScrewCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A screw is selected first in every round, so that choosing the booster has one to put back.
    TapBoard({-2.0f, 0.0f});
    ASSERT_EQ(ScrewBehavior::SelectedScrew(), ScrewAt({-2.0f, 0.0f}));
    const int before = Amount(PUType::RemoveScrew);
    ASSERT_TRUE(PUController::SelectPowerUp(PUType::RemoveScrew));
    EXPECT_EQ(ScrewBehavior::SelectedScrew(), nullptr) << "the selected screw screws back in";
    EXPECT_EQ(Highlighted(), ActiveScrews());
    // Looked up before the tap, since the screw may be gone afterwards. It is required to exist
    // only where the case removes a screw.
    ScrewBehavior* target = ScrewAt(c.tap);
    TapBoard(c.tap);
    EXPECT_EQ(Highlighted(), 0);
    // A tap that hits no screw ends the highlight but costs nothing.
    EXPECT_EQ(Amount(PUType::RemoveScrew), before - (c.removes ? 1 : 0));
    if (c.removes) {
      ASSERT_NE(target, nullptr);
      EXPECT_TRUE(target->GetGameObject().ActiveSelf()) << "the screw holds on until its removal clip ends";
      EXPECT_TRUE(RunUntil([target] { return !target->GetGameObject().ActiveSelf(); }, 3.0f));
      // The board starts with three screws and only this case removes one.
      EXPECT_EQ(ActiveScrews(), 2);
    }
    Frames(30);
  }
}

TEST_F(PUBehaviorsTest, RemoveScrewLetsThePlankItHeldFall) {
  Build();
  // This is level 2 of the fixture boards, which has no constant of its own.
  StartLevel(HANGING_PLANK_LEVEL + 1);
  ASSERT_TRUE(PUController::SelectPowerUp(PUType::RemoveScrew));
  TapBoard({0.0f, 3.0f});
  ASSERT_NE(LastEffect(), nullptr);
  EXPECT_EQ(LastEffect()->Name(), "Remove Screw");
  // The limit has to cover the removal clip, which holds the screw in place until it ends, and
  // then the fall.
  EXPECT_TRUE(RunUntil([] { return Brakmor::UIController::IsDisplayed<Brakmor::UIComplete>(); }, 6.0f));
}

TEST_F(PUBehaviorsTest, ATenSecondFreezeStopsTheCountdownAndItResumesWithTheSameTimeLeft) {
  Build();
  StartLevel(AGAINST_THE_CLOCK_LEVEL);
  Brakmor::GameplayTimer& countdown = *LevelController::GameplayTimer();
  ASSERT_TRUE(countdown.IsActive());
  const auto& freeze = static_cast<const Brakmor::PUTimerSettings&>(Booster(PUType::Timer).Settings());
  ASSERT_FLOAT_EQ(freeze.TimeFreezeDuration(), 10.0f);
  ASSERT_TRUE(PUController::UsePowerUp(PUType::Timer));
  // Read once the freeze has begun, so the later comparison can ask for exactly the same time.
  const float left = countdown.CurrentTime();
  const Brakmor::PUTimer* timer = Booster(PUType::Timer).GetTimer();
  ASSERT_NE(timer, nullptr);
  // The text shows the seconds left and State the share of the freeze already used: 10 and 0 at
  // the start.
  EXPECT_EQ(timer->Seconds(), "10");
  EXPECT_FLOAT_EQ(timer->State(), 0.0f);
  EXPECT_FALSE(countdown.IsActive());

  Frames(150);  // 2.5 s
  // After 2.5 s, 7.5 s are left, which shows as 8, and 2.5 / 10 gives a State of 0.25.
  EXPECT_EQ(timer->Seconds(), "8");
  EXPECT_NEAR(timer->State(), 0.25f, 1e-3f);
  // 150 + 440 = 590 frames, just short of the 600 that make ten seconds, so the booster must still
  // be busy.
  Frames(440);  // 9.83 s in all
  EXPECT_FLOAT_EQ(countdown.CurrentTime(), left);
  EXPECT_TRUE(Booster(PUType::Timer).IsBusy());
  // 602 frames in all, two past the end. The countdown has therefore run for only about 0.03 s,
  // which is why it must lie less than 0.05 below its old value.
  Frames(12);  // 10.03 s
  EXPECT_EQ(Booster(PUType::Timer).GetTimer(), nullptr);
  EXPECT_FALSE(Booster(PUType::Timer).IsBusy());
  EXPECT_TRUE(countdown.IsActive());
  EXPECT_GT(countdown.CurrentTime(), left - 0.05f);
  EXPECT_LT(countdown.CurrentTime(), left);
}

TEST_F(PUBehaviorsTest, AFreezeRunningWhenTheLevelEndsIsSwitchedOffAndStaysSpent) {
  Build();
  StartLevel(AGAINST_THE_CLOCK_LEVEL);
  const int before = Amount(PUType::Timer);
  ASSERT_TRUE(PUController::UsePowerUp(PUType::Timer));
  Frames(60);
  // Leaves the level one second into the freeze, so the booster has to be ended from outside
  // rather than by its own timer.
  Brakmor::GameController::ReturnToMenu();
  Brakmor::PUBehavior& booster = Booster(PUType::Timer);
  EXPECT_FALSE(booster.IsBusy());
  EXPECT_EQ(booster.GetTimer(), nullptr);
  EXPECT_TRUE(LevelController::GameplayTimer()->IsActive());
  // The use is not refunded when the level cuts it short.
  EXPECT_EQ(Amount(PUType::Timer), before - 1);
  // 11 s more, 12 s since the use, so a callback left over from the ten-second freeze would have
  // fired by now.
  Frames(660);  // past the freeze's end: nothing calls back
  EXPECT_FALSE(booster.IsBusy());
  // Ending the freeze early must leave the booster ready for another use.
  EXPECT_TRUE(PUController::UsePowerUp(PUType::Timer));
}

TEST_F(PUBehaviorsTest, TheFreezeIsOfferedOnlyWithALevelCountdown) {
  // Set before Build, so that the scene is built with the countdown off. The value of 90 stays in
  // the data to show that only the enabled flag decides.
  SetData({{"gameplayTimer", {{"enabled", false}, {"value", 90.0f}}}});
  Build();
  EXPECT_FALSE(Booster(PUType::Timer).IsActive());
  EXPECT_FALSE(Booster(PUType::Timer).IsSelectable());
  // Another booster as a control: only the freeze depends on the countdown.
  EXPECT_TRUE(Booster(PUType::DestroyPlank).IsActive());
  EXPECT_TRUE(Booster(PUType::DestroyPlank).IsSelectable());
}

}  // namespace
}  // namespace boosters_test
