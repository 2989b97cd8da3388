// The floor of the start-up benchmark (bench/startup/measure.py): a bare SDL
// program that starts, draws one frame off-screen the way the game's
// software backend does (an RGBA32 surface drawn by SDL's software
// renderer, at the game's headless size unless given "WIDTH HEIGHT") and
// exits. What the game spends beyond it is its own start-up.
#include <SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 540;
  const int height = argc > 2 ? std::atoi(argv[2]) : 960;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer == nullptr) {
    SDL_Log("startup_floor: cannot draw off-screen: %s", SDL_GetError());
    return 1;
  }
  // One frame: the whole screen cleared to the loading screen's colour.
  SDL_SetRenderDrawColor(renderer, 52, 120, 84, 255);
  SDL_RenderClear(renderer);
  SDL_RenderFlush(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  SDL_Quit();
  return 0;
}
