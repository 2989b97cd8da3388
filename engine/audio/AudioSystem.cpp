/*
 * Opens the sound output and keeps the mixer moving by one of two clocks: SDL's callback, which
 * mixes in Pull, or a hook after each late update, which skips ahead by frame time. Pull counts
 * its frames in an atomic, and WatchDevice compares that count each frame to notice a stalled
 * device. Guard keeps the callback out while the main thread changes voices; without a device it
 * does nothing.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <cstring>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
AudioSystem* current = nullptr;
}

AudioSystem::AudioSystem(Engine& engine, Output output) : engine(engine) {
  current = this;
  std::string reason = "running headless";
  if (output == Output::Device && OpenDevice(reason)) {
    Log::Info(Format("[Audio]: Playing on the audio device at {0} Hz.", outputRate));
    hook = engine.AddHook(Phase::AfterLateUpdate, [this] { WatchDevice(); });
  } else {
    Log::Info(Format("[Audio]: No audio device ({0}); sounds play silently.", reason));
    hook = engine.AddHook(Phase::AfterLateUpdate, [this] { AdvanceSilently(); });
  }
}

AudioSystem::~AudioSystem() {
  if (device != 0) {
    // Closing the device ends the callbacks, which must happen before the mixer they use is
    // destroyed.
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (hook != 0) engine.RemoveHook(Phase::AfterLateUpdate, hook);
  if (current == this) current = nullptr;
}

AudioSystem* AudioSystem::Current() { return current; }

void AudioSystem::MakeBeforeHeard(const AudioClip& clip) {
  if (current != nullptr && current->HasDevice()) clip.Samples();
}

AudioSystem::Guard::Guard() {
  // The destructor tests `current` again, so no system may be created or destroyed while a Guard
  // is held, or lock and unlock would not pair up.
  if (current != nullptr && current->device != 0) SDL_LockAudioDevice(current->device);
}
AudioSystem::Guard::~Guard() {
  if (current != nullptr && current->device != 0) SDL_UnlockAudioDevice(current->device);
}

void AudioSystem::Start(std::shared_ptr<AudioVoice> voice) { mixer.Add(std::move(voice)); }

bool AudioSystem::OpenDevice(std::string& reason) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reason = SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = SAMPLE_RATE;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
#ifdef __EMSCRIPTEN__
  // A page mixes on its one thread between frames: a frame longer than the
  // buffer would leave a gap, so the buffer holds about 23 ms.
  want.samples = 1024;
#else
  want.samples = 512;  // about 12 ms: taps are heard at once
#endif
  want.callback = &AudioSystem::Pull;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Only the rate may differ from the request, so Pull can count on stereo floats.
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  outputRate = have.freq;
  // SDL opens devices paused; outputRate is set first because the callback reads it.
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void AudioSystem::Pull(void* self, std::uint8_t* stream, int bytes) {
  auto& system = *static_cast<AudioSystem*>(self);
  // Mix adds to what is in the buffer, so it has to start silent.
  std::memset(stream, 0, static_cast<size_t>(bytes));
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  system.mixer.Mix(reinterpret_cast<float*>(stream), frames, system.outputRate);
  system.deviceFrames.fetch_add(frames, std::memory_order_relaxed);
}

void AudioSystem::WatchDevice() {
  const long long pulled = DeviceFrames();
  if (pulled != watchedFrames) {
    watchedFrames = pulled;
    stalledSeconds = 0.0;
    // The device has moved the voices itself, so time owed from a stall must not be added on top.
    silentBacklog = 0.0;
    return;
  }
  stalledSeconds += static_cast<double>(Time::UnscaledDeltaTime());
  if (stalledSeconds < STALL_SECONDS) return;
  // The device may wake at any moment, so the skip needs the lock.
  Guard guard;
  AdvanceSilently();
}

void AudioSystem::AdvanceSilently() {
  silentBacklog += static_cast<double>(Time::UnscaledDeltaTime()) * outputRate;
  // Whole frames only, with the fraction carried over: 0.016 s at 44100 Hz is 705.6, so 705 are
  // skipped and 0.6 waits.
  const int frames = static_cast<int>(silentBacklog);
  if (frames <= 0) return;
  silentBacklog -= frames;
  mixer.Skip(frames, outputRate);
}

}  // namespace engine
