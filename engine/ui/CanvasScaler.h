#pragma once
// Scales a root canvas to the screen. The canvas is laid out in reference
// units (1080 x 1920 by default): the scale factor s turns them into
// pixels, and the canvas is screen / s units large.
//
//   s = exp( lerp( ln(screenW / refW), ln(screenH / refH), match ) )
//     = (screenW / refW)^(1 - match) * (screenH / refH)^match
//
// match = 0 keeps the reference width (a tall phone gets a taller canvas),
// match = 1 keeps the reference height (a tablet gets a wider one). Blending
// the logarithms makes 0.5 treat doubling either side alike.
#include <glm/glm.hpp>

#include "engine/objects/Component.h"
#include "engine/ui/ChangeKey.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

class CanvasScaler : public Cloneable<CanvasScaler>, public LayoutInput {
 public:
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  // 0 = match width, 1 = match height; clamped into 0..1.
  float matchWidthOrHeight = 0.0f;

  float ScaleFactor(float screenWidth, float screenHeight) const;
  std::uint64_t LayoutKey() const override {
    return ChangeKey().Add(referenceResolution).Add(matchWidthOrHeight).Value();
  }
};

}  // namespace engine
