/*
 * Fills a row with stage markers and spacers taken from two pools. Init creates the pools and has
 * to precede Spawn for markers to appear; Spawn empties the row and refills it, leaving `stages`
 * indexed by stage for Activate. After Unload, Init is needed again.
 */
#include "ui/game/StagePanel.h"

#include "core/pool/PoolManager.h"

namespace Brakmor {
namespace {

// A copy from the pool, moved to the end of the row.
engine::GameObject* TakeLast(Pool* pool) {
  engine::GameObject* object = pool ? pool->GetPooledObject() : nullptr;
  // A reused object may still sit at its old place among its siblings; moving each one to the end
  // makes row order follow the order of taking.
  if (object != nullptr) object->GetTransform().SetAsLastSibling();
  return object;
}

}  // namespace

void StagePanel::Init() {
  engine::RectTransform* container = containerTransform.Get();
  engine::Transform* parent = container ? &container->GetTransform() : nullptr;
  stagePool = std::make_unique<Pool>(stageTemplate.Get(), STAGE_POOL_NAME, parent);
  spacerPool = std::make_unique<Pool>(spacerTemplate.Get(), SPACER_POOL_NAME, parent);
}

void StagePanel::Spawn(int amount) {
  Clear();
  stages.assign(static_cast<size_t>(std::max(amount, 0)), {});
  for (int i = 0; i < amount; ++i) {
    engine::GameObject* marker = TakeLast(stagePool.get());
    StageBehavior* stage = marker ? marker->GetComponent<StageBehavior>() : nullptr;
    if (stage != nullptr) stage->SetDefaultColor();
    // Stored even when null, so later indices still match their stages.
    stages[static_cast<size_t>(i)] = stage;
    // No spacer follows the last marker: an amount of 3 gives three markers and two spacers.
    if (i != amount - 1) TakeLast(spacerPool.get());
  }
  if (amount == 1) {
    if (StageBehavior* only = stages.front().Get()) only->GetGameObject().SetActive(false);
  }
}

void StagePanel::Activate(int index) {
  if (index < 0 || index >= static_cast<int>(stages.size())) return;
  if (StageBehavior* stage = stages[static_cast<size_t>(index)].Get()) stage->SetActiveColor();
}

void StagePanel::Clear() {
  if (stagePool) stagePool->ReturnToPoolEverything(false);
  if (spacerPool) spacerPool->ReturnToPoolEverything(false);
  stages.clear();
}

void StagePanel::Unload() {
  for (std::unique_ptr<Pool>* pool : {&stagePool, &spacerPool}) {
    if (*pool) PoolManager::DestroyPool(pool->get());
    pool->reset();
  }
  stages.clear();
}

}  // namespace Brakmor
