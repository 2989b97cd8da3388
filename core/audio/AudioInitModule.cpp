/*
 * Hands the audio settings to the controller at start-up. CreateComponent converts the designer's
 * curve with ForSources, has the clips prepared and then calls Init, while Validate reports curve
 * keys that break the rules of range and order.
 */
#include "core/audio/AudioInitModule.h"

#include <vector>

#include "core/audio/GameSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Format.h"

namespace Brakmor {
namespace {

// Sources evaluate their roll-off as straight pieces between keys; the
// designer's curve, tangents and all, is laid out in this many pieces,
// closer than a volume step anyone hears.
constexpr int ROLLOFF_PIECES = 64;

engine::AnimationCurve ForSources(const AnimationCurve& curve) {
  std::vector<engine::Keyframe> keys;
  keys.reserve(ROLLOFF_PIECES + 1);
  // Both ends are included, so 64 pieces need 65 keys: i = 0 gives share 0, 32 gives 0.5 and 64
  // gives 1.
  for (int i = 0; i <= ROLLOFF_PIECES; ++i) {
    const float share = static_cast<float>(i) / ROLLOFF_PIECES;
    keys.push_back({share, curve.Evaluate(share)});
  }
  return engine::AnimationCurve(std::move(keys), engine::Interpolation::Linear);
}

}  // namespace

void AudioInitModule::CreateComponent(engine::GameObject&) const {
  AudioController::OverrideDefault3DAudioSettings(maxDistance, spread, ForSources(rolloffCurve));
  // Each clip is dereferenced here, so no field of the clips record may be left null.
  for (const engine::AudioClipRef& clip : GameSounds::Clips().All()) engine::AudioSystem::MakeBeforeHeard(*clip);
  AudioController::Init(&GameSounds::Clips(), audioSourcesPoolSize);
}

void AudioInitModule::Validate(engine::JsonReader& reader, const std::string& path) const {
  const std::vector<Keyframe>& keys = rolloffCurve.Keys();
  if (keys.empty()) reader.Fail(path + ".rolloffCurve.keys", "needs at least one key");
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string key = engine::Format("{0}.rolloffCurve.keys[{1}]", path, i);
    if (keys[i].time < 0.0f || keys[i].time > 1.0f) {
      reader.Fail(key + ".time", engine::Format("must lie within 0 .. 1 (a share of maxDistance), found {0}", keys[i].time));
    }
    // Two keys at the same time pass; a step backwards is what gets reported.
    if (i > 0 && keys[i].time < keys[i - 1].time) {
      reader.Fail(key + ".time", "comes before the key ahead of it: keys go in order of distance");
    }
    if (keys[i].value < 0.0f || keys[i].value > 1.0f) {
      reader.Fail(key + ".value", engine::Format("must lie within 0 .. 1 (a volume), found {0}", keys[i].value));
    }
  }
}

}  // namespace Brakmor
