#pragma once
// The game scene, second in the build order: the game camera over the
// board, the catcher under it, the root canvas with the pages, and the
// "Scripts Holder" object whose game controller initialises everything when
// it is made. The tween driver and the save come from start-up.
#include "engine/scene/SceneDefinition.h"
#include "game/GameContent.h"

namespace engine {
class Scene;
}

namespace Brakmor {

class GameScene {
 public:
  static constexpr const char* NAME = "Game";
  static constexpr const char* SCRIPTS_HOLDER_NAME = "Scripts Holder";
  static constexpr const char* CAMERA_NAME = "Game Camera";
  static constexpr const char* CANVAS_NAME = "UI Canvas";
  // Under the scripts holder: the levels' music (the menu's is on the holder).
  static constexpr const char* LEVEL_MUSIC_NAME = "Level Music";
  // Under the scripts holder: the tutorials.
  static constexpr const char* TUTORIALS_NAME = "Tutorials";
  // The board is 9.6 x 13.4 units; a little backdrop shows above and below,
  // and at least 0.4 beside it on the narrowest phone.
  static constexpr float CAMERA_SIZE = 7.6f;
  static constexpr float MIN_HALF_WIDTH = 5.2f;

  // `content` must outlive the scene.
  static void Build(engine::Scene& scene, GameContent& content);
  static engine::SceneDefinition Definition(GameContent& content);
};

}  // namespace Brakmor
