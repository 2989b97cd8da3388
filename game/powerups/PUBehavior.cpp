/*
 * Keeps a booster's selection flag, redraw flag and event in step.
 */
#include "game/powerups/PUBehavior.h"

#include "game/board/ScrewBehavior.h"
#include "game/powerups/PUSettings.h"

namespace Brakmor {

void PUBehavior::SetIsSelected(bool value) {
  isSelected = value;
  isDirty = true;
  SelectStateChanged.Invoke(value);
}

std::string PUBehavior::GetFloatingMessage() const { return settings->FloatingMessage(); }

void PUBehavior::SelectAndDeselectScrew() {
  // Named with its class to skip virtual dispatch: an OnSelected override that calls this helper
  // would otherwise call itself without end.
  PUBehavior::OnSelected();
  if (ScrewBehavior* screw = ScrewBehavior::SelectedScrew()) screw->Deselect();
}

}  // namespace Brakmor
