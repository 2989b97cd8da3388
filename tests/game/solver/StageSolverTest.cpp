#include "game/solver/StageSolver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/solver/BoardState.h"
#include "tests/game/solver/BoardBuilders.h"

namespace Brakmor {
namespace {

constexpr float PI = 3.14159265358979f;

using test::Bar;
using test::Board;
using test::Hole;
using test::Straight;

TEST(StageSolver, ReportsAStageWithoutAUsableHoleUnsolvable) {
  // The only free hole lies under the middle of a second plank that has no hole there.
  const BoardState board(Board({{{-1, 0}, true}, {{1, 0}, true}, {{0, 3}, false}, {{-1, 3}, true}, {{1, 3}, true}},
                               {Bar(), Straight(PlankType::Normal_size_2, 1, {0, 3}, 0, {{-1, 0}, {1, 0}})}));
  EXPECT_TRUE(board.LegalMoves().empty());
  const SolverResult result = StageSolver().Solve(board);
  EXPECT_EQ(result.outcome, SolverResult::Outcome::Unsolvable);
  EXPECT_TRUE(result.moves.empty());
}

TEST(StageSolver, FindsTheShortestSequence) {
  // A vertical plank in layer 1 shares the bar's right screw and has one of its own.
  const BoardState board(Board({{{-1, 0}, true}, {{1, 0}, true}, {{1, 2}, true}, {{-3, 4}, false}, {{3, 4}, false}},
                               {Bar(), Straight(PlankType::Normal_size_2, 1, {1, 1}, 90, {{1, 0}, {-1, 0}})}));
  const SolverResult result = StageSolver().Solve(board);
  ASSERT_EQ(result.outcome, SolverResult::Outcome::Solved);
  // Three screws, each must leave once.
  ASSERT_EQ(result.moves.size(), 3u);
  BoardState played = board;
  for (const BoardMove& move : result.moves) {
    ASSERT_TRUE(played.CanMove(move));
    played = played.Apply(move);
  }
  EXPECT_TRUE(played.IsCleared());
}

TEST(StageSolver, SolvesFromAnyBoardAndAClearedBoardNeedsNothing) {
  const BoardState board(Board({{{-1, 0}, true}, {{1, 0}, false}}, {Straight(PlankType::Normal_size_2, 0, {0, 0}, 0,
                                                                               {{-1, 0}})}));
  const SolverResult result = StageSolver().Solve(board);
  ASSERT_EQ(result.outcome, SolverResult::Outcome::Solved);
  ASSERT_EQ(result.moves.size(), 1u);
  const BoardState after = board.Apply(result.moves[0]);
  EXPECT_TRUE(after.IsCleared());
  const SolverResult again = StageSolver().Solve(after);
  EXPECT_EQ(again.outcome, SolverResult::Outcome::Solved);
  EXPECT_TRUE(again.moves.empty());
}

TEST(StageSolver, GivesUpAtItsBoardCap) {
  const BoardState board(Board({{{-1, 0}, true}, {{1, 0}, true}, {{-3, 4}, false}, {{3, 4}, false}, {{0, -4}, false}},
                               {Bar()}));
  EXPECT_EQ(StageSolver(2).Solve(board).outcome, SolverResult::Outcome::GaveUp);
}

TEST(BoardState, HoleCoverageFollowsTheTapRules) {
  struct Case {
    const char* what;
    BoardInput input;
    bool legal;
  };
  // The screw at (-3, -3) holds a dot; the target is (2, 2).
  const auto Dot = Straight(PlankType::Custom_shape_Dot, 0, {-3, -3}, 0, {{0, 0}});
  const auto Over = [&](glm::vec2 holeOffset, int layer) {
    // A plank of size 2 centred on the target, held at both ends by screws at (1, 2) and (3, 2).
    return Straight(PlankType::Normal_size_2, layer, {2, 2}, 0, {{-1, 0}, {1, 0}, holeOffset});
  };
  const Case cases[] = {
      {"free and uncovered", Board({{{-3, -3}, true}, {{2, 2}, false}}, {Dot}), true},
      {"a plank hole 0.05 off", Board({{{-3, -3}, true}, {{2, 2}, false}, {{1, 2}, true}, {{3, 2}, true}}, {Dot, Over({0.05f, 0}, 0)}),
       true},
      {"a plank hole 0.11 off", Board({{{-3, -3}, true}, {{2, 2}, false}, {{1, 2}, true}, {{3, 2}, true}}, {Dot, Over({0.11f, 0}, 0)}),
       false},
      {"covered by a plank without a hole",
       Board({{{-3, -3}, true}, {{2, 2}, false}, {{1, 2}, true}, {{3, 2}, true}},
             {Dot, Straight(PlankType::Normal_size_2, 0, {2, 2}, 0, {{-1, 0}, {1, 0}})}),
       false},
      {"two planks, only the upper one has a hole",
       Board({{{-3, -3}, true}, {{2, 2}, false}, {{1, 2}, true}, {{3, 2}, true}},
             {Dot, Over({0, 0}, 1), Straight(PlankType::Normal_size_2, 0, {2, 2}, 0, {{-1, 0}, {1, 0}})}),
       false},
      {"two planks with holes lined up", Board({{{-3, -3}, true}, {{2, 2}, false}, {{1, 2}, true}, {{3, 2}, true}},
                                               {Dot, Over({0, 0}, 1), Over({0.05f, 0}, 0)}),
       true},
      {"another board hole within its disc's reach", Board({{{-3, -3}, true}, {{2, 2}, false}, {{2.5f, 2}, false}}, {Dot}),
       false},
      {"a screw right next to it", Board({{{-3, -3}, true}, {{2, 2}, false}, {{2.4f, 2}, true}},
                                         {Dot, Straight(PlankType::Custom_shape_Dot, 0, {2.4f, 2}, 0, {{0, 0}})}),
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoardState(c.input).CanMove({0, 1}), c.legal) << c.what;
  }
}

TEST(BoardState, PlankLeftOnOneScrewHangsBelowIt) {
  // A bar from (0, 0) to (2, 0) held at both ends; its right screw leaves.
  const BoardState board(Board({{{0, 0}, true}, {{2, 0}, true}, {{-3, 4}, false}},
                               {Straight(PlankType::Normal_size_2, 0, {1, 0}, 0, {{-1, 0}, {1, 0}})}));
  const BoardState after = board.Apply({1, 2});
  ASSERT_TRUE(after.Planks()[0].onBoard);
  EXPECT_NEAR(after.Planks()[0].pose.position.x, 0.0f, 1e-3f);
  EXPECT_NEAR(after.Planks()[0].pose.position.y, -1.0f, 1e-3f);
  EXPECT_NEAR(std::remainder(after.Planks()[0].pose.angle + PI / 2, 2 * PI), 0.0f, 1e-3f);
  // The same plank swings against a screw in its way and stops short.
  const BoardState blocked(
      Board({{{0, 0}, true}, {{2, 0}, true}, {{-3, 4}, false}, {{1.2f, -1.2f}, true}},
            {Straight(PlankType::Normal_size_2, 0, {1, 0}, 0, {{-1, 0}, {1, 0}}),
             Straight(PlankType::Custom_shape_Dot, 1, {1.2f, -1.2f}, 0, {{0, 0}})}));
  const BoardState stopped = blocked.Apply({1, 2});
  const float angle = std::remainder(stopped.Planks()[0].pose.angle, 2 * PI);
  EXPECT_LT(angle, -0.2f);
  EXPECT_GT(angle, -PI / 2 + 0.2f);
  // Once that screw goes elsewhere it swings on to hang straight down.
  ASSERT_TRUE(stopped.CanMove({3, 1}));
  const BoardState freed = stopped.Apply({3, 1});
  ASSERT_TRUE(freed.Planks()[0].onBoard);
  EXPECT_NEAR(std::remainder(freed.Planks()[0].pose.angle + PI / 2, 2 * PI), 0.0f, 1e-3f);
}

TEST(BoardState, OnlyPlanksOfItsOwnLayerStopASwing) {
  // A long plank to the lower right, held far from the swing, reaches into the bar's path.
  const auto Swing = [](int otherLayer) {
    const BoardState board(Board({{{0, 0}, true}, {{2, 0}, true}, {{-3, 4}, false}, {{4.5f, -1.5f}, true},
                                  {{5.5f, -1.5f}, true}},
                                 {Straight(PlankType::Normal_size_2, 0, {1, 0}, 0, {{-1, 0}, {1, 0}}),
                                  Straight(PlankType::Normal_size_4, otherLayer, {3.5f, -1.5f}, 0, {{1, 0}, {2, 0}})}));
    return std::remainder(board.Apply({1, 2}).Planks()[0].pose.angle, 2 * PI);
  };
  EXPECT_NEAR(Swing(1), -PI / 2, 1e-3f);
  EXPECT_GT(Swing(0), -PI / 2 + 0.2f);
  EXPECT_LT(Swing(0), 0.0f);
}

TEST(BoardState, APackedBoardUnpacksToTheSameBoard) {
  // Boards along a played line: a hanging plank, a blocked one, a fallen one.
  const BoardState start(Board({{{-1, 0}, true}, {{1, 0}, true}, {{1, 2}, true}, {{-3, 4}, false}, {{3, 4}, false}},
                               {Bar(), Straight(PlankType::Normal_size_2, 1, {1, 1}, 90, {{1, 0}, {-1, 0}})}));
  const SolverResult result = StageSolver().Solve(start);
  ASSERT_EQ(result.outcome, SolverResult::Outcome::Solved);
  BoardState played = start;
  BoardState other = start;
  std::vector<std::uint8_t> bytes(start.PackedSize());
  for (const BoardMove& move : result.moves) {
    played = played.Apply(move);
    ASSERT_EQ(played.PackedSize(), bytes.size());
    played.Pack(bytes.data());
    other.Unpack(bytes.data());
    EXPECT_EQ(other.Key(), played.Key());
    EXPECT_EQ(other.Gambles(), played.Gambles());
    EXPECT_EQ(other.LegalMoves(), played.LegalMoves());
    for (size_t p = 0; p < played.Planks().size(); ++p) {
      EXPECT_EQ(other.Planks()[p].onBoard, played.Planks()[p].onBoard);
      EXPECT_EQ(other.Planks()[p].pose.angle, played.Planks()[p].pose.angle);
      EXPECT_EQ(other.Planks()[p].pose.position, played.Planks()[p].pose.position);
    }
  }
}

TEST(BoardState, ScrewIntoAHangingPlankTurnsItOntoTheHole) {
  // A vertical bar hanging from (0, 0) with its lower hole 0.08 beside the free board hole (0.08, -2).
  const BoardState board(Board({{{0, 0}, true}, {{0.08f, -2}, false}, {{-3, 3}, true}},
                               {Straight(PlankType::Normal_size_2, 0, {0, -1}, -90, {{-1, 0}, {1, 0}}),
                                Straight(PlankType::Custom_shape_Dot, 0, {-3, 3}, 0, {{0, 0}})}));
  ASSERT_TRUE(board.CanMove({2, 1}));
  const BoardState after = board.Apply({2, 1});
  const glm::vec2 hole = after.Geometry().HoleWorld(0, 1, after.Planks()[0].pose);
  // The hole swings on a radius of 2 about the pivot; the target lies 0.0016 beyond it.
  EXPECT_NEAR(hole.x, 0.08f, 3e-3f);
  EXPECT_NEAR(hole.y, -2.0f, 3e-3f);
  EXPECT_EQ(after.PinCount(0), 2);
  EXPECT_FALSE(after.Planks()[1].onBoard);
}


TEST(BoardState, PlankLetGoUprightWithTwoEndingsIsAGambleACautiousSearchAvoids) {
  // A vertical bar from (0, 0) to (0, 2), held at both ends; free holes far off.
  const auto Upright = [](bool screwBeside) {
    std::vector<Hole> holes{{{0, 0}, true}, {{0, 2}, true}, {{-3, 4}, false}, {{3, 4}, false}};
    // A lone screw to the upper right stops the bar falling that way.
    if (screwBeside) holes.push_back({{1.2f, 1.2f}, true});
    return BoardState(Board(holes, {Straight(PlankType::Normal_size_2, 0, {0, 1}, 90, {{-1, 0}, {1, 0}})}));
  };
  // Its top screw leaving lets it go balanced on the bottom one.
  EXPECT_EQ(Upright(false).Apply({1, 2}).Gambles(), 0) << "both ways end hanging straight down";
  EXPECT_EQ(Upright(true).Apply({1, 2}).Gambles(), 1) << "one way ends against the screw";
  // Its bottom screw leaving first leaves it hanging from the top: nothing to chance.
  EXPECT_EQ(Upright(true).Apply({0, 2}).Gambles(), 0);

  const SolverResult cautious =
      StageSolver(StageSolver::DEFAULT_BOARD_CAP, StageSolver::CAUTIOUS_GAMBLE_PENALTY).Solve(Upright(true));
  ASSERT_EQ(cautious.outcome, SolverResult::Outcome::Solved);
  EXPECT_EQ(cautious.moves.size(), 2u);
  EXPECT_EQ(cautious.gambles, 0);
  EXPECT_EQ(cautious.moves.front().from, 0);
}


TEST(BoardState, ALiveReadingKeepsItsPinsAndItsPropsUntilSomethingMoves) {
  // A bar hanging from (0, 0), read lying level as if propped, and a dot far off.
  BoardInput input = Board({{{0, 0}, true}, {{-3, 3}, true}, {{3, 3}, false}},
                           {Straight(PlankType::Normal_size_2, 0, {1, 0}, 0, {{-1, 0}, {1, 0}}),
                            Straight(PlankType::Custom_shape_Dot, 0, {-3, 3}, 0, {{0, 0}})});
  EXPECT_NEAR(BoardState(input).Planks()[0].pose.angle, -PI / 2, 1e-3f) << "as authored it swings down at once";

  input.atRest = true;
  // The game still holds its left hole, knocked 0.15 off the screw.
  input.planks[0].position = {1.15f, 0};
  input.planks[0].pins = {0, BoardInput::NO_PIN};
  input.planks[1].pins = {1};
  const BoardState read(input);
  ASSERT_TRUE(read.Planks()[0].onBoard);
  EXPECT_EQ(read.PinCount(0), 1);
  EXPECT_NEAR(read.Planks()[0].pose.angle, 0.0f, 1e-6f);
  EXPECT_TRUE(read.Planks()[0].blocked);
  // A plank of its layer moving (the dot falling) lets it swing on.
  const BoardState after = read.Apply({1, 2});
  EXPECT_NEAR(std::remainder(after.Planks()[0].pose.angle + PI / 2, 2 * PI), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Brakmor
