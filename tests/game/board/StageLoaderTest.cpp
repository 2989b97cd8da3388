/*
 * Builds stages from JSON text with the stage loader and checks what stands on the board, how
 * physics is held at first and what unloading gives back. LoadStage sorts the planks by layer,
 * places holes, screws and the base board, and swaps the fixed step length for a held one until
 * 0.2 s have passed. That step length is global to the engine, so several tests check that it
 * returns to its former value. UnloadStage empties the loader's lists and deactivates the pooled
 * objects, which is why tests keep their own pointers from before the call.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "StageText.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "game/board/PlanksCatcherBehavior.h"

namespace {

using Brakmor::PlankBehavior;
using Brakmor::PlankType;

class StageLoaderTest : public board_tests::BoardTest {};

// Planks A, B, C, D of layers 2, 0, 1, 0 in data order.
constexpr const char* FOUR_LAYERS = R"({
  "holePositions": [{ "position": [-3, 4, 0], "hasScrew": true }, { "position": [0, -5, 0] }],
  "planksData": [
    { "plankType": "Normal_size_1", "plankLayer": 2, "position": [-3, 4, 0], "screwsPositions": [[0, 0, 0]] },
    { "plankType": "Normal_size_2", "plankLayer": 0, "position": [-3, 3, 0], "screwsPositions": [[0, 1, 0]] },
    { "plankType": "Normal_size_3", "plankLayer": 1, "position": [-3, 2, 0], "screwsPositions": [[0, 2, 0]] },
    { "plankType": "Normal_size_4", "plankLayer": 0, "position": [-3, 1, 0], "screwsPositions": [[0, 3, 0], [1, 0, 0]] }
  ]
})";

// Data order is A, B, C, D with layers 2, 0, 1, 0. Sorting by layer must keep data order among
// equals, so B comes before D.
TEST_F(StageLoaderTest, BuildsPlanksByLayerWithTheirDrawingOrdersAndPairs) {
  Brakmor::StageData stage = board_tests::Stage(FOUR_LAYERS);
  loader->LoadStage(stage);
  const auto& planks = loader->Planks();
  ASSERT_EQ(loader->AmountOfPlanks(), 4);
  // B, D, C, A.
  const PlankType expected[] = {PlankType::Normal_size_2, PlankType::Normal_size_4, PlankType::Normal_size_3,
                                PlankType::Normal_size_1};
  for (int i = 0; i < 4; ++i) {
    const PlankBehavior& plank = *planks[static_cast<size_t>(i)];
    SCOPED_TRACE(i);
    EXPECT_EQ(plank.Data()->PlankType(), expected[i]);
    // Each plank takes two drawing orders, an even one for itself and the odd one above for its
    // hole outlines. C, at i = 2, has 4 and its outlines 5.
    const int o = 2 * i;
    EXPECT_EQ(plank.SortingOrder(), o);
    // Higher layers lie at lower z: layer 0 at -0.01, layer 2 at -0.03.
    EXPECT_FLOAT_EQ(plank.Position().z, -0.01f * static_cast<float>(plank.Layer() + 1));
    EXPECT_EQ(plank.Color(), skinsManager->GetLayerPlankColor(plank.Layer()));
    for (const Brakmor::PlankHoleBehavior* hole : plank.Holes()) {
      EXPECT_EQ(hole->OutlineSprite()->SortingOrder(), o + 1);
      EXPECT_EQ(hole->OutlineSprite()->GetColor(), plank.Color());
      // The mask's orders run from o - 1 to o, so the plank's own outline at o + 1 stays outside
      // them. For C that is 3 to 4, with the outline at 5.
      EXPECT_EQ(hole->Mask()->FrontSortingOrder(), o);
      EXPECT_EQ(hole->Mask()->BackSortingOrder(), o - 1);
      // Half a layer step in front of its plank, so still behind the next layer: C lies at -0.02,
      // its holes at -0.025 and A at -0.03.
      EXPECT_NEAR(hole->Position().z, plank.Position().z - 0.005f, 1e-6f);
    }
  }
  // The hole offset is along the plank's axes, from its centre.
  EXPECT_NEAR(planks[1]->Holes()[1]->Position().x, -2.0f, 1e-5f);
  // D stands at (-3, 1) without rotation, so its second hole with offset (1, 0) lands at (-2, 1).
  EXPECT_NEAR(planks[1]->Holes()[1]->Position().y, 1.0f, 1e-5f);
  const auto collider = [&](size_t i) -> const engine::Collider2D& {
    return *planks[i]->GetComponent<engine::PolygonCollider2D>();
  };
  // Visits each of the six pairs once. Only planks of the same layer may collide, so five pairs
  // must be ignored and B with D must not.
  for (size_t i = 0; i < 4; ++i) {
    for (size_t j = i + 1; j < 4; ++j) {
      const bool bothLayerZero = i == 0 && j == 1;  // B and D
      EXPECT_EQ(engine::Physics2D::GetIgnoreCollision(collider(i), collider(j)), !bothLayerZero) << i << " " << j;
    }
  }
  // The board at depth 1, board holes at 0.9, the screw at the hole with depth 0.
  EXPECT_EQ(loader->BaseBoard()->Position(), glm::vec3(0, 0, 1));
  EXPECT_EQ(loader->BaseHoles()[1]->Position(), glm::vec3(0, -5, 0.9f));
  EXPECT_EQ(loader->Screws()[0]->Position(), glm::vec3(-3, 4, 0));
  EXPECT_TRUE(loader->StageLoaded());
}

TEST_F(StageLoaderTest, NothingMovesDuringTheHoldThenFreePlanksFall) {
  Brakmor::StageData stage = board_tests::Stage(R"({
    "holePositions": [{ "position": [0, 3, 0], "hasScrew": true }],
    "planksData": [
      { "plankType": "Normal_size_2", "position": [0, 3, 0], "screwsPositions": [[0, 0, 0]] },
      { "plankType": "Normal_size_3", "plankLayer": 1, "position": [0, -2, 0] }
    ]
  })");
  // Read before LoadStage, which replaces the value for the length of the hold.
  const float normal = engine::Time::FixedDeltaTime();
  loader->LoadStage(stage);
  EXPECT_EQ(engine::Time::FixedDeltaTime(), Brakmor::StageLoader::HELD_STEP_LENGTH);
  EXPECT_TRUE(loader->StageLoaded());
  const glm::vec3 free = loader->Planks()[1]->Position();
  Frames(11);  // 0.183 s
  EXPECT_EQ(loader->Planks()[1]->Position(), free);
  EXPECT_TRUE(loader->IsHoldingPhysics());
  // Frames last 1/60 s, so 13 in all make 0.217 s, just past the 0.2 s hold.
  Frames(2);
  EXPECT_FALSE(loader->IsHoldingPhysics());
  EXPECT_EQ(engine::Time::FixedDeltaTime(), normal);
  Frames(20);
  EXPECT_LT(loader->Planks()[1]->Position().y, free.y - 0.3f);
  // The plank pinned at its middle stays on its screw.
  EXPECT_LT(glm::length(glm::vec2(loader->Planks()[0]->Holes()[0]->Position()) - glm::vec2(0, 3)), 0.02f);
}

TEST_F(StageLoaderTest, OverlappingBuildsAndEarlyUnloadKeepTheNormalStepLength) {
  // Sets a known length, so the exact comparisons below show whether this value came back.
  engine::Time::SetFixedDeltaTime(0.02f);
  Brakmor::StageData first = board_tests::Stage(FOUR_LAYERS);
  Brakmor::StageData second = board_tests::Stage(FOUR_LAYERS);
  loader->LoadStage(first);
  Frames(3);
  // Only 3 frames, or 0.05 s, into the hold, so the unload itself has to restore the step length.
  loader->UnloadStage(false);
  EXPECT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
  loader->LoadStage(second);
  Frames(6);
  loader->LoadStage(second);  // again, inside the first hold
  // Now 16 frames, or 0.267 s, since the first load of this stage but 10 frames, or 0.167 s, since
  // the second. A hold still timed from the first load would have ended.
  Frames(10);
  EXPECT_TRUE(loader->IsHoldingPhysics());  // the second build's own 0.2 s
  Frames(4);
  EXPECT_FALSE(loader->IsHoldingPhysics());
  // The second load began while the held length was in force. Had it taken that for the normal
  // length, the held value would remain here.
  EXPECT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
}

TEST_F(StageLoaderTest, UnloadingWithFallenPlanksReturnsEverythingToThePools) {
  // Takes the planks that fall off the board; without it the two unscrewed planks would not be
  // deactivated and counted below.
  Brakmor::PlanksCatcherBehavior::Spawn({0, -12}, {40, 6});
  Brakmor::StageData stage = board_tests::Stage(R"({
    "holePositions": [{ "position": [0, 3, 0], "hasScrew": true }, { "position": [2, 2, 0] }],
    "planksData": [
      { "plankType": "Normal_size_2", "position": [-1, 3, 0], "screwsPositions": [[1, 0, 0], [-1, 0, 0]] },
      { "plankType": "Normal_size_1", "plankLayer": 1, "position": [3, 0, 0] },
      { "plankType": "Custom_shape_Dot", "plankLayer": 2, "position": [-3, 0, 0] }
    ]
  })");
  // Plank 0 hangs by its first hole, at (-1, 3) + (1, 0) = (0, 3), where the screw is. Its other
  // hole is at (-2, 3), without a screw. The other two planks have no screws and drop.
  LoadAndSettle(stage, 120);
  // Copies of the lists, not references, because unloading empties the loader's own.
  const auto planks = loader->Planks();
  const auto holes = loader->BaseHoles();
  const auto screws = loader->Screws();
  // These three must hold before the unload, or the confetti count below would prove nothing.
  ASSERT_FALSE(planks[1]->GetGameObject().ActiveSelf());
  ASSERT_FALSE(planks[2]->GetGameObject().ActiveSelf());
  ASSERT_TRUE(planks[0]->GetGameObject().ActiveSelf());
  EXPECT_EQ(Brakmor::LevelController::DestroyedPlanksCounter(), 2);
  EXPECT_EQ(loader->AmountOfPlanks(), 3);  // fallen planks still count
  const size_t confettiBefore = Confetti().size();
  loader->UnloadStage(true);
  EXPECT_EQ(Confetti().size(), confettiBefore + 1);  // only the plank still on the board
  for (PlankBehavior* p : planks) EXPECT_FALSE(p->GetGameObject().ActiveSelf());
  for (auto* h : holes) EXPECT_FALSE(h->GetGameObject().ActiveSelf());
  for (auto* s : screws) EXPECT_FALSE(s->GetGameObject().ActiveSelf());
  EXPECT_FALSE(loader->StageLoaded());
  EXPECT_TRUE(loader->Planks().empty());
  EXPECT_EQ(loader->BaseBoard(), nullptr);
  // A repeated unload must find nothing left and so add no confetti.
  loader->UnloadStage(true);  // nothing more happens
  EXPECT_EQ(Confetti().size(), confettiBefore + 1);
}

TEST_F(StageLoaderTest, UnloadDeselectsTheSelectedScrew) {
  Brakmor::StageData stage = board_tests::Stage(FOUR_LAYERS);
  LoadAndSettle(stage);
  // The selected screw is reached through the class, not through the loader, so unloading has to
  // clear it or it would still point at a screw back in its pool.
  loader->Screws()[0]->Select();
  int deselected = 0;
  loader->Screws()[0]->Deselected.Add([&] { ++deselected; });
  loader->UnloadStage(false);
  EXPECT_EQ(Brakmor::ScrewBehavior::SelectedScrew(), nullptr);
  // Exactly one call, so listeners are told, and told once.
  EXPECT_EQ(deselected, 1);
}

TEST_F(StageLoaderTest, AdditionalBaseHoleIsFreeAndGoesWithTheStage) {
  Brakmor::StageData stage = board_tests::Stage(FOUR_LAYERS);
  LoadAndSettle(stage);
  loader->PlaceAdditionalBaseHole({1.25f, -3.5f});
  // The stage has two holes of its own, so the added one is the third and last.
  ASSERT_EQ(loader->BaseHoles().size(), 3u);
  Brakmor::BaseHoleBehavior* hole = loader->BaseHoles().back();
  // Only x and y are passed in; the loader adds the same depth, 0.9, as for the stage's holes.
  EXPECT_EQ(hole->Position(), glm::vec3(1.25f, -3.5f, 0.9f));
  EXPECT_FALSE(hole->IsActive());
  loader->UnloadStage(false);
  EXPECT_FALSE(hole->GetGameObject().ActiveSelf());
}

TEST_F(StageLoaderTest, WithoutASkinNothingIsBuilt) {
  // With no skin loaded the manager hands out null objects, so LoadStage must stop before it uses
  // them.
  skinsManager->UnloadSkin();
  Brakmor::StageData stage = board_tests::Stage(FOUR_LAYERS);
  loader->LoadStage(stage);
  EXPECT_EQ(loader->AmountOfPlanks(), 0);
  EXPECT_TRUE(loader->Screws().empty());
  EXPECT_EQ(loader->BaseBoard(), nullptr);
}

}  // namespace
