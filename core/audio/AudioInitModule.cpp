#include "core/audio/AudioInitModule.h"

#include "core/audio/GameSounds.h"
#include "engine/audio/AudioSystem.h"

namespace Brakmor {

void AudioInitModule::CreateComponent(engine::GameObject&) const {
  // The roll-off is the default straight fall from full volume at the
  // listener to silence at maxDistance.
  AudioController::OverrideDefault3DAudioSettings(
      maxDistance, spread, engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.0f}}, engine::Interpolation::Linear));
  for (const engine::AudioClipRef& clip : GameSounds::Clips().All()) engine::AudioSystem::MakeBeforeHeard(*clip);
  AudioController::Init(&GameSounds::Clips(), audioSourcesPoolSize);
}

}  // namespace Brakmor
