/*
 * Holds what the floating text variants share: writing text and colour to the label, and pointing
 * a clone at its own label.
 */
#include "core/floatingtext/FloatingTextBaseBehavior.h"

#include "engine/objects/GameObject.h"

namespace Brakmor {

void FloatingTextBaseBehavior::Activate(const std::string& text, engine::Color color) {
  if (engine::Label* label = textRef.Get()) {
    label->SetText(text);
    label->color = color;
  }
}

void FloatingTextBaseBehavior::OnCloned(const engine::CloneMap& map) {
  if (engine::Label* label = textRef.Get()) textRef = map.MapAs(label);
}

}  // namespace Brakmor
