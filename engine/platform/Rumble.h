#pragma once
// The vibration motor of the first haptic device SDL finds (a phone's motor
// or a game pad's rumble). Open() answers false when there is none; Play
// then does nothing.
#include <string>

namespace engine {

class Rumble {
 public:
  Rumble() = default;
  ~Rumble();
  Rumble(const Rumble&) = delete;
  Rumble& operator=(const Rumble&) = delete;

  // False, with the reason in `error`, when no device offers rumble.
  bool Open(std::string& error);
  bool IsOpen() const { return device != nullptr; }
  // strength 0..1 for `milliseconds`; false (reason in `error`) when the
  // device refused.
  bool Play(float strength, unsigned milliseconds, std::string& error);

 private:
  void* device = nullptr;  // SDL_Haptic
};

}  // namespace engine
