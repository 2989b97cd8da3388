#pragma once
// What the lives manager asks of an add-lives panel (the popup that offers a
// life for a rewarded video): its count label and its time label, kept
// current while it is registered, and a way to open it from a lives counter.
#include <string>

#include "core/common/SimpleCallback.h"

namespace Brakmor {

class ILivesPanel {
 public:
  virtual ~ILivesPanel() = default;
  virtual void SetLivesCount(int count) = 0;
  virtual void SetTime(const std::string& time) = 0;
  // Opens the panel; `onPanelClosed` hears whether a life was won (may be empty).
  virtual void Show(SimpleBoolCallback onPanelClosed) = 0;
};

}  // namespace Brakmor
