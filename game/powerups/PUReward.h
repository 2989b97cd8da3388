#pragma once
// Grants boosters when its rewards holder is paid. Each entry may show the
// booster's icon and the amount, and a "+N" that rises and fades when the
// boosters are granted.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "economy/rewards/Reward.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/powerups/PUType.h"

namespace Brakmor {

class PUReward final : public Reward {
 public:
  static constexpr const char* FLOATING_TEXT = "+{0}";
  static constexpr float FLOAT_DISTANCE = 100.0f;  // canvas units
  static constexpr float FLOAT_DURATION = 1.0f;    // seconds

  struct PUData {
    PUType powerUpType = PUType::DestroyPlank;
    int amount = 0;
    engine::Weak<engine::Image> iconImage;
    engine::Weak<engine::Label> amountText;
    engine::Weak<engine::Label> purchaseFloatingText;
    std::string textFormating;
    // Where the floating text rests, taken by Init.
    glm::vec2 floatingTextPosition{0.0f};
  };

  std::vector<PUData> powerUpsData;

  void Init() override;
  void ApplyReward() override;
};

}  // namespace Brakmor
