/*
 * Finds the screw among its parents on Awake and forwards the clip's end notice, or drops it
 * without one.
 */
#include "game/board/ScrewAnimCallbackHandler.h"

#include "engine/objects/GameObject.h"
#include "game/board/ScrewBehavior.h"

namespace Brakmor {

void ScrewAnimCallbackHandler::Awake() { behavior = GetGameObject().GetComponentInParent<ScrewBehavior>(); }

void ScrewAnimCallbackHandler::OnUnscrewPUAnimEnded() {
  if (behavior) behavior->OnUnscrewPUAnimEnded();
}

}  // namespace Brakmor
