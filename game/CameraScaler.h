#pragma once
// Keeps a board of fixed width on any screen: on a screen too narrow to show
// `minWidth` board units on each side of the centre, the game camera's size
// grows until it does. The visible half-width found at start is kept in the
// player preferences under "CameraScalerWidth".
#include "engine/objects/Component.h"

namespace Brakmor {

class CameraScaler : public engine::Cloneable<CameraScaler> {
 public:
  static constexpr const char* WIDTH_PREFERENCE = "CameraScalerWidth";

  // The width takes effect when the component is made, so it comes with it.
  explicit CameraScaler(float minWidth = 6.0f) : minWidth(minWidth) {}

  float MinWidth() const { return minWidth; }

 protected:
  void Awake() override;

 private:
  float minWidth;  // board units
};

}  // namespace Brakmor
