#include "game/solver/StageSurvey.h"

#include <gtest/gtest.h>

#include "game/solver/BoardBuilders.h"

namespace Brakmor {
namespace {

using test::Board;
using test::Hole;
using test::Straight;

// A bar from (-1, 0) to (1, 0) held at both ends, free holes far off, and
// maybe a lone screw under its right half.
BoardState BarBoard(bool screwBelow) {
  std::vector<Hole> holes{{{-1, 0}, true}, {{1, 0}, true}, {{-3, 4}, false}, {{3, 4}, false}};
  if (screwBelow) holes.push_back({{0.3f, -1.3f}, true});
  return BoardState(Board(holes, {Straight(PlankType::Normal_size_2, 0, {0, 0}, 0, {{-1, 0}, {1, 0}})}));
}

// A bar standing from (0, 0) to (0, 2), held at both ends, with a lone screw
// to its upper right: let go from the top, it may fall either way.
BoardState Upright() {
  return BoardState(Board({{{0, 0}, true}, {{0, 2}, true}, {{-3, 4}, false}, {{3, 4}, false}, {{1.2f, 1.2f}, true}},
                          {Straight(PlankType::Normal_size_2, 0, {0, 1}, 90, {{-1, 0}, {1, 0}})}));
}

// A bar from (-1, 0) to (1, 0) held at its middle and its right end: its
// right screw leaving leaves it on its centre of mass, where the push the
// game gives a plank let go spins it to wherever it stops.
BoardState HeldAtItsMiddle() {
  return BoardState(Board({{{0, 0}, true}, {{1, 0}, true}, {{-3, 4}, false}, {{3, 4}, false}},
                          {Straight(PlankType::Normal_size_2, 0, {0, 0}, 0, {{0, 0}, {1, 0}})}));
}

TEST(StageSurvey, VouchesOnlyForABoardWhoseEveryReachableMoveIsCertain) {
  const SurveyResult free = StageSurvey::Survey(BarBoard(false));
  EXPECT_TRUE(free.complete);
  EXPECT_FALSE(free.chance);
  EXPECT_GT(free.boards, 4u);
  // Its right screw leaving swings the bar down onto the lone screw, where
  // the physics may prop it anywhere along the screw's rim.
  const SurveyResult jams = StageSurvey::Survey(BarBoard(true));
  EXPECT_TRUE(jams.chance);
  EXPECT_FALSE(jams.complete);
  // A way through with nothing to chance exists (the bottom screw first),
  // yet another reachable move lets the bar fall either way.
  EXPECT_TRUE(StageSurvey::Survey(Upright()).chance);
  EXPECT_TRUE(StageSurvey::Survey(HeldAtItsMiddle()).chance);
}

TEST(StageSurvey, ABoardWithMoreBoardsThanTheCapIsNotVouchedFor) {
  const SurveyResult capped = StageSurvey::Survey(BarBoard(false), 2);
  EXPECT_FALSE(capped.complete);
  EXPECT_FALSE(capped.chance);
}

}  // namespace
}  // namespace Brakmor
