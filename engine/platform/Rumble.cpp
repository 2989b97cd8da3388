/*
 * Finds and holds the first haptic device that accepts rumble. Open must succeed before Play, and
 * the haptic subsystem stays started only while a device is held.
 */
#include "engine/platform/Rumble.h"

#include <SDL.h>

namespace engine {

Rumble::~Rumble() {
  // A failed Open has already stopped the subsystem, so without a device there is nothing to
  // release.
  if (device != nullptr) {
    SDL_HapticClose(static_cast<SDL_Haptic*>(device));
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
}

bool Rumble::Open(std::string& error) {
  if (device != nullptr) return true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    error = SDL_GetError();
    return false;
  }
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (haptic == nullptr) continue;
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      device = haptic;
      return true;
    }
    SDL_HapticClose(haptic);
  }
  error = "no haptic device with rumble";
  // Balances the start above, because the destructor skips it while device is null.
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return false;
}

bool Rumble::Play(float strength, unsigned milliseconds, std::string& error) {
  if (device == nullptr) {
    error = "no rumble device is open";
    return false;
  }
  if (SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(device), strength, milliseconds) != 0) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
