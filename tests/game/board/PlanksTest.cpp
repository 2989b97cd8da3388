#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"
#include "StageText.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "game/board/BoardPhysics.h"
#include "game/board/PlanksCatcherBehavior.h"

namespace {

using Brakmor::PlankBehavior;
using Brakmor::PlankHoleBehavior;
using Brakmor::ScrewBehavior;
using engine::BodyType;

class PlanksTest : public board_tests::BoardTest {
 protected:
  // Screws of a stage by position.
  ScrewBehavior* ScrewAt(glm::vec2 p) {
    for (ScrewBehavior* s : loader->Screws()) {
      if (glm::length(glm::vec2(s->Position()) - p) < 1e-4f) return s;
    }
    return nullptr;
  }
};

// A horizontal size-4 plank with holes at x = -2, 0, 2, each screwed.
constexpr const char* THREE_SCREWS = R"({
  "holePositions": [
    { "position": [-2, 0, 0], "hasScrew": true }, { "position": [0, 0, 0], "hasScrew": true },
    { "position": [2, 0, 0], "hasScrew": true }
  ],
  "planksData": [
    { "plankType": "Normal_size_4", "position": [0, 0, 0], "screwsPositions": [[-2, 0, 0], [0, 0, 0], [2, 0, 0]] }
  ]
})";

TEST_F(PlanksTest, ThreePinsThenTwoStayPutThenOneSwingsWithExactTorque) {
  Brakmor::StageData stage = board_tests::Stage(THREE_SCREWS);
  LoadAndSettle(stage);
  PlankBehavior& plank = *loader->Planks()[0];
  engine::Rigidbody2D& body = *plank.Rigidbody();

  ScrewAt({2, 0})->Unscrew();
  EXPECT_EQ(body.GetBodyType(), BodyType::Kinematic);
  Frames(30);
  EXPECT_NEAR(plank.Position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(plank.Position().y, 0.0f, 1e-4f);
  EXPECT_EQ(body.TotalTorque(), 0.0f);

  // Hold the physics so the torque gathered for the next step can be read.
  engine::Time::SetFixedDeltaTime(10.0f);
  ScrewAt({0, 0})->Unscrew();
  EXPECT_EQ(body.GetBodyType(), BodyType::Dynamic);
  EXPECT_EQ(body.TotalTorque(), 0.0f);  // not before the next frame
  Frames(1);
  EXPECT_EQ(std::fabs(body.TotalTorque()), 100.0f);
}

TEST_F(PlanksTest, PlankLosingItsOnlyScrewFallsWithoutTorque) {
  Brakmor::StageData stage = board_tests::Stage(R"({
    "holePositions": [{ "position": [0, 0, 0], "hasScrew": true }],
    "planksData": [{ "plankType": "Normal_size_2", "position": [1, 0, 0], "screwsPositions": [[-1, 0, 0]] }]
  })");
  LoadAndSettle(stage);
  PlankBehavior& plank = *loader->Planks()[0];
  EXPECT_FALSE(plank.IsFlying());
  engine::Time::SetFixedDeltaTime(10.0f);
  loader->Screws()[0]->Unscrew();
  EXPECT_TRUE(plank.IsFlying());
  EXPECT_EQ(plank.Rigidbody()->GetBodyType(), BodyType::Dynamic);
  Frames(2);
  EXPECT_EQ(plank.Rigidbody()->TotalTorque(), 0.0f);
  engine::Time::SetFixedDeltaTime(0.02f);
  Frames(30);
  EXPECT_LT(plank.Position().y, -1.0f);
}

TEST_F(PlanksTest, CaughtPlankIsCountedOnceThenDiscardedWithConfetti) {
  Brakmor::PlanksCatcherBehavior::Spawn({0, -12}, {40, 6});
  Brakmor::StageData stage = board_tests::Stage(R"({
    "holePositions": [{ "position": [3, 3, 0] }],
    "planksData": [{ "plankType": "Normal_size_2", "position": [0, 0, 0] }]
  })");
  loader->LoadStage(stage);
  PlankBehavior& plank = *loader->Planks()[0];
  EXPECT_TRUE(plank.IsFlying());  // no holes at all
  int frames = 0;
  while (!plank.IsBeingDisabled() && frames < 120) {
    Frames(1);
    ++frames;
  }
  // Off the board (13.4 tall) and into the catcher in well under two seconds.
  ASSERT_TRUE(plank.IsBeingDisabled());
  EXPECT_LT(frames, 90);
  EXPECT_EQ(Brakmor::LevelController::DestroyedPlanksCounter(), 1);

  // Lingering in the region (entering and leaving with its pieces) counts nothing more.
  Frames(12);
  EXPECT_EQ(Brakmor::LevelController::DestroyedPlanksCounter(), 1);
  EXPECT_TRUE(plank.GetGameObject().ActiveSelf());
  Frames(8);  // past 0.3 s
  EXPECT_FALSE(plank.GetGameObject().ActiveSelf());
  EXPECT_EQ(plank.Position(), glm::vec3(0.0f));
  EXPECT_EQ(plank.Data(), nullptr);
  EXPECT_TRUE(plank.Holes().empty());
  EXPECT_EQ(Confetti().size(), 1u);
  EXPECT_EQ(LastSound(), "plankComplete");
  EXPECT_EQ(Brakmor::LevelController::DestroyedPlanksCounter(), 1);
}

