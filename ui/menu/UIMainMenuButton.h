#pragma once
// A side button of the main menu that slides in from the edge it sits at: Show
// moves it to where it was laid out, Hide to `rectXPosBehindOfTheScreen`,
// over `showHideDuration` with its easing (at once when `immediately`).
#include "core/tween/Ease.h"
#include "core/tween/TweenCase.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

class UIMainMenuButton {
 public:
  engine::Weak<engine::RectTransform> rect;
  engine::Weak<engine::Button> button;
  Ease::Type showStoreAdButtonsCurve = Ease::Type::BackOut;
  Ease::Type hideStoreAdButtonsCurve = Ease::Type::CubicIn;
  float showHideDuration = 0.3f;  // seconds

  // Records the laid-out x; `rectXPosBehindOfTheScreen` is the x off screen
  // (mirrored for a button anchored at the left edge).
  void Init(float rectXPosBehindOfTheScreen);
  void Show(bool immediately);
  void Hide(bool immediately);

 private:
  void MoveTo(float x, Ease::Type easing, bool immediately);

  float savedRectPosX = 0.0f;
  float rectXPosBehindOfTheScreen = 0.0f;
  TweenCaseRef showHideCase;
};

}  // namespace Brakmor
