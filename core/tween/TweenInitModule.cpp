#include "core/tween/TweenInitModule.h"

#include "core/tween/Ease.h"

namespace Brakmor {

Tween& TweenInitModule::CreateComponent(engine::GameObject& startupObject) const {
  Tween& tween = startupObject.AddComponent<Tween>();
  Tween::Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, verboseLogging);
  Ease::Init(customEasingFunctions);
  return tween;
}

}  // namespace Brakmor
