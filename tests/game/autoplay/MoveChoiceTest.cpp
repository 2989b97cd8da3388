#include "game/autoplay/MoveChoice.h"

#include <gtest/gtest.h>

#include "tests/game/solver/BoardBuilders.h"

namespace Brakmor {
namespace {

using test::Bar;
using test::Board;
using test::Straight;

MoveOptions AllTake(const BoardState& board) {
  MoveOptions options;
  for (bool occupied : board.Occupied()) options.holeTakesScrew.push_back(!occupied);
  return options;
}

bool Clears(BoardState board, const std::vector<BoardMove>& moves) {
  for (const BoardMove& move : moves) {
    if (!board.CanMove(move)) return false;
    board = board.Apply(move);
  }
  return board.IsCleared();
}

TEST(MoveChoice, PlaysThePlansFirstMoveUnlessTheGameWouldNotTakeIt) {
  // A bar on screws at (-1, 0) and (1, 0) under a vertical plank on (1, 0) and (1, 2); free holes up left and right.
  const BoardState board(Board({{{-1, 0}, true}, {{1, 0}, true}, {{1, 2}, true}, {{-3, 4}, false}, {{3, 4}, false}},
                               {Bar(), Straight(PlankType::Normal_size_2, 1, {1, 1}, 90, {{1, 0}, {-1, 0}})}));
  const MoveChoice planned = ChooseMove(board, AllTake(board));
  ASSERT_EQ(planned.plan.outcome, SolverResult::Outcome::Solved);
  EXPECT_EQ(planned.moves, planned.plan.moves);
  EXPECT_FALSE(planned.blind);

  const BoardMove first = planned.moves.front();
  MoveOptions covered = AllTake(board);
  covered.holeTakesScrew[static_cast<size_t>(first.to)] = false;  // a plank the reading misses lies over it
  MoveOptions setAside = AllTake(board);
  setAside.setAside = {first};
  for (const MoveOptions& options : {covered, setAside}) {
    const MoveChoice instead = ChooseMove(board, options);
    ASSERT_FALSE(instead.moves.empty());
    EXPECT_NE(instead.moves.front(), first);
    EXPECT_TRUE(options.holeTakesScrew[static_cast<size_t>(instead.moves.front().to)]);
    EXPECT_TRUE(Clears(board, instead.moves));
    EXPECT_FALSE(instead.blind);
  }
}

TEST(MoveChoice, WithNoSolutionAsReadGoesOnWithTheLastPlanOrABlindMove) {
  // A bar held by three screws and one free hole: two screws always hold it.
  const BoardState stuck(Board({{{-1, 0}, true}, {{0, 0}, true}, {{1, 0}, true}, {{4, 4}, false}},
                               {Straight(PlankType::Normal_size_2, 0, {0, 0}, 0, {{-1, 0}, {0, 0}, {1, 0}})}));
  MoveOptions options = AllTake(stuck);
  const MoveChoice none = ChooseMove(stuck, options);
  EXPECT_EQ(none.plan.outcome, SolverResult::Outcome::Unsolvable);
  EXPECT_TRUE(none.moves.empty());

  options.lastPlanRest = {{0, 3}, {1, 0}};
  EXPECT_EQ(ChooseMove(stuck, options).moves, options.lastPlanRest);

  options.lastPlanRest.clear();
  options.blindAllowed = true;
  const MoveChoice blind = ChooseMove(stuck, options);
  ASSERT_EQ(blind.moves.size(), 1u);
  EXPECT_TRUE(blind.blind);
  EXPECT_TRUE(stuck.CanMove(blind.moves.front()));
}

}  // namespace
}  // namespace Brakmor
