#pragma once
// While the game is out of focus (a phone's app switcher or a call over it,
// a browser page hidden or being left, a desktop window in the background)
// the player cannot see the board: the level's countdown is held and the
// music stands still, both going on from there when the game is back. The
// save on the loss of focus is the save system's own.
//
// One component of the game scene, from its creation to its destruction.
#include "engine/objects/Component.h"

namespace Brakmor {

class FocusHold final : public engine::Component {
 public:
  bool IsHolding() const { return isHolding; }

 protected:
  void OnApplicationFocus(bool hasFocus) override;
  void OnDestroy() override;

 private:
  void SetHolding(bool holding);

  bool isHolding = false;
};

}  // namespace Brakmor
