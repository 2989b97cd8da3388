#include <gtest/gtest.h>

#include <vector>

#include "economy/lives/LivesManager.h"
#include "game/LevelController.h"
#include "tests/ui/MapFixture.h"
#include "ui/UIController.h"
#include "ui/game/UIGame.h"
#include "ui/lives/AddLivesPanel.h"
#include "ui/map/MapLevelBehavior.h"
#include "ui/menu/UIMainMenu.h"

namespace {

using Brakmor::MapLevelBehavior;
using map_testing::MapTest;
using State = MapLevelBehavior::State;

// Looks the level up by its offset in a loaded chunk: in a chunk that starts at 20, level 25 is at
// index 5. Chunks off the screen may not be loaded, and with no button to return a reference to,
// it throws, which fails the test.
const MapLevelBehavior& Button(int levelId) {
  for (const Brakmor::MapChunkBehavior* chunk : Brakmor::MapBehavior::Instance()->LoadedChunks()) {
    const int i = levelId - chunk->StartLevelCount();
    if (i >= 0 && i < chunk->LevelsCount()) return *chunk->levels[static_cast<size_t>(i)];
  }
  throw std::runtime_error("no such button");
}

TEST_F(MapTest, ANewPlayerSeesTheFirstChunkRestingLowAndItSpringsBackWhenPulledUp) {
  BuildAt(0);
  ASSERT_EQ(Lowest().ChunkId(), 0);
  EXPECT_EQ(Button(0).GetState(), State::Current);
  EXPECT_EQ(Button(1).GetState(), State::Closed);
  EXPECT_TRUE(Lowest().bottom.Get()->ActiveSelf()) << "the ground under the first chunk";
  // Above the menu's bottom bar by the content's 0.2 at most, the start
  // sign under it whole above the bar.
  const float top = Map().FirstChunkMaxPosition();
  EXPECT_GT(top, 0.2f + 0.1f) << "the bottom bar covers a tenth of the screen and more";
  const float rest = Lowest().Position();
  EXPECT_LE(rest, top + 1e-5f);
  EXPECT_GE(rest - Lowest().StartSignDepth(), Map().InBand(0.0f) - 1e-5f);

  // Pulled up by a third of the screen it gives way only a little.
  Press(0.4f);
  MoveTo(0.4f, 0.73f, 20);
  EXPECT_GT(Lowest().Position(), top);
  EXPECT_LE(Lowest().Position(), top + 0.1f + 1e-5f);
  Release(0.73f);
  Frames(19);  // 0.3 s of spring, and a frame to spare
  EXPECT_NEAR(Lowest().Position(), top, 1e-4f);
  EXPECT_FALSE(Map().IsRubberRunning());
}

TEST_F(MapTest, AtLevel25TheMapOpensOnTheThirdChunkWithTheCurrentLevelAtItsHeight) {
  BuildAt(25);
  const auto reached = Map().GetLastReachedChunkId();
  EXPECT_EQ(reached.chunkId, 2);
  EXPECT_EQ(reached.runningTotal, 30);
  // The content's 0.4 of the band between the menu's bars.
  EXPECT_NEAR(HeightOf(25), Map().InBand(0.4f), 1e-4f);
  EXPECT_GT(Map().InBand(0.0f), 0.1f);
  EXPECT_LT(Map().InBand(1.0f), 0.9f);
  for (int id = 20; id <= 29; ++id) {
    const State expected = id < 25 ? State::Open : id == 25 ? State::Current : State::Closed;
    EXPECT_EQ(Button(id).GetState(), expected) << "level " << id;
    EXPECT_EQ(Button(id).button.Get()->Enabled(), id <= 25) << "level " << id;
  }
}

TEST_F(MapTest, WithoutRandomLevelsTheEndOfTheAuthoredLevelsHoldsBetween06And07) {
  content.levels = Brakmor::LevelDatabase(std::vector<Brakmor::LevelData>(40, *content.levels.GetLevel(0)));
  BuildAt(36, false);
  EXPECT_FALSE(Button(40).GetGameObject().ActiveSelf()) << "past the authored levels";
  EXPECT_TRUE(Button(39).GetGameObject().ActiveSelf());
  // The finger pulls far down, towards higher levels, and keeps holding.
  const float limit = Map().InBand(0.7f);  // the content's 0.7 of the band between the menu's bars
  Press(0.8f);
  float lowest = 1.0f;
  bool reached = false;
  for (int i = 1; i <= 30; ++i) {
    MoveTo(0.8f - (i - 1) * 0.02f, 0.8f - i * 0.02f, 1);
    const float held = HeightOf(40);
    reached = reached || held <= limit + 1e-4f;
    if (!reached) continue;  // still coming down from above the limit
    lowest = std::min(lowest, held);
    EXPECT_GE(held, limit - 0.1f - 1e-4f) << "frame " << i;
    EXPECT_LE(held, limit + 1e-4f) << "frame " << i;
  }
  ASSERT_TRUE(reached);
  EXPECT_LT(lowest, limit - 0.05f) << "the drag pressed into the limit";
  Release(0.2f);
  Frames(19);
  EXPECT_NEAR(HeightOf(40), limit, 1e-3f);
}

TEST_F(MapTest, WithRandomLevelsTheMapGoesOnUpwardsWithoutEnd) {
  BuildAt(45);
  const int authored = content.levels.AmountOfLevels();
  for (int i = 0; i < 16; ++i) Drag(0.75f, 0.25f, 10);  // between the menu's bars
  const Brakmor::MapChunkBehavior& highest = *Map().HighestLoadedChunk();
  EXPECT_GT(highest.StartLevelCount(), 45 + 50) << "far past the last authored level (" << authored << ")";
  EXPECT_FALSE(highest.HasDisabledLevels());
  for (const MapLevelBehavior* level : highest.levels) {
    EXPECT_TRUE(level->GetGameObject().ActiveSelf());
    EXPECT_EQ(level->GetState(), State::Closed);
  }
  // Only the chunks near the screen exist, and of their pictures only the
  // bands on the screen are shown: 1920 rows in bands of 240, straddling its
  // edges; none is unpacked before it is drawn (nothing is drawn here), and
  // none is shown once the map is hidden for a level.
  EXPECT_LE(Map().LoadedChunks().size(), 3u);
  size_t shownBands = 0;
  for (const Brakmor::MapChunkBehavior* chunk : Map().LoadedChunks()) {
    shownBands += chunk->ShownBands();
    EXPECT_EQ(chunk->UnpackedBands(), 0u);
  }
  EXPECT_GE(shownBands, 8u);
  EXPECT_LE(shownBands, 10u);
  const std::vector<Brakmor::MapChunkBehavior*> shown = Map().LoadedChunks();
  Brakmor::MapBehavior::Hide();
  for (const Brakmor::MapChunkBehavior* chunk : shown) EXPECT_EQ(chunk->ShownBands(), 0u);
}

TEST_F(MapTest, AFastReleaseKeepsTheMapGlidingForHalfASecondSlowingDown) {
  BuildAt(25);
  Press(0.5f);
  MoveTo(0.5f, 0.45f, 1);  // 0.05 screen heights in the last frame
  const float released = Lowest().Position();
  // The finger lifts 0.05 lower than its last move, so it is still moving when it leaves the
  // screen.
  Release(0.40f);
  std::vector<float> steps;
  float last = Lowest().Position();
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    // Positive while the map moves down, the way the finger went.
    steps.push_back(last - Lowest().Position());
    last = Lowest().Position();
  }
  // The finger's own last step, from 0.45 to 0.40, accounts for 0.05; anything beyond that is
  // glide.
  EXPECT_LT(last, released - 0.05f) << "it went on after the finger left";
  EXPECT_GT(steps[2], steps[15]) << "slowing down";
  EXPECT_GT(steps[25], 0.0f) << "still gliding after 0.4 s";
  // Index 35 is the 36th frame after the release, 0.6 s.
  EXPECT_NEAR(steps[35], 0.0f, 1e-6f) << "stopped after 0.5 s";
}

