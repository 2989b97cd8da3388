/*
 * Drives screws through the life of a loaded stage: binding to holes, selection, moving, removal,
 * highlighting and reuse from the pool. Most tests load the same two-screw stage, let it settle,
 * act on a screw and then step frames, since some effects are immediate and others wait for an
 * animation. The selected screw is shared static state, so the fixture clears it after each test.
 * Event handlers record into local lists, which lets the tests check the order of effects as well
 * as the end result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "StageText.h"
#include "game/board/ScrewAnimations.h"

namespace {

using Brakmor::BaseHoleBehavior;
using Brakmor::HoleBehavior;
using Brakmor::PlankBehavior;
using Brakmor::ScrewBehavior;

class ScrewTest : public board_tests::BoardTest {
 protected:
  // The selection is static and would carry over into the next test, so it is dropped before the
  // base class tears down the board.
  void TearDown() override {
    if (ScrewBehavior::SelectedScrew()) ScrewBehavior::SelectedScrew()->Deselect();
    BoardTest::TearDown();
  }
  // Compares x and y only, within 1e-4, and returns null when no screw is there. Look a screw up
  // before moving it, because the search uses its current position.
  ScrewBehavior* ScrewAt(glm::vec2 p) {
    for (ScrewBehavior* s : loader->Screws()) {
      if (glm::length(glm::vec2(s->Position()) - p) < 1e-4f) return s;
    }
    return nullptr;
  }
  static bool Holds(const ScrewBehavior& screw, const HoleBehavior* hole) {
    for (const HoleBehavior* h : screw.ConnectedHoles()) {
      if (h == hole) return true;
    }
    return false;
  }
};

// Two screws on two holes; two spare board holes, one exactly 0.1 beside
// the first screw's hole and one further off.
constexpr const char* TWO_SCREWS = R"({
  "holePositions": [
    { "position": [-2, 0, 0], "hasScrew": true }, { "position": [2, 0, 0], "hasScrew": true },
    { "position": [-1.9, 0, 0] }, { "position": [2, 3, 0] }, { "position": [2.05, 3.02, 0] }
  ],
  "planksData": [
    { "plankType": "Normal_size_4", "position": [0, 0, 0], "screwsPositions": [[-2, 0, 0], [-1.95, 0, 0], [2.11, 0, 0]] }
  ]
})";

TEST_F(ScrewTest, BindsTheFirstBoardHoleAndOneHolePerPlankWithinATenth) {
  Brakmor::StageData stage = board_tests::Stage(TWO_SCREWS);
  LoadAndSettle(stage);
  ScrewBehavior& left = *ScrewAt({-2, 0});
  ScrewBehavior& right = *ScrewAt({2, 0});
  EXPECT_EQ(left.Position().z, 0.0f);
  const auto& holes = loader->BaseHoles();
  // The plank sits at the origin unrotated, so its hole offsets are also board positions: -1.95 is
  // 0.05 from the left screw, and 2.11 is 0.11 from the right one.
  const PlankBehavior& plank = *loader->Planks()[0];
  // The board hole 0.1 away is in range too, but the first in stage order wins;
  // of the plank's two holes in range only the first is pinned.
  ASSERT_EQ(left.ConnectedHoles().size(), 2u);
  EXPECT_EQ(left.ConnectedHoles()[0], holes[0]);
  EXPECT_EQ(left.ConnectedHoles()[1], plank.Holes()[0]);
  EXPECT_TRUE(holes[0]->IsActive());
  EXPECT_FALSE(holes[2]->IsActive());
  EXPECT_FALSE(plank.Holes()[1]->IsActive());
  // The plank hole 0.11 away is out of range: only the board hole is held.
  ASSERT_EQ(right.ConnectedHoles().size(), 1u);
  EXPECT_EQ(right.ConnectedHoles()[0], holes[1]);
  EXPECT_FALSE(plank.Holes()[2]->IsActive());
  // Colliders come on with the simulation.
  EXPECT_TRUE(left.ScrewCollider()->Enabled());
}

TEST_F(ScrewTest, CollidersStayOffDuringTheHold) {
  Brakmor::StageData stage = board_tests::Stage(TWO_SCREWS);
  // Loads without settling, because LoadAndSettle would already have stepped past the hold this
  // test looks at.
  loader->LoadStage(stage);
  Frames(6);
  EXPECT_FALSE(loader->Screws()[0]->ScrewCollider()->Enabled());
  Frames(10);
  EXPECT_TRUE(loader->Screws()[0]->ScrewCollider()->Enabled());
}

TEST_F(ScrewTest, SelectingAnotherScrewDeselectsTheFirstBeforeSelecting) {
  Brakmor::StageData stage = board_tests::Stage(TWO_SCREWS);
  LoadAndSettle(stage);
  ScrewBehavior& a = *ScrewAt({-2, 0});
  ScrewBehavior& b = *ScrewAt({2, 0});
  std::vector<std::string> events;
  a.Selected.Add([&] { events.push_back("A selected"); });
  a.Deselected.Add([&] { events.push_back("A deselected"); });
  b.Selected.Add([&] { events.push_back("B selected"); });
  b.Deselected.Add([&] { events.push_back("B deselected"); });

  a.OnObjectClicked(a.Position());
  EXPECT_EQ(ScrewBehavior::SelectedScrew(), &a);
  EXPECT_EQ(LastSound(), "screwPick");
  // Comparing the whole list also proves that one selection gives exactly one pulse.
  EXPECT_EQ(vibrations, std::vector<std::string>{"pulse 0.05 0"});
  b.OnObjectClicked(b.Position());
  EXPECT_EQ(ScrewBehavior::SelectedScrew(), &b);
  // Clicking the screw that is already selected puts it back, leaving nothing selected.
  b.OnObjectClicked(b.Position());
  EXPECT_EQ(ScrewBehavior::SelectedScrew(), nullptr);
  EXPECT_EQ(LastSound(), "screwPlace");
  EXPECT_EQ(events, (std::vector<std::string>{"A selected", "A deselected", "B selected", "B deselected"}));
  // Selecting changes no hole.
  EXPECT_TRUE(loader->BaseHoles()[0]->IsActive());
}

TEST_F(ScrewTest, SelectedScrewLiftsItsHeadAndScrewsBackIn) {
  Brakmor::StageData stage = board_tests::Stage(TWO_SCREWS);
  LoadAndSettle(stage);
  ScrewBehavior& a = *ScrewAt({-2, 0});
  engine::Transform& head = *a.Visuals()->Find("Head");
  a.Select();
  // The lift is animated, so the head's pose is read only after enough frames for it to finish.
  Frames(20);
  EXPECT_TRUE(a.GetAnimator()->IsInState("Unscrew"));
  EXPECT_NEAR(head.LocalScale().x, Brakmor::ScrewAnimations::LIFTED_SCALE, 1e-4f);
  EXPECT_GT(head.LocalPosition().y, 0.05f);
  a.Deselect();
  Frames(20);
  EXPECT_TRUE(a.GetAnimator()->IsInState("Idle"));
  EXPECT_NEAR(head.LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(ScrewTest, ChangeHolesMovesToTheLastHoleAndSlidesThePictureOver) {
  Brakmor::StageData stage = board_tests::Stage(TWO_SCREWS);
  LoadAndSettle(stage);
  ScrewBehavior& a = *ScrewAt({-2, 0});
  BaseHoleBehavior* oldHole = loader->BaseHoles()[0];
  PlankBehavior& plank = *loader->Planks()[0];
  // The handlers below keep references to this local list, so they must not fire after the test
  // body returns.
  std::vector<std::string> events;
  oldHole->StateChanged.Add([&](bool v) { events.push_back(v ? "old on" : "old off"); });
  loader->BaseHoles()[4]->StateChanged.Add([&](bool v) { events.push_back(v ? "new on" : "new off"); });
  a.Unscrewed.Add([&] { events.push_back("unscrewed"); });
  a.Deselected.Add([&] { events.push_back("deselected"); });

  a.Select();
  const glm::vec3 visualsBefore = a.Visuals()->Position();
  // Both targets are spare board holes, at (2, 3) and (2.05, 3.02). The order of the list matters,
  // as the screw takes its position from the last entry.
  a.ChangeHoles({loader->BaseHoles()[3], loader->BaseHoles()[4]});
  // Physically there at once, at the last hole's x and y, depth kept.
  EXPECT_EQ(a.Position(), glm::vec3(2.05f, 3.02f, 0.0f));
  // The old hole is released before the new one is taken, with Unscrewed raised in between. No
  // "deselected" appears yet, because the screw stays selected until its slide ends.
  EXPECT_EQ(events, (std::vector<std::string>{"old off", "unscrewed", "new on"}));
  EXPECT_FALSE(plank.Holes()[0]->IsActive());
  // The picture has not moved on screen yet, then slides in 0.2 s.
  EXPECT_NEAR(glm::length(a.Visuals()->Position() - visualsBefore), 0.0f, 1e-4f);
  EXPECT_EQ(ScrewBehavior::SelectedScrew(), &a);
  a.OnObjectClicked(a.Position());  // ignored while sliding
  EXPECT_EQ(ScrewBehavior::SelectedScrew(), &a);

  // A second target during the slide moves the same screw again.
  a.ChangeHoles({loader->BaseHoles()[2]});
  EXPECT_EQ(a.Position(), glm::vec3(-1.9f, 0.0f, 0.0f));
  // Fourteen frames outlast the slide, and its end is what deselects the screw.
  Frames(14);
  EXPECT_EQ(ScrewBehavior::SelectedScrew(), nullptr);
  EXPECT_NEAR(glm::length(a.Visuals()->LocalPosition()), 0.0f, 1e-4f);
  EXPECT_EQ(events.back(), "deselected");
  loader->UnloadStage(false);  // while `events` still exists
}

TEST_F(ScrewTest, BoosterRemovalKeepsTheHolesUntilTheClipEnds) {
  Brakmor::StageData stage = board_tests::Stage(TWO_SCREWS);
  LoadAndSettle(stage);
  ScrewBehavior& a = *ScrewAt({-2, 0});
  PlankBehavior& plank = *loader->Planks()[0];
  // Records whether the object was still active at the moment Unscrewed was raised, so listeners
  // are shown to run before the screw is switched off.
  bool activeWhenUnscrewed = false;
  a.Unscrewed.Add([&] { activeWhenUnscrewed = a.GetGameObject().ActiveSelf(); });
  a.UnscrewAndDiscard();
  // Ten frames end partway through the clip, when the plank must still be pinned. The later thirty
  // take it past the end, where holes, collider and object are all released.
  Frames(10);
  EXPECT_TRUE(plank.Holes()[0]->IsActive());
  EXPECT_TRUE(a.GetGameObject().ActiveSelf());
  Frames(30);  // the clip is 0.5 s
  EXPECT_FALSE(plank.Holes()[0]->IsActive());
  EXPECT_FALSE(loader->BaseHoles()[0]->IsActive());
  EXPECT_TRUE(activeWhenUnscrewed);
  EXPECT_FALSE(a.GetGameObject().ActiveSelf());
  EXPECT_TRUE(a.ConnectedHoles().empty());
  EXPECT_FALSE(a.ScrewCollider()->Enabled());
}

TEST_F(ScrewTest, HighlightIsIdempotentAndStaysStillWithoutBreathing) {
  Brakmor::StageData stage = board_tests::Stage(TWO_SCREWS);
  LoadAndSettle(stage);
  ScrewBehavior& a = *ScrewAt({-2, 0});
  const Brakmor::GameData& settings = Brakmor::GameController::Data();
  ASSERT_FALSE(settings.HighlightBreathingEffect());
  engine::SpriteRenderer& shadow = *a.ShadowSpriteRenderer();
  EXPECT_EQ(shadow.GetColor(), settings.ScrewShadowColor());
  a.Highlight();
  // The repeated call must not enlarge the shadow again: the scale stays 1.4 rather than becoming
  // 1.4 × 1.4 = 1.96.
  a.Highlight();
  EXPECT_TRUE(a.IsHighlighted());
  EXPECT_EQ(shadow.GetTransform().LocalScale(), glm::vec3(1.4f));
  // The scale changes at once, but the colour is checked only after time has passed. Unhighlight
  // restores both without any frames in between.
  Frames(40);
  EXPECT_EQ(shadow.GetColor(), settings.ScrewHighlightColor());
  EXPECT_EQ(a.HighlightBreathingState(), 0.0f);
  a.Unhighlight();
  a.Unhighlight();
  EXPECT_EQ(shadow.GetColor(), settings.ScrewShadowColor());
  EXPECT_EQ(shadow.GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(ScrewTest, BreathingHighlightPulsesBetweenFullAndHalfAlpha) {
  Brakmor::GameData data;
  engine::JsonReader reader(true);
  reader.ReadText(R"({ "highlightBreathingEffect": true })", data);
  // The setting is replaced before the stage loads, so the screws start out with breathing
  // enabled.
  Brakmor::GameController::SetData(data);
  Brakmor::StageData stage = board_tests::Stage(TWO_SCREWS);
  LoadAndSettle(stage);
  ScrewBehavior& a = *ScrewAt({-2, 0});
  a.Highlight();
  // Each extreme starts at the opposite end, so the first sample replaces it. The tolerance below
  // allows for frames that fall just beside the true peak or trough.
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    lowest = std::min(lowest, a.ShadowSpriteRenderer()->GetColor().a);
    highest = std::max(highest, a.ShadowSpriteRenderer()->GetColor().a);
  }
  EXPECT_NEAR(lowest, 0.5f, 0.02f);
  EXPECT_NEAR(highest, 1.0f, 0.02f);
  a.Unhighlight();
  EXPECT_EQ(a.HighlightBreathingState(), 0.0f);
}

TEST_F(ScrewTest, ReusedScrewStartsClean) {
  Brakmor::StageData stage = board_tests::Stage(TWO_SCREWS);
  LoadAndSettle(stage);
  ScrewBehavior* a = ScrewAt({-2, 0});
  a->Highlight();
  a->Select();
  // This subscriber fails the test if it is ever called, so the Select after reloading proves that
  // returning to the pool dropped it.
  a->Selected.Add([] { ADD_FAILURE() << "old subscriber kept"; });
  loader->UnloadStage(false);
  EXPECT_EQ(ScrewBehavior::SelectedScrew(), nullptr);
  Brakmor::StageData again = board_tests::Stage(TWO_SCREWS);
  LoadAndSettle(again);
  // The pool may hand the screw out for either position, so it is searched for in the whole list
  // rather than expected at the left hole.
  ASSERT_NE(std::find(loader->Screws().begin(), loader->Screws().end(), a), loader->Screws().end());
  EXPECT_FALSE(a->IsHighlighted());
  a->Select();
  Frames(1);
  // The shadow was 1.4 times as large while highlighted. Selecting the reused screw and stepping a
  // frame must not bring that scale back.
  EXPECT_EQ(a->ShadowSpriteRenderer()->GetTransform().LocalScale(), glm::vec3(1.0f));
}

}  // namespace
