#pragma once
// One tile of a booster reward: the booster's disc in its colour and the
// amount ("x2" with the default format).
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/powerups/PUPrice.h"

namespace Brakmor {

class PURewardUIBehavior final : public engine::Cloneable<PURewardUIBehavior> {
 public:
  engine::Weak<engine::Image> iconImage;
  engine::Weak<engine::Label> amountText;
  std::string amountFormat = "x{0}";

  void Initialise(const PUPrice& price);

 protected:
  // A copy's references point at the copy's own image and label.
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Brakmor
