#pragma once
// The component that ties the game scene together. When created it
// initialises the gameplay subsystems in a fixed order; on the first frame
// it starts the first-level tutorial for a new player or shows the main
// menu; then it runs the level loop for the screens: start a level, hear it
// completed or failed, replay the level or the stage, revive, go back to the
// menu. It also holds the game-wide tuning record.
//
// Only one exists; its operations are static and reach that one.
#include "core/common/SimpleCallback.h"
#include "engine/objects/Component.h"
#include "game/GameData.h"

namespace Brakmor {

class LevelController;
class MusicSource;
class UIController;

class GameController final : public engine::Component {
 public:
  static constexpr float OVERLAY_DURATION = 0.3f;  // seconds

  // `uiController` must outlive the component.
  explicit GameController(UIController& uiController) : uiController(&uiController) {}

  // The tuning record; it is the program's (or a test's) to set before the
  // game scene is built.
  static const GameData& Data();
  static void SetData(const GameData& data);

  // True while a level is being played and its outcome is still open.
  static bool IsGameActive();

  // `index`: the displayed level, 0-based. The callback may be empty.
  static void LoadLevel(int index, SimpleCallback onLevelLoaded = {});
  static void LoadNextLevel(SimpleCallback onLevelLoaded = {});
  static void OnLevelCompleted();
  static void OnLevelFailed();
  static void ReplayLevel();
  static void ReplayStage();
  static void ReturnToMenu();
  static void Revive();
  static void OpenMainMenu();

 protected:
  // Scene creation: the subsystems in their order.
  void Awake() override;
  // First frame: the tutorial-or-menu decision.
  void Start() override;
  void OnDestroy() override;

 private:
  UIController* uiController;
  LevelController* levelController = nullptr;
  // The menu's music (the default) and the levels' music.
  MusicSource* musicSource = nullptr;
  MusicSource* levelMusicSource = nullptr;
};

}  // namespace Brakmor
