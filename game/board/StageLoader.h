#pragma once
// Builds a stage from its record out of the skin's pooled objects, removes
// it again, and adds board holes during play.
//
// While a stage is being built no physics step may run: the step length is
// held at 10 s from the build until 0.2 s later, when the planks start to
// simulate and the screws' colliders come on. A second build (or a removal)
// inside that window keeps the normal step length it remembered first and
// cancels the pending start, so the held length is never taken for the
// normal one.
#include <vector>

#include <glm/glm.hpp>

#include "core/tween/TweenCase.h"
#include "game/board/BaseBehavior.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/PlankBehavior.h"
#include "game/board/ScrewBehavior.h"
#include "game/board/SkinsManager.h"
#include "game/level/StageData.h"

namespace Brakmor {

class StageLoader {
 public:
  static constexpr float HELD_STEP_LENGTH = 10.0f;  // seconds
  static constexpr float SIMULATION_DELAY = 0.2f;   // seconds of game time

  explicit StageLoader(SkinsManager& skinsManager) : skinsManager(skinsManager) {}

  // Sorts the record's planks by layer (in place) and builds the stage.
  void LoadStage(StageData& levelData);
  void UnloadStage(bool withParticle);
  void PlaceAdditionalBaseHole(glm::vec2 position);

  const std::vector<BaseHoleBehavior*>& BaseHoles() const { return baseHoles; }
  const std::vector<PlankBehavior*>& Planks() const { return planks; }
  const std::vector<ScrewBehavior*>& Screws() const { return screws; }
  BaseBehavior* BaseBoard() const { return baseBoard; }
  bool StageLoaded() const { return stageLoaded; }
  // Planks built for the stage; fallen planks still count.
  int AmountOfPlanks() const { return static_cast<int>(planks.size()); }
  // The physics hold of a fresh build is still on.
  bool IsHoldingPhysics() const { return holding; }
  // Stages built so far, a replayed stage among them: what was read from one
  // build (a plan, objects picked out of it) does not hold for another.
  int Builds() const { return builds; }

 private:
  void StartSimulation();
  void EndHold();

  SkinsManager& skinsManager;
  std::vector<BaseHoleBehavior*> baseHoles;
  std::vector<PlankBehavior*> planks;
  std::vector<ScrewBehavior*> screws;
  BaseBehavior* baseBoard = nullptr;
  bool stageLoaded = false;
  bool holding = false;
  int builds = 0;
  float normalStepLength = 0.02f;  // remembered when a hold starts
  TweenCaseRef simulationCase;
};

}  // namespace Brakmor
