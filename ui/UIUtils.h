#pragma once
// Screen helpers shared by the pages.
#include "engine/ui/CanvasScaler.h"

namespace Brakmor {

class UIUtils {
 public:
  // The layer user-interface objects live on.
  static constexpr int UI_LAYER = 5;
  // Width / height of a 9:16 portrait phone: wider screens are tablets.
  static constexpr float PHONE_ASPECT = 0.5625f;

  static float ScreenAspect();
  static bool IsWideScreen(float aspect) { return aspect > PHONE_ASPECT; }
  // Match the reference height on wide screens, the width on phones.
  static void MatchSize(engine::CanvasScaler& scaler);
  static float GetDeviceDiagonalSizeInInches();
};

}  // namespace Brakmor
