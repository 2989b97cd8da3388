#include "game/autoplay/MoveChoice.h"

#include <gtest/gtest.h>

#include "game/autoplay/AutoPlayer.h"
#include "tests/game/solver/BoardBuilders.h"

namespace Brakmor {
namespace {

using test::Bar;
using test::Board;
using test::Hole;
using test::Straight;

// Gives one entry per hole, in the order of Occupied(), so a hole index from a move can be used on
// it directly. Only occupancy counts here: an empty hole under a plank is still marked as taking a
// screw.
MoveOptions AllTake(const BoardState& board) {
  MoveOptions options;
  for (bool occupied : board.Occupied()) options.holeTakesScrew.push_back(!occupied);
  return options;
}

// Replays the moves on its own copy of the board, so the caller's board stays as it was. The first
// move that cannot be made fails the whole list; an empty list passes only if the board is already
// clear.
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
  // Both ways of ruling out the first move, a hole that refuses the screw and a move set aside,
  // must lead to another complete solution and not just another first move, hence the replay to a
  // cleared board.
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

  // The numbers are hole indices: 3 is the free hole at (4, 4), and the first move empties hole 0
  // for the second. The search still finds nothing, so these moves can only come from the options.
  options.lastPlanRest = {{0, 3}, {1, 0}};
  EXPECT_EQ(ChooseMove(stuck, options).moves, options.lastPlanRest);

  // The old plan is emptied first, so that the single move returned below can only be the blind
  // one.
  options.lastPlanRest.clear();
  options.blindAllowed = true;
  const MoveChoice blind = ChooseMove(stuck, options);
  ASSERT_EQ(blind.moves.size(), 1u);
  EXPECT_TRUE(blind.blind);
  EXPECT_TRUE(stuck.CanMove(blind.moves.front()));
}

TEST(MoveChoice, ABoardLyingAsThePlanForesawGoesOnWithThePlanWithoutASearch) {
  // Two bars held at both ends, one above the other, and free holes around.
  const auto Reading = [](float degrees) {
    return BoardState(Board({{{-1, 0}, true}, {{1, 0}, true}, {{-1, 3}, true}, {{1, 3}, true}, {{-3, 6}, false},
                             {{3, 6}, false}},
                            {Bar(), Straight(PlankType::Normal_size_2, 0, {0, 3}, degrees, {{-1, 0}, {1, 0}})}));
  };
  const BoardState board = Reading(0.0f);
  const MoveChoice planned = ChooseMove(board, AllTake(board));
  ASSERT_EQ(planned.plan.outcome, SolverResult::Outcome::Solved);
  ASSERT_TRUE(planned.foreseen.has_value());
  ASSERT_GE(planned.moves.size(), 2u);
  const BoardState after = *planned.foreseen;
  MoveOptions options = AllTake(after);
  options.foreseen = planned.foreseen;
  options.lastPlanRest.assign(planned.moves.begin() + 1, planned.moves.end());
  const MoveChoice followed = ChooseMove(after, options);
  EXPECT_EQ(followed.moves, options.lastPlanRest);
  EXPECT_EQ(followed.plan.boards, 0u) << "no search";

  // A board that lies otherwise than foreseen is planned afresh; the
  // autoplayer allows for the last small swings of a plank.
  struct Case {
    float degrees;
    bool lies;
    bool liesGivenASwing;
  };
  for (const Case c : {Case{0.5f, true, true}, Case{2.5f, false, true}, Case{5.0f, false, false}}) {
    const BoardState turned = Reading(c.degrees);
    EXPECT_EQ(turned.LiesLike(board), c.lies) << c.degrees;
    MoveOptions stale = AllTake(turned);
    stale.foreseen = board;
    stale.lastPlanRest = planned.moves;
    EXPECT_EQ(ChooseMove(turned, stale).plan.boards == 0, c.lies) << c.degrees;
    stale.poseSlack = AutoPlayer::SWING_POSE_SLACK;
    stale.angleSlack = AutoPlayer::SWING_ANGLE_SLACK;
    EXPECT_EQ(ChooseMove(turned, stale).plan.boards == 0, c.liesGivenASwing) << c.degrees;
  }
}

TEST(MoveChoice, PlanksGoneFromTheBoardAreLeftOutWhenBoardsAreCompared) {
  // The model keeps a fallen plank (off the board); a reading of the live
  // board lists only the planks still there.
  const std::vector<Hole> holes{{{-1, 0}, true}, {{1, 0}, true}, {{4, 4}, false}};
  // Hole offsets are relative to the plank's centre, so at (0, 6) they land on (-1, 6) and (1, 6),
  // where the board has no screws, and the plank counts as fallen. It is listed first, which puts
  // the remaining bar at index 1 here but at 0 in the reading, so planks cannot be paired by
  // index.
  const BoardInput::Plank loose = Straight(PlankType::Normal_size_2, 1, {0, 6}, 0, {{-1, 0}, {1, 0}});
  const BoardState withFallen(Board(holes, {loose, Bar()}));
  ASSERT_FALSE(withFallen.Planks()[0].onBoard);
  EXPECT_TRUE(BoardState(Board(holes, {Bar()})).LiesLike(withFallen));
  EXPECT_TRUE(withFallen.LiesLike(BoardState(Board(holes, {Bar()}))));
  EXPECT_FALSE(BoardState(Board(holes, {Bar(1)})).LiesLike(withFallen)) << "another layer";
}

}  // namespace
}  // namespace Brakmor
