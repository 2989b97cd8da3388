#pragma once
// The component on a floating text's template: Activate shows a text in a
// colour on its label. Variants animate it after that.
#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Label.h"

namespace Brakmor {

class FloatingTextBaseBehavior : public engine::Cloneable<FloatingTextBaseBehavior> {
 public:
  engine::Weak<engine::Label> textRef;

  virtual void Activate(const std::string& text, engine::Color color);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Brakmor
