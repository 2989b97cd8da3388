#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "game/LevelController.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/board/ScrewBehavior.h"
#include "support/GameSceneFixture.h"
#include "ui/UIController.h"
#include "ui/complete/UIComplete.h"

namespace autoplay_tests {
namespace {

using Brakmor::AutoPlayer;
using Brakmor::LevelController;
using Brakmor::LevelOutcome;

// The autoplayer on the fixture levels, from the menu of a fresh game.
class AutoPlayerTest : public testing_support::GameSceneTest {
 protected:
  static constexpr int THREE_STAGES = 0;
  static constexpr int COVERED = 3;
  static constexpr int LOCKED = 5;

  // Plays displayed levels first..last (0-based); answers the lines it reported.
  std::vector<std::string> Play(int first, int last) {
    Build();
    AutoPlayer& player = engine::GameObject::Create("Auto Player")->AddComponent<AutoPlayer>(first, last);
    std::vector<std::string> lines;
    player.LevelFinished.Add([&lines](const LevelOutcome& outcome) { lines.push_back(outcome.Line()); });
    // The limit of 120 covers the whole range, not one level. A timeout does not end the test
    // here: the lines gathered so far are returned, and the caller's size check then shows the
    // shortfall.
    EXPECT_TRUE(RunUntil([&] { return player.Finished(); }, 120.0f));
    return lines;
  }
};

TEST_F(AutoPlayerTest, WinsAThreeStageLevelThroughTapsAndGoesOnWithTheContinueButton) {
  SetData({{"gameplayTimer", {{"enabled", true}, {"value", 60.0f}}}});
  const std::vector<std::string> lines = Play(THREE_STAGES, THREE_STAGES + 1);
  ASSERT_EQ(lines.size(), 2u);
  // One move a stage: the screw under each hanging plank goes up into the free hole.
  EXPECT_TRUE(lines[0].starts_with("level 1: completed (3 moves, ")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("level 2: completed (")) << lines[1];
  EXPECT_EQ(LevelController::MaxReachedLevelIndex(), 2);
  EXPECT_TRUE(RunUntil([] { return Brakmor::UIController::IsDisplayed<Brakmor::UIComplete>(); }, 3.0f));
}

TEST_F(AutoPlayerTest, AnUnwinnableBoardFailsWithItsReasonAndALevelAfterItIsWon) {
  SetData({{"gameplayTimer", {{"enabled", true}, {"value", 60.0f}}}});
  const std::vector<std::string> lines = Play(COVERED, COVERED);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "level 4: FAILED: no solution from the live board (unsolvable) in stage 1 of 1 after 0 moves");
  // The failed level stays on the board; the next player starts over it.
  AutoPlayer& again = engine::GameObject::Create("Auto Player 2")->AddComponent<AutoPlayer>(THREE_STAGES, THREE_STAGES);
  ASSERT_TRUE(RunUntil([&] { return again.Finished(); }, 60.0f));
  ASSERT_EQ(again.Outcomes().size(), 1u);
  EXPECT_TRUE(again.Outcomes()[0].completed) << again.Outcomes()[0].reason;
}

TEST_F(AutoPlayerTest, ABoardLeftWithNoWayThroughNamesTheLastMoveThatWentIn) {
  SetData({{"gameplayTimer", {{"enabled", true}, {"value", 60.0f}}}});
  const std::vector<std::string> lines = Play(LOCKED, LOCKED);
  ASSERT_EQ(lines.size(), 1u);
  // Moves are tried blind, a few, before the level is given up.
  EXPECT_EQ(lines[0], "level 6: FAILED: no solution from the live board (unsolvable) in stage 1 of 1 after " +
                          std::to_string(AutoPlayer::BLIND_MOVE_LIMIT) + " moves (the last: the move from (0.00, 0.00) to (-1.00, 0.00))");
}

// The autoplayer moves only on a board at rest with no screw lifted: a
// screw a player lifts and keeps holds it back while the clock runs on.
TEST_F(AutoPlayerTest, TheCountdownRunningOutFailsTheLevel) {
  SetData({{"gameplayTimer", {{"enabled", true}, {"value", SHORTEST_COUNTDOWN}}}});
  Build();
  AutoPlayer& player = engine::GameObject::Create("Auto Player")->AddComponent<AutoPlayer>(THREE_STAGES, THREE_STAGES);
  ASSERT_TRUE(RunUntil([] { return LevelController::IsLevelLoaded() && Loader().StageLoaded(); }, 2.0f));
  TapBoard({0.0f, -1.0f});
  ASSERT_NE(Brakmor::ScrewBehavior::SelectedScrew(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return player.Finished(); }, SHORTEST_COUNTDOWN + 2.0f));
  ASSERT_EQ(player.Outcomes().size(), 1u);
  EXPECT_EQ(player.Outcomes()[0].Line(), "level 1: FAILED: the countdown of 10.0 s ran out in stage 1 of 3 after 0 moves");
}

TEST_F(AutoPlayerTest, StoppingFailsTheLevelBeingPlayedAndTheLevelsNotReached) {
  Build();
  AutoPlayer& player = engine::GameObject::Create("Auto Player")->AddComponent<AutoPlayer>(THREE_STAGES, 2);
  Frames(30);
  player.Stop("out of frames");
  // The range 0 to 2 gives three outcomes although play was cut short: the level being played
  // carries the bare reason, and the last one has "not reached: " in front of it.
  ASSERT_EQ(player.Outcomes().size(), 3u);
  EXPECT_EQ(player.Outcomes()[0].Line(), "level 1: FAILED: out of frames");
  EXPECT_EQ(player.Outcomes()[2].Line(), "level 3: FAILED: not reached: out of frames");
  EXPECT_TRUE(player.Finished());
}

}  // namespace
}  // namespace autoplay_tests
