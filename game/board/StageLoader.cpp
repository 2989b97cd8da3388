/*
 * Turns a stage record into pooled board holes, planks and screws, in that order, because screws
 * are set up from the finished lists of the other two. Physics is held meanwhile, and a delayed
 * call to StartSimulation lets it go. UnloadStage cancels that call if it is still pending, then
 * discards what the lists hold.
 */
#include "game/board/StageLoader.h"

#include "core/tween/Tween.h"
#include "core/tween/TweenExtensions.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Brakmor {

void StageLoader::LoadStage(StageData& levelData) {
  ++builds;
  if (!holding) normalStepLength = engine::Time::FixedDeltaTime();
  // Left alive, the earlier call would start this build's planks before their own delay had
  // passed.
  TweenExtensions::KillActive(simulationCase);
  holding = true;
  engine::Time::SetFixedDeltaTime(HELD_STEP_LENGTH);

  // Emptied in place: the lists keep their room from stage to stage.
  baseHoles.clear();
  // Clearing only forgets the pointers; discarding the objects is UnloadStage's work.
  planks.clear();
  screws.clear();

  for (const HoleData& hole : levelData.HolePositions()) {
    BaseHoleBehavior* baseHole = skinsManager.GetBaseHole();
    if (baseHole == nullptr) continue;
    baseHole->Init(hole);
    baseHoles.push_back(baseHole);
  }

  // Sorted before the loop, so the index given to each plank rises with its layer.
  levelData.SortPlanksByLayer();
  int index = 0;
  for (const PlankLevelData& record : levelData.PlanksData()) {
    PlankBehavior* plank = skinsManager.GetPlank(record.PlankType());
    if (plank == nullptr) {
      engine::Log::Error(engine::Format("[Stage Loader]: The board skin has no plank of type {0}.",
                                        static_cast<int>(record.PlankType())));
      continue;
    }
    // The index moves on only for planks that were built, so it equals the plank's place in the
    // list even after a skipped record.
    plank->Init(record, skinsManager.GetLayerPlankColor(record.PlankLayer()), index++);
    plank->SetHoles(record.ScrewsPositions(), skinsManager);
    planks.push_back(plank);
  }

  // Visits each pair once, through its earlier plank: four planks make six pairs. Only planks of
  // one layer collide with each other.
  for (size_t i = 0; i < planks.size(); ++i) {
    for (size_t j = i + 1; j < planks.size(); ++j) {
      if (planks[i]->Layer() == planks[j]->Layer()) {
        planks[i]->CollideWithPlank(*planks[j]);
      } else {
        planks[i]->IgnorePlank(*planks[j]);
      }
    }
  }

  for (const HoleData& hole : levelData.HolePositions()) {
    if (!hole.HasScrew()) continue;
    ScrewBehavior* screw = skinsManager.GetScrew();
    if (screw == nullptr) continue;
    screw->GetTransform().SetPosition({hole.Position().x, hole.Position().y, 0.0f});
    screw->Init(baseHoles, planks);
    screws.push_back(screw);
  }

  // Comes after the pair loop, so who collides with whom is settled before the colliders are
  // enabled.
  for (PlankBehavior* plank : planks) plank->EnableColliders();

  baseBoard = skinsManager.GetBase();
  if (baseBoard) baseBoard->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});

  // The call keeps a bare pointer to this loader, which must still exist when it fires unless
  // UnloadStage has cancelled it.
  simulationCase = Tween::DelayedCall(SIMULATION_DELAY, [this] { StartSimulation(); });
  stageLoaded = true;
}

void StageLoader::StartSimulation() {
  // The normal step length comes back first, so no plank starts to simulate with a 10 s step.
  EndHold();
  for (PlankBehavior* plank : planks) plank->StartSimulation();
  for (ScrewBehavior* screw : screws) screw->EnableCollider();
}

void StageLoader::EndHold() {
  // Without a hold the remembered length may be out of date, so it is not written back.
  if (!holding) return;
  holding = false;
  engine::Time::SetFixedDeltaTime(normalStepLength);
}

void StageLoader::UnloadStage(bool withParticle) {
  if (!stageLoaded) return;
  // A stage removed during its hold never starts, and the step length comes back.
  TweenExtensions::KillActive(simulationCase);
  simulationCase.reset();
  EndHold();

  for (PlankBehavior* plank : planks) {
    if (plank->GetGameObject().ActiveSelf()) plank->Discard(withParticle);
  }
  for (BaseHoleBehavior* hole : baseHoles) hole->Discard();
  // The selection is held outside this loader and may be empty; it is dropped before the screws
  // are discarded.
  if (ScrewBehavior* selected = ScrewBehavior::SelectedScrew()) selected->Deselect();
  for (ScrewBehavior* screw : screws) screw->Discard();
  if (baseBoard) baseBoard->Discard();
  planks.clear();
  baseHoles.clear();
  screws.clear();
  baseBoard = nullptr;
  stageLoaded = false;
}

void StageLoader::PlaceAdditionalBaseHole(glm::vec2 position) {
  const HoleData data(glm::vec3(position.x, position.y, 0.0f), false);
  BaseHoleBehavior* hole = skinsManager.GetBaseHole();
  if (hole == nullptr) return;
  hole->Init(data);
  // Listed with the stage's own holes, so UnloadStage discards it too.
  baseHoles.push_back(hole);
}

}  // namespace Brakmor
