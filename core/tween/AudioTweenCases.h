#pragma once
// Helper that ramps an audio source's volume (0 .. 1).
#include "core/tween/TweenCase.h"
#include "core/tween/UpdateMethod.h"
#include "engine/audio/AudioSource.h"

namespace Brakmor {

TweenCaseRef DOVolume(engine::AudioSource& target, float volume, float time, float delay = 0.0f,
                      bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

}  // namespace Brakmor
