#pragma once
// One tile of a booster reward: the booster's icon on its colour, as its
// button in the booster bar shows it, and the amount ("x2" with the default
// format).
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
  // The tile under the icon, tinted in the booster's colour; may be none.
  engine::Weak<engine::Image> backgroundImage;
  engine::Weak<engine::Label> amountText;
  std::string amountFormat = "x{0}";

  void Initialise(const PUPrice& price);

 protected:
  // A copy's references point at the copy's own image and label.
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Brakmor
