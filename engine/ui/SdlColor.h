#pragma once
// SDL's colour struct has no comparison of its own.
#include <SDL.h>

namespace engine {

inline bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace engine
