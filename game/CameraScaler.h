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

  float MinWidth() const { return minWidth; }
  void SetMinWidth(float value) { minWidth = value; }

 protected:
  void Awake() override;

 private:
  float minWidth = 6.0f;  // board units
};

}  // namespace Brakmor
