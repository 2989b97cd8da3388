#pragma once
// Runs one level at a time: picks the level behind a displayed number,
// builds its stages one after another, starts each stage's countdown, turns
// a tap on lined-up holes into a screw move, counts fallen planks to finish
// stages and the level, reports completion or failure to the game flow and
// watches the board for the moment no free board hole can take a screw.
//
// One component exists in the game scene; its state is static so the board,
// touch input and the pages reach it without a reference. The component owns
// the stage loader, the board skin's pools and the timer from Init until it
// is destroyed.
#include <memory>
#include <vector>

#include "core/common/SimpleCallback.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "game/GameplayTimer.h"
#include "game/board/IClickableObject.h"
#include "game/board/SkinsManager.h"
#include "game/board/StageLoader.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDatabase.h"
#include "game/level/LevelSave.h"
#include "game/powerups/PUPrice.h"

namespace Brakmor {

class ISkinData;

class LevelController final : public engine::Component {
 public:
  static constexpr float OBSTRUCTED_HOLES_CHECK_INTERVAL = 0.5f;  // seconds of game time
  // The indicator shows on the tick after this many ticks without a usable hole.
  static constexpr int NO_MORE_MOVES_TICKS = 5;
  // Planks and plank holes (layers 9 and 11).
  static constexpr int OBSTRUCTED_HOLES_MASK = 2560;
  // Holes farther apart than this (x and y only) do not line up.
  static constexpr float ALIGNMENT_DISTANCE = 0.1f;

  // `database` must outlive the component.
  explicit LevelController(LevelDatabase& database) : database(&database) {}

  // Called once by the game flow: fetches the progress record, adds touch
  // input, makes the pools, the loader and the timer, loads the selected
  // board skin.
  void Init();
  void LoadLevel(int levelIndex, SimpleCallback onLevelLoaded = {});
  static void UnloadLevel();
  // Rebuilds the current stage one frame later with its full time.
  static void ReloadStage();
  // A tap on a board hole; `clickableObjects2D` runs from the top of the board down.
  // Answers whether the selected screw moves there.
  static bool ProcessClick(const std::vector<IClickableObject*>& clickableObjects2D);
  // The objects over a board hole's disc (top down) let a screw in: one
  // hole more than planks (the board hole), all in line with the top one.
  static bool HolesLineUp(const std::vector<IClickableObject*>& clickableObjects2D);
  // A board hole can take a screw: nothing over its disc but planks each
  // holed there in line with it.
  static bool CanTakeScrew(const BaseHoleBehavior& hole);
  // A plank of the current stage has left the board (each plank reports once).
  static void UpdateDestroyedPlanks();
  // The player revived a failed level: planks that left the board in the
  // meantime now count towards the stage.
  static void ResumeAfterRevive();
  static int GetCurrentLevelReward();
  // The boosters the level just completed grants (none unless completed for the first time).
  static std::vector<PUPrice> GetPUReward();
  static void ClampMaxReachedLevel();
  static void PlaceAdditionalBaseHole(glm::vec3 position);
  static void InitTimer();

  static LevelController* Instance();
  static bool IsLevelLoaded();
  static const LevelData* Level();
  static const StageData* Stage();
  static int StageId();
  static const LevelDatabase* Database();
  static int MaxReachedLevelIndex();
  static int DisplayedLevelIndex();
  // The progress record, nullptr before Init.
  static LevelSave* GetLevelSave();
  static Brakmor::StageLoader* StageLoader();
  // The board skin stages are built in, nullptr before Init; a skin selected
  // during a stage becomes it when the stage is taken down.
  static const PlanksSkinData* LoadedSkin();
  static Brakmor::GameplayTimer* GameplayTimer();
  static bool IsRaycastEnabled();
  static void SetIsRaycastEnabled(bool enabled);
  static int DestroyedPlanksCounter();
  // Starts the count over; for board tests that run without a level.
  static void ResetDestroyedPlanks();
  // How many obstructed-holes routines are alive (one while a level is loaded).
  static int RunningObstructedHolesCheckers();

  static SimpleCallback& LevelLoaded();
  static SimpleCallback& LevelLeft();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // A board skin selected while a stage is built is loaded once the stage
  // is taken down (RemoveStage), before the next one is built.
  void SkinSelected(const ISkinData& skinData);
  // Takes the stage down, then loads a board skin selected meanwhile.
  void RemoveStage(bool withParticle);
  // Loads the board skin's pools; the backdrop around the board takes its colour.
  void ApplySkin(const PlanksSkinData& skin);
  static void OnGameplayTimerFinished();
  // Every plank of the stage is off the board (and the level was not lost):
  // the next stage, or the level is complete.
  static void CheckStageCompleted();
  // Builds stage `stageId` of the level one frame from now.
  static void LoadCurrentStageNextFrame();
  engine::Routine ObstructedHolesChecker();

  LevelDatabase* database;
  engine::RoutineHandle obstructedHolesChecker;
  engine::EventToken skinSelectedToken = 0;
  std::unique_ptr<SkinsManager> skinManager;
  const PlanksSkinData* pendingSkin = nullptr;
  std::unique_ptr<Brakmor::StageLoader> stageLoader;
  std::unique_ptr<Brakmor::GameplayTimer> gameplayTimer;
};

}  // namespace Brakmor
