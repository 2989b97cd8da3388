/*
 * Plays one-shot sounds on a reusable pool of sources and keeps the channel volumes. The static
 * methods share one AudioState, reached through Audio(). Init fills it from the saved volumes and
 * the given clips; PlaySound then takes an idle source through GetAudioSource, sets it up and
 * plays it on the Sound channel. SetVolume passes a change to the pool, the stored volumes, the
 * save and the subscribers, and AudioSave::Flush reads the live volumes back for the record.
 */
#include "core/audio/AudioController.h"

#include <map>

#include "core/audio/AudioSave.h"
#include "core/save/SaveController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

namespace Brakmor {
namespace {

struct AudioState {
  bool initialized = false;
  // Held by pointer, so a case handed out by GetAudioSource stays valid when growth moves the
  // vector's storage.
  std::vector<std::unique_ptr<AudioSourceCase>> audioSourcesPool;
  Brakmor::AudioClips audioClips;
  engine::Weak<engine::AudioListener> audioListener;
  AudioSave* save = nullptr;
  float maxDistance = AudioController::DEFAULT_MAX_DISTANCE;
  float spread = AudioController::DEFAULT_SPREAD;
  engine::AnimationCurve rolloffCurve{{{0.0f, 1.0f}, {1.0f, 0.0f}}, engine::Interpolation::Linear};
  // Holds just the channels that were saved or set; GetVolume reads a missing one as 1.
  std::map<AudioType, float> volumeDictionary;
  VolumeChangedEvent volumeChanged;
  std::vector<std::string> startedSounds;
};

AudioState& Audio() {
  static AudioState state;
  return state;
}

}  // namespace

void AudioSave::Flush() {
  // Clearing first keeps the record at one entry a channel however often it is flushed.
  VolumeDatas.clear();
  for (AudioType type : AUDIO_TYPES) VolumeDatas.push_back({type, AudioController::GetVolume(type)});
}

void AudioController::Init(const Brakmor::AudioClips* audioClips, int audioSourcesPoolSize) {
  AudioState& s = Audio();
  if (audioClips == nullptr) {
    engine::Log::Error(
        "[AudioController]: Audio Clips is NULL! Please assign audio clips scriptable on Audio Controller script.");
    return;
  }
  s.save = SaveController::GetSaveObject<AudioSave>(AudioSave::SAVE_NAME);
  // Emptied before loading, so a repeated Init keeps no volume that the save lacks.
  s.volumeDictionary.clear();
  if (s.save != nullptr) {
    for (const AudioSave::VolumeData& data : s.save->VolumeDatas) s.volumeDictionary[data.AudioType] = data.Volume;
  }
  // The listener survives scene changes, so a repeated Init reuses a live one instead of adding a
  // second.
  if (s.audioListener.Get() == nullptr) {
    engine::GameObject& listener = *engine::GameObject::Create(LISTENER_NAME);
    listener.DontDestroyOnLoad();
    s.audioListener = &listener.AddComponent<engine::AudioListener>();
  }
  s.audioClips = *audioClips;
  s.audioSourcesPool.clear();
  for (int i = 0; i < audioSourcesPoolSize; ++i) s.audioSourcesPool.push_back(std::make_unique<AudioSourceCase>());
  s.startedSounds.clear();
  s.initialized = true;
}

void AudioController::OverrideDefault3DAudioSettings(float maxDistance, float spread,
                                                      const engine::AnimationCurve& rolloffCurve) {
  AudioState& s = Audio();
  s.maxDistance = maxDistance;
  s.spread = spread;
  s.rolloffCurve = rolloffCurve;
}

// Assigning a fresh state also frees the pool and drops the distance overrides, which Init leaves
// as they are.
void AudioController::Reset() { Audio() = AudioState{}; }

bool AudioController::IsInitialized() { return Audio().initialized; }
const Brakmor::AudioClips& AudioController::AudioClips() { return Audio().audioClips; }

AudioSourceCase* AudioController::GetAudioSource() {
  AudioState& s = Audio();
  if (!s.initialized) return nullptr;
  // Nothing reserves the case: it counts as free until it plays, so two calls with no Play between
  // them can return the same one.
  for (const auto& sourceCase : s.audioSourcesPool) {
    if (!sourceCase->IsPlaying()) return sourceCase.get();
  }
  s.audioSourcesPool.push_back(std::make_unique<AudioSourceCase>());
  return s.audioSourcesPool.back().get();
}

int AudioController::PoolSize() { return static_cast<int>(Audio().audioSourcesPool.size()); }

namespace {
// Both forms of PlaySound: positional when `position` is given.
void StartSound(const engine::AudioClipRef& clip, const glm::vec3* position, float volumePercentage, float pitch) {
  if (!Audio().initialized) return;
  if (!clip) {
    engine::Log::Error("[AudioController]: Audio clip is null");
    return;
  }
  AudioSourceCase* sourceCase = AudioController::GetAudioSource();
  if (engine::AudioSource* source = sourceCase->Source()) {
    if (position != nullptr) source->GetTransform().SetPosition(*position);
    // Sources are reused, so the blend is set both ways; without the 0, a flat sound could stay
    // positional after an earlier one.
    source->spatialBlend = position != nullptr ? 1.0f : 0.0f;
    source->SetPitch(pitch);
  }
  sourceCase->Play(clip, volumePercentage, AudioType::Sound);
  Audio().startedSounds.push_back(clip->name);
}
}  // namespace

void AudioController::PlaySound(const engine::AudioClipRef& clip, float volumePercentage, float pitch, float) {
  StartSound(clip, nullptr, volumePercentage, pitch);
}

void AudioController::PlaySound(const engine::AudioClipRef& clip, glm::vec3 position, float volumePercentage,
                                float pitch, float) {
  StartSound(clip, &position, volumePercentage, pitch);
}

float AudioController::GetVolume(AudioType type) {
  const auto& volumes = Audio().volumeDictionary;
  const auto it = volumes.find(type);
  return it == volumes.end() ? 1.0f : it->second;
}

void AudioController::SetVolume(AudioType type, float volume) {
  AudioState& s = Audio();
  for (const auto& sourceCase : s.audioSourcesPool) sourceCase->OverrideVolume(type, volume);
  // Stored before the event goes out, so a subscriber that calls GetVolume reads the new value.
  s.volumeDictionary[type] = volume;
  SaveController::MarkAsSaveIsRequired();
  s.volumeChanged.Invoke(type, volume);
}

bool AudioController::IsAudioTypeActive(AudioType type) { return GetVolume(type) == 1.0f; }

// Copies the present defaults into the source; a later override does not reach it by itself.
void AudioController::ApplyDefaultSettings(engine::AudioSource& source) {
  const AudioState& s = Audio();
  source.maxDistance = s.maxDistance;
  source.spread = s.spread;
  source.rolloffCurve = s.rolloffCurve;
}

VolumeChangedEvent& AudioController::VolumeChanged() { return Audio().volumeChanged; }
const std::vector<std::string>& AudioController::StartedSounds() { return Audio().startedSounds; }

}  // namespace Brakmor
