#pragma once
// A transition overlay that covers the whole screen while a level changes.
// Show and Hide run in real time (a paused game still transitions) and call
// back when the screen is fully covered / uncovered.
#include "core/common/SimpleCallback.h"

namespace Brakmor {

class IOverlayPanel {
 public:
  virtual ~IOverlayPanel() = default;
  virtual void Init() = 0;
  // Kills the running animation and lets go of what Init made.
  virtual void Clear() = 0;
  virtual void Show(float duration, SimpleCallback onCompleted) = 0;
  virtual void Hide(float duration, SimpleCallback onCompleted) = 0;
  // Switches the overlay's canvas on or off.
  virtual void SetState(bool state) = 0;
  // Shows or hides its loading indicator, if it has one.
  virtual void SetLoadingState(bool state) = 0;
};

}  // namespace Brakmor