TEST_F(MapTest, AClosedLevelIgnoresTapsAndAReachedOneStartsThatLevel) {
  BuildAt(25);
  TapButtonOf(Button(26).button.Get());
  Frames(60);
  EXPECT_FALSE(Brakmor::LevelController::IsLevelLoaded());
  EXPECT_TRUE(Brakmor::UIController::IsDisplayed<Brakmor::UIMainMenu>());

  TapButtonOf(Button(24).button.Get());
  Frames(60);
  EXPECT_TRUE(Brakmor::UIController::IsDisplayed<Brakmor::UIGame>());
  EXPECT_EQ(Brakmor::LevelController::DisplayedLevelIndex(), 24);
  EXPECT_FALSE(Map().Enabled()) << "the map is hidden while a level plays";
}

TEST_F(MapTest, ATapThatTurnsIntoADragMovesTheMapAndStartsNothing) {
  BuildAt(25);
  const glm::vec2 start = engine::RectTransform::Of(Button(24).GetGameObject()).ScreenRect().Center();
  const float before = Lowest().Position();
  engine::Input::Queue({engine::PointerEvent::Type::Down, start});
  Frames(1);
  for (int i = 1; i <= 10; ++i) {
    engine::Input::Queue({engine::PointerEvent::Type::Move, start + glm::vec2(0.0f, -20.0f * i)});
    Frames(1);
  }
  engine::Input::Queue({engine::PointerEvent::Type::Up, start + glm::vec2(0.0f, -200.0f)});
  Frames(40);
  EXPECT_GT(Lowest().Position(), before + 0.09f);
  EXPECT_FALSE(Brakmor::LevelController::IsLevelLoaded());
}

