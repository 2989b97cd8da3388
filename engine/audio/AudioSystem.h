#pragma once
// The audio output of the running engine. With a device, SDL's audio thread
// pulls mixed stereo from the mixer; without one (headless runs, machines
// without sound) the mixer is advanced by the frame clock instead, so
// sounds still start, play for their length and end, only silently. The
// missing device is told once in the log and is never an error.
//
// While a system exists it is AudioSystem::Current(); audio sources with no
// system around simply do not play. A system must not outlive its engine.
//
// A device may be open and yet not play: a browser keeps a page's sound
// suspended until the player first touches the page. A device that has
// pulled nothing for STALL_SECONDS is advanced by the frame clock, as when
// there is none, so sounds started meanwhile end on time instead of all
// sounding at once when it wakes. DeviceFrames tells whether (and how much)
// the device has really pulled.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/events/Event.h"

namespace engine {

class Engine;

class AudioSystem {
 public:
  enum class Output { Device, Silent };
  static constexpr int SAMPLE_RATE = 44100;
  static constexpr double STALL_SECONDS = 0.25;

  AudioSystem(Engine& engine, Output output);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem* Current();
  // Where a device will play it, makes a clip made when first heard now
  // (while a game loads) rather than on the audio thread at its first play.
  static void MakeBeforeHeard(const AudioClip& clip);

  // Holds the device's lock: the audio thread does not mix meanwhile.
  class Guard {
   public:
    Guard();
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
  };

  // Under a Guard: hands a started voice to the mixer.
  void Start(std::shared_ptr<AudioVoice> voice);
  bool HasDevice() const { return device != 0; }
  int OutputRate() const { return outputRate; }
  // Stereo frames the device has pulled from the mixer so far (0 without one).
  long long DeviceFrames() const { return deviceFrames.load(std::memory_order_relaxed); }
  int VoiceCount() const { return mixer.VoiceCount(); }

 private:
  static void Pull(void* self, std::uint8_t* stream, int bytes);
  bool OpenDevice(std::string& reason);
  void AdvanceSilently();
  // Each frame with a device: advances the mixer while the device is stalled.
  void WatchDevice();

  Engine& engine;
  AudioMixer mixer;
  std::uint32_t device = 0;
  int outputRate = SAMPLE_RATE;
  std::atomic<long long> deviceFrames{0};
  long long watchedFrames = 0;  // DeviceFrames at the last frame it moved
  double stalledSeconds = 0.0;
  double silentBacklog = 0.0;  // frames of output owed by the frame clock
  EventToken hook = 0;
};

}  // namespace engine
