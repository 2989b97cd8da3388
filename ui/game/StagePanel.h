#pragma once
// The row of stage markers on the game page: marker, gap, marker, ... one
// marker per stage of the level. Markers and gaps come from two pools made
// by Init with the row as their parent. Reached stages are coloured, and
// stay coloured, so the row fills up from the left as the level goes on. A
// one-stage level shows no marker.
#include <memory>
#include <vector>

#include "core/pool/Pool.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/RectTransform.h"
#include "ui/game/StageBehavior.h"

namespace Brakmor {

class StagePanel {
 public:
  static constexpr const char* STAGE_POOL_NAME = "Stage Marker";
  static constexpr const char* SPACER_POOL_NAME = "Stage Spacer";

  engine::Weak<engine::RectTransform> containerTransform;
  // Inactive objects copied into the row; the marker carries a StageBehavior.
  engine::Weak<engine::GameObject> stageTemplate;
  engine::Weak<engine::GameObject> spacerTemplate;

  void Init();
  void Spawn(int amount);
  // Colours marker `index` (0-based); an index outside the row is ignored.
  void Activate(int index);
  // Gives every marker and gap back to its pool.
  void Clear();
  // Destroys both pools and their copies.
  void Unload();

  // The markers of the current level in stage order (empty after Clear).
  const std::vector<engine::Weak<StageBehavior>>& Stages() const { return stages; }

 private:
  std::unique_ptr<Pool> stagePool;
  std::unique_ptr<Pool> spacerPool;
  std::vector<engine::Weak<StageBehavior>> stages;
};

}  // namespace Brakmor