TEST_F(PlanksTest, PlankWithoutScrewsDropsThroughScrewsAndPlanksBelow) {
  // A bar balanced on one screw; right under its middle a lone screw, and
  // lower down a pinned bar of the same layer.
  Brakmor::PlanksCatcherBehavior::Spawn({0, -12}, {40, 6});
  Brakmor::StageData stage = board_tests::Stage(R"({
    "holePositions": [
      { "position": [0, 0, 0], "hasScrew": true }, { "position": [0, -2, 0], "hasScrew": true },
      { "position": [-1.5, -4, 0], "hasScrew": true }, { "position": [1.5, -4, 0], "hasScrew": true }
    ],
    "planksData": [
      { "plankType": "Normal_size_4", "position": [0, 0, 0], "screwsPositions": [[0, 0, 0]] },
      { "plankType": "Normal_size_4", "position": [0, -4, 0], "screwsPositions": [[-1.5, 0, 0], [1.5, 0, 0]] }
    ]
  })");
  LoadAndSettle(stage);
  PlankBehavior& plank = *loader->Planks()[0];
  ScrewAt({0, 0})->Unscrew();
  int frames = 0;
  while (!plank.IsBeingDisabled() && frames < 120) {
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(plank.IsBeingDisabled()) << "rests at " << plank.Position().y;
  EXPECT_FALSE(loader->Planks()[1]->IsBeingDisabled());
  EXPECT_NEAR(loader->Planks()[1]->Position().y, -4.0f, 1e-4f);
}

TEST_F(PlanksTest, PlankWhoseOnlyScrewMovesIntoAnotherOfItsHolesCollidesAgain) {
  // A bar hangs from its top hole; its bottom hole lies over a free board hole.
  Brakmor::StageData stage = board_tests::Stage(R"({
    "holePositions": [{ "position": [0, 0, 0], "hasScrew": true }, { "position": [0, -2, 0] }],
    "planksData": [{ "plankType": "Normal_size_2", "position": [0, -1, 0], "rotation": [0, 0, 90],
                     "screwsPositions": [[1, 0, 0], [-1, 0, 0]] }]
  })");
  LoadAndSettle(stage);
  PlankBehavior& plank = *loader->Planks()[0];
  ScrewAt({0, 0})->ChangeHoles({loader->BaseHoles()[1], plank.Holes()[1]});
  EXPECT_FALSE(plank.IsFlying());
  EXPECT_EQ(plank.GetGameObject().Layer(), Brakmor::BoardPhysics::PLANK_LAYER);
}

TEST_F(PlanksTest, AScrewComingInFindsTheHoleAnchorAtTheHole) {
  Brakmor::StageData stage = board_tests::Stage(THREE_SCREWS);
  LoadAndSettle(stage);
  PlankHoleBehavior& hole = *loader->Planks()[0]->Holes()[0];
  engine::Transform& anchor = hole.JointBehavior()->GetTransform();
  // While it held a screw, the anchor stayed with the screw as the hole moved.
  hole.DisableJoint(nullptr, false);
  anchor.SetLocalPosition({0.5f, 0.4f, anchor.LocalPosition().z});
  hole.ActivateJoint(nullptr, hole.Position());
  EXPECT_NEAR(glm::distance(glm::vec2(anchor.Position()), glm::vec2(hole.Position())), 0.0f, 1e-5f);
}

