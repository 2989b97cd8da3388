/*
 * Adds the driver component first, then passes on the slot counts and log flag, and last the
 * custom curves.
 */
#include "core/tween/TweenInitModule.h"

#include "core/tween/Ease.h"

namespace Brakmor {

void TweenInitModule::CreateComponent(engine::GameObject& initializerObject) const {
  initializerObject.AddComponent<Tween>();
  Tween::Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, verboseLogging);
  Ease::Init(customEasingFunctions);
}

}  // namespace Brakmor
