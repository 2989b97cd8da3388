/*
 * Shows a row of pooled reward tiles that grow in one by one. Init makes the pool that Show draws
 * from, and after Unload the panel needs Init again before it can show tiles.
 */
#include "game/powerups/PURewardPanel.h"

#include "core/pool/PoolManager.h"
#include "core/tween/Ease.h"
#include "core/tween/TransformTweenCases.h"
#include "game/powerups/PURewardUIBehavior.h"

namespace Brakmor {

void PURewardPanel::Init() {
  engine::RectTransform* container = containerTransform.Get();
  panelsPool = std::make_unique<Pool>(powerUpTemplate.Get(), POOL_NAME, container ? &container->GetTransform() : nullptr);
}

void PURewardPanel::Show(const std::vector<PUPrice>& rewards, float baseDelay) {
  engine::RectTransform* container = containerTransform.Get();
  if (container == nullptr) return;
  if (rewards.empty()) {
    container->GetGameObject().SetActive(false);
    return;
  }
  container->GetGameObject().SetActive(true);
  if (!panelsPool) return;
  // Tiles of the previous call go back first, so they are reused and don't remain beside the new
  // ones.
  panelsPool->ReturnToPoolEverything(false);
  for (size_t i = 0; i < rewards.size(); ++i) {
    engine::GameObject* tile = panelsPool->GetPooledObject();
    if (tile == nullptr) return;
    // The pool's order need not match the rewards; moving each tile to the end in turn makes the
    // row follow them.
    tile->GetTransform().SetAsLastSibling();
    if (auto* behavior = tile->GetComponent<PURewardUIBehavior>()) behavior->Initialise(rewards[i]);
    // Scaled to nothing at once, or the tile would stand at full size until its delay is over.
    tile->GetTransform().SetLocalScale(glm::vec3(0.0f));
    // With a base delay of 0.5 s the third tile starts at 0.7 s and is full size at 0.94 s.
    DOScale(tile->GetTransform(), 1.0f, TILE_DURATION, baseDelay + TILE_STEP * static_cast<float>(i))
        ->SetEasing(Ease::Type::CubicOut);
  }
}

void PURewardPanel::Unload() {
  if (panelsPool) PoolManager::DestroyPool(panelsPool.get());
  panelsPool.reset();
}

std::vector<engine::GameObject*> PURewardPanel::ActiveTiles() const {
  std::vector<engine::GameObject*> tiles;
  if (!panelsPool) return tiles;
  for (const auto& entry : panelsPool->PooledObjects()) {
    engine::GameObject* tile = entry.Get();
    if (tile != nullptr && tile->ActiveSelf()) tiles.push_back(tile);
  }
  return tiles;
}

}  // namespace Brakmor
