#pragma once
// Pools declared with a scene: initialised when the holder is created and
// destroyed (copies and registration) with it.
#include <memory>
#include <vector>

#include "core/pool/Pool.h"
#include "engine/objects/Component.h"

namespace Brakmor {

class PoolSceneHolder final : public engine::Component {
 public:
  explicit PoolSceneHolder(const std::vector<PoolSettings>& declared);

  const std::vector<std::unique_ptr<Pool>>& Pools() const { return pools; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<std::unique_ptr<Pool>> pools;
};

}  // namespace Brakmor
