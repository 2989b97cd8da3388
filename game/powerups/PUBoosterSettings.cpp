/*
 * Each settings class picks the component built for it, so code holding only a PUSettings gets the
 * right behaviour without a switch on the type. The caller must still pass the settings through
 * InitialiseSettings and then call Init, in that order.
 */
#include "game/powerups/PUBoosterSettings.h"

#include "engine/objects/GameObject.h"
#include "game/powerups/PUDestroyPlankBehavior.h"
#include "game/powerups/PUExtraHoleBehavior.h"
#include "game/powerups/PURemoveScrewBehavior.h"
#include "game/powerups/PUTimerBehavior.h"

namespace Brakmor {

PUBehavior& PUDestroyPlankSettings::CreateBehavior(engine::GameObject& object) const {
  return object.AddComponent<PUDestroyPlankBehavior>();
}

PUBehavior& PUExtraHoleSettings::CreateBehavior(engine::GameObject& object) const {
  return object.AddComponent<PUExtraHoleBehavior>();
}

PUBehavior& PURemoveScrewSettings::CreateBehavior(engine::GameObject& object) const {
  return object.AddComponent<PURemoveScrewBehavior>();
}

PUBehavior& PUTimerSettings::CreateBehavior(engine::GameObject& object) const {
  return object.AddComponent<PUTimerBehavior>();
}

}  // namespace Brakmor
