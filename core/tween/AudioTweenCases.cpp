/*
 * Ramps an audio source's volume by wrapping its getter and setter in free functions, whose
 * addresses PropertyTweenCase takes as template arguments; DOVolume builds such a case and hands
 * it to StartTargetCase with the timing.
 */
#include "core/tween/AudioTweenCases.h"

#include "core/tween/PropertyTweenCase.h"

namespace Brakmor {
namespace {

float VolumeOf(engine::AudioSource& source) { return source.Volume(); }
void SetVolumeOf(engine::AudioSource& source, const float& volume) { source.SetVolume(volume); }

using Volume = PropertyTweenCase<engine::AudioSource, float, &VolumeOf, &SetVolumeOf>;

}  // namespace

TweenCaseRef DOVolume(engine::AudioSource& target, float volume, float time, float delay, bool unscaledTime,
                      UpdateMethod tweenType) {
  return StartTargetCase(std::make_shared<Volume>(target, volume), time, delay, unscaledTime, tweenType);
}

}  // namespace Brakmor