TEST_F(PlanksTest, DiscardClearsBeingDisabledOnTheNextFrame) {
  Brakmor::StageData stage = board_tests::Stage(R"({
    "holePositions": [],
    "planksData": [{ "plankType": "Normal_size_1", "position": [2, 4, 0] }]
  })");
  LoadAndSettle(stage);
  PlankBehavior& plank = *loader->Planks()[0];
  const glm::vec3 at = plank.Position();
  plank.SetIsBeingDisabled(true);
  plank.Discard(true);
  EXPECT_TRUE(plank.IsBeingDisabled());
  // The confetti plays where the plank was, pointing from it towards (0, 10).
  ASSERT_EQ(Confetti().size(), 1u);
  const engine::Transform& confetti = Confetti().back()->ParticleSystem()->GetTransform();
  EXPECT_EQ(confetti.Position(), at);
  const glm::vec3 up = confetti.Rotation() * glm::vec3(0, 1, 0);
  const glm::vec2 towards = glm::normalize(glm::vec2(0, 10) - glm::vec2(at));
  EXPECT_NEAR(up.x, towards.x, 1e-4f);
  EXPECT_NEAR(up.y, towards.y, 1e-4f);
  Frames(1);
  EXPECT_FALSE(plank.IsBeingDisabled());
}

TEST_F(PlanksTest, DestroyPlankCountsAndDiscardsAtOnceWithoutConfetti) {
  Brakmor::StageData stage = board_tests::Stage(THREE_SCREWS);
  LoadAndSettle(stage);
  PlankBehavior& plank = *loader->Planks()[0];
  plank.DestroyPlank();
  EXPECT_EQ(Brakmor::LevelController::DestroyedPlanksCounter(), 1);
  EXPECT_FALSE(plank.GetGameObject().ActiveSelf());
  EXPECT_TRUE(Confetti().empty());
}

// A plank hanging on its left screw swings; moving a screw into its right
// hole turns it back until that hole lies under the screw.
TEST_F(PlanksTest, OccupyingAHoleOfASwungPlankTurnsItUnderTheScrew) {
  Brakmor::StageData stage = board_tests::Stage(R"({
    "holePositions": [{ "position": [-1, 0, 0], "hasScrew": true }, { "position": [1, 0, 0] }],
    "planksData": [{ "plankType": "Normal_size_2", "position": [0, 0, 0], "screwsPositions": [[-1, 0, 0], [1, 0, 0]] }]
  })");
  LoadAndSettle(stage);
  PlankBehavior& plank = *loader->Planks()[0];
  PlankHoleBehavior& right = *plank.Holes()[1];
  // Turn the plank 10° down about its pinned hole, as a swing would.
  engine::Transform& t = plank.GetTransform();
  const glm::quat turn = glm::angleAxis(glm::radians(-10.0f), glm::vec3(0, 0, 1));
  t.SetPosition(glm::vec3(-1, 0, t.Position().z) + turn * glm::vec3(1, 0, 0));
  t.SetRotation(turn);
  ASSERT_GT(glm::length(glm::vec2(right.Position()) - glm::vec2(1, 0)), 0.3f);

  right.ActivateJoint(nullptr, {1, 0, 0});
  EXPECT_GT(plank.LastAlignmentTurns(), 0);
  EXPECT_LT(plank.LastAlignmentTurns(), Brakmor::PlankBehavior::MAX_ALIGNMENT_TURNS);
  EXPECT_LT(glm::length(glm::vec2(right.Position()) - glm::vec2(1, 0)), 0.02f);
  // The pivot stayed where it was.
  EXPECT_LT(glm::length(glm::vec2(plank.Holes()[0]->Position()) - glm::vec2(-1, 0)), 1e-3f);
}

TEST_F(PlanksTest, NoTurnWhenCloseOrEarlyAndTheTurnIsBoundedOnThePivot) {
  Brakmor::StageData stage = board_tests::Stage(R"({
    "holePositions": [{ "position": [-1, 0, 0], "hasScrew": true }],
    "planksData": [{ "plankType": "Normal_size_2", "position": [0, 0, 0], "screwsPositions": [[-1, 0, 0], [1, 0, 0]] }]
  })");
  // During the first 0.1 s of simulation time nothing turns.
  loader->LoadStage(stage);
  PlankBehavior& plank = *loader->Planks()[0];
  plank.Holes()[1]->ActivateJoint(nullptr, {1.0f, 0.5f, 0.0f});
  EXPECT_EQ(plank.LastAlignmentTurns(), 0);
  plank.Holes()[1]->DisableJoint(nullptr, false);
  Frames(15);

  // Already within 0.05.
  plank.Holes()[1]->ActivateJoint(nullptr, plank.Holes()[1]->Position() + glm::vec3(0.04f, 0, 0));
  EXPECT_EQ(plank.LastAlignmentTurns(), 0);
  plank.Holes()[1]->DisableJoint(nullptr, false);

}

