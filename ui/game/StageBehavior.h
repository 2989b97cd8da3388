#pragma once
// One stage marker of the game page's row: a dot drawn in its default
// colour until its stage has been reached, then in its active colour.
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Image.h"

namespace Brakmor {

class StageBehavior : public engine::Cloneable<StageBehavior> {
 public:
  engine::Weak<engine::Image> centerImage;
  engine::Color defaultColor{1.0f, 1.0f, 1.0f, 0.35f};
  engine::Color activeColor{1.0f, 0.8f, 0.2f, 1.0f};

  void SetDefaultColor();
  void SetActiveColor();

 protected:
  // A copy's image reference points at the copy's own image.
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Brakmor
