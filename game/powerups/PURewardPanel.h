#pragma once
// The row of booster reward tiles on the level-complete page: one tile per
// granted booster type, popping in one after another. Tiles come from a
// pool of the template made by Init with the row as their parent.
#include <memory>
#include <vector>

#include "core/pool/Pool.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/RectTransform.h"
#include "game/powerups/PUPrice.h"

namespace Brakmor {

class PURewardPanel {
 public:
  static constexpr const char* POOL_NAME = "Power Up Reward";
  static constexpr float TILE_DURATION = 0.24f;  // seconds
  static constexpr float TILE_STEP = 0.1f;       // seconds between two tiles

  engine::Weak<engine::RectTransform> containerTransform;
  // An inactive tile carrying a PURewardUIBehavior.
  engine::Weak<engine::GameObject> powerUpTemplate;

  void Init();
  // No rewards: the row is hidden. Otherwise the tiles pop in from
  // `baseDelay` seconds on, 0.1 s apart.
  void Show(const std::vector<PUPrice>& rewards, float baseDelay);
  void Unload();

  // The tiles shown now, in order.
  std::vector<engine::GameObject*> ActiveTiles() const;

 private:
  std::unique_ptr<Pool> panelsPool;
};

}  // namespace Brakmor