TEST_F(PlanksTest, TurnIsBoundedWhenTheOccupiedHoleLiesOnThePivot) {
  // Both holes at the same spot: turning about one never moves the other.
  Brakmor::StageData stage = board_tests::Stage(R"({
    "holePositions": [{ "position": [-1, 0, 0], "hasScrew": true }],
    "planksData": [{ "plankType": "Normal_size_2", "position": [0, 0, 0], "screwsPositions": [[-1, 0, 0], [-1, 0, 0]] }]
  })");
  LoadAndSettle(stage);
  PlankBehavior& plank = *loader->Planks()[0];
  ASSERT_TRUE(plank.Holes()[0]->IsActive());
  ASSERT_FALSE(plank.Holes()[1]->IsActive());
  const glm::vec3 pivot = plank.Holes()[0]->Position();
  plank.Holes()[1]->ActivateJoint(nullptr, {2.0f, 0.0f, 0.0f});
  // Only rounding ever changes the distance; the search ends all the same.
  EXPECT_GT(plank.LastAlignmentTurns(), 0);
  EXPECT_LE(plank.LastAlignmentTurns(), Brakmor::PlankBehavior::MAX_ALIGNMENT_TURNS);
  EXPECT_LT(glm::length(plank.Holes()[0]->Position() - pivot), 1e-4f);
}

TEST_F(PlanksTest, SameLayerPlanksCollideOtherLayersPassThrough) {
  // The first plank is held by two screws; the others fall onto it.
  Brakmor::StageData stage = board_tests::Stage(R"({
    "holePositions": [{ "position": [-1, 0, 0], "hasScrew": true }, { "position": [1, 0, 0], "hasScrew": true }],
    "planksData": [
      { "plankType": "Normal_size_2", "plankLayer": 0, "position": [0, 0, 0], "screwsPositions": [[-1, 0, 0], [1, 0, 0]] },
      { "plankType": "Normal_size_2", "plankLayer": 0, "position": [0, 3, 0] },
      { "plankType": "Normal_size_2", "plankLayer": 1, "position": [0, 6, 0], "rotation": [0, 0, 90] }
    ]
  })");
  loader->LoadStage(stage);
  const auto& planks = loader->Planks();
  const auto collider = [&](int i) { return planks[static_cast<size_t>(i)]->GetComponent<engine::PolygonCollider2D>(); };
  EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(*collider(0), *collider(1)));
  EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(*collider(0), *collider(2)));
  EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(*collider(1), *collider(2)));
  // The layer 0 plank lands on the held one; the layer 1 plank falls through both.
  Frames(60);
  EXPECT_GT(planks[1]->Position().y - planks[0]->Position().y, 0.5f);
  EXPECT_LT(planks[2]->Position().y, planks[0]->Position().y + 0.2f);
}

TEST_F(PlanksTest, PooledBoardHoleDropsOldSubscribersAndRaisesNothingOnInit) {
  Brakmor::BaseHoleBehavior& hole = *skinsManager->GetBaseHole();
  std::vector<bool> heard;
  hole.StateChanged.Add([&](bool v) { heard.push_back(v); });
  hole.SetActive(true);
  hole.Discard();
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(hole.GetGameObject().ActiveSelf());

  Brakmor::BaseHoleBehavior* again = skinsManager->GetBaseHole();
  ASSERT_EQ(again, &hole);  // the pool hands the same hole back
  again->Init(Brakmor::HoleData({1.5f, -2.0f, 7.0f}, false));
  EXPECT_EQ(again->Position(), glm::vec3(1.5f, -2.0f, 0.9f));
  EXPECT_FALSE(again->IsActive());
  again->SetActive(true);
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_FLOAT_EQ(again->PhysicsRadius(), again->ColliderRadius() * 0.9f);
}

TEST_F(PlanksTest, PooledPlankStartsItsNextStageWithTheTemplateBodyType) {
  Brakmor::StageData stage = board_tests::Stage(THREE_SCREWS);
  LoadAndSettle(stage);
  ScrewAt({2, 0})->Unscrew();
  PlankBehavior* plank = loader->Planks()[0];
  ASSERT_EQ(plank->Rigidbody()->GetBodyType(), BodyType::Kinematic);
  loader->UnloadStage(false);
  Brakmor::StageData again = board_tests::Stage(THREE_SCREWS);
  loader->LoadStage(again);
  ASSERT_EQ(loader->Planks()[0], plank);
  EXPECT_EQ(plank->Rigidbody()->GetBodyType(), BodyType::Dynamic);
  EXPECT_FALSE(plank->IsBeingDisabled());
}

}  // namespace
