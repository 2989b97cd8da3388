#pragma once
// The game scene with the main menu over the level map (the first-level
// tutorial off), on a save whose highest reached level is chosen per test,
// and a finger that drags the map through the real pointer path. Heights
// are screen heights (0 bottom, 1 top) of the test screen (1080 x 1920
// unless a test sets another before building).
#include <glm/glm.hpp>

#include "core/save/SaveController.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "game/level/LevelSave.h"
#include "support/GameSceneFixture.h"
#include "ui/map/MapBehavior.h"

namespace map_testing {

class MapTest : public testing_support::GameSceneTest {
 protected:
  // Right of the play button and between the menu's bars: only the map is there.
  static constexpr float FINGER_X = 1020.0f;

  void BuildAt(int maxReached, bool randomLevels = true) {
    SetData({{"showTutorial", false}, {"infiniteLevels", randomLevels}});
    auto* save = Brakmor::SaveController::GetSaveObject<Brakmor::LevelSave>(Brakmor::LevelSave::SAVE_NAME);
    save->MaxReachedLevelIndex = maxReached;
    save->DisplayLevelIndex = maxReached;
    Build();
    Frames(60);  // the menu's buttons have popped and slid in
  }

  static Brakmor::MapBehavior& Map() { return *Brakmor::MapBehavior::Instance(); }
  static const Brakmor::MapChunkBehavior& Lowest() { return *Map().LowestLoadedChunk(); }

  // The height of level `levelId`'s button, when a loaded chunk holds it.
  static float HeightOf(int levelId) {
    for (const Brakmor::MapChunkBehavior* chunk : Map().LoadedChunks()) {
      const int i = levelId - chunk->StartLevelCount();
      if (i >= 0 && i < chunk->LevelsCount()) return chunk->Position() + chunk->LevelHeight(static_cast<size_t>(i));
    }
    ADD_FAILURE() << "no loaded chunk holds level " << levelId;
    return -1.0f;
  }

  static glm::vec2 ScreenAt(float height) {
    return {FINGER_X, (1.0f - height) * static_cast<float>(engine::Screen::Height())};
  }

  void Press(float height) {
    engine::Input::Queue({engine::PointerEvent::Type::Down, ScreenAt(height)});
    Frames(1);
  }
  // Moves the held finger evenly to `height` over `frames` frames.
  void MoveTo(float from, float to, int frames) {
    for (int i = 1; i <= frames; ++i) {
      engine::Input::Queue({engine::PointerEvent::Type::Move, ScreenAt(from + (to - from) * i / frames)});
      Frames(1);
    }
  }
  void Release(float height) {
    engine::Input::Queue({engine::PointerEvent::Type::Up, ScreenAt(height)});
    Frames(1);
  }
  // Press, move, and let go where the finger stopped (no glide).
  void Drag(float from, float to, int frames) {
    Press(from);
    MoveTo(from, to, frames);
    Release(to);
  }
};

}  // namespace map_testing