TEST_F(MapTest, APressOnTheMenuButtonsDoesNotDragTheMap) {
  BuildAt(25);
  const float before = Lowest().Position();
  const glm::vec2 play =
      engine::RectTransform::Of(Brakmor::UIController::GetPage<Brakmor::UIMainMenu>()->playButton.Get()->GetGameObject())
          .ScreenRect()
          .Center();
  engine::Input::Queue({engine::PointerEvent::Type::Down, play});
  Frames(1);
  // 400 pixels is about a fifth of the screen, a clear drag had the press begun on the map.
  engine::Input::Queue({engine::PointerEvent::Type::Move, play - glm::vec2(0.0f, 400.0f)});
  Frames(1);
  EXPECT_FALSE(Map().IsMouseDown());
  EXPECT_FLOAT_EQ(Lowest().Position(), before);
  engine::Input::Queue({engine::PointerEvent::Type::Up, play - glm::vec2(0.0f, 400.0f)});
  Frames(1);
}

TEST_F(MapTest, WithNoLifeLeftAReachedLevelOpensTheAddLivesPanelInstead) {
  BuildAt(25);
  while (Brakmor::LivesManager::Lives() > 0) Brakmor::LivesManager::RemoveLife();
  TapButtonOf(Button(24).button.Get());
  Frames(60);
  EXPECT_TRUE(Brakmor::AddLivesPanel::IsPanelOpened());
  EXPECT_FALSE(Brakmor::LevelController::IsLevelLoaded());
}

TEST_F(MapTest, AShowDuringAHideNeverMixesWithTheChunksBeingDestroyed) {
  BuildAt(20);  // the first level of the third chunk: the second is in sight below it
  const size_t shown = Map().LoadedChunks().size();
  ASSERT_GE(shown, 2u);
  Brakmor::MapBehavior::Hide();
  Frames(35);  // one chunk gone after 0.5 s, the others still waiting
  EXPECT_EQ(Map().ChunksBeingDestroyed(), shown - 2);
  Brakmor::MapBehavior::Show();
  EXPECT_EQ(Map().ChunksBeingDestroyed(), 0u);
  Frames(1);
  size_t chunkObjects = 0;
  const engine::Transform& root = *Map().LowestLoadedChunk()->GetTransform().Parent();
  for (size_t i = 0; i < root.ChildCount(); ++i) chunkObjects += root.GetChild(i).GetGameObject().Name() == "Map Chunk";
  EXPECT_EQ(chunkObjects, Map().LoadedChunks().size()) << "no chunk of the hide is left";
  for (const Brakmor::MapChunkBehavior* chunk : Map().LoadedChunks()) EXPECT_TRUE(chunk->GetGameObject().ActiveSelf());
  EXPECT_NEAR(HeightOf(20), Map().InBand(0.4f), 1e-4f);
  // Nothing the hide left behind comes later.
  Frames(120);
  EXPECT_EQ(Map().LoadedChunks().size(), shown);
}

}  // namespace
