#pragma once
// The largest upright rectangle of a picture whose pixels are all fully
// opaque: whatever lies under it cannot show through, so a frame kept in
// memory need not draw what lies under it there.
#include <SDL.h>

namespace engine {

class Picture;

// In picture pixels; empty (0 × 0) when no pixel is opaque.
SDL_Rect LargestOpaqueRect(const Picture& picture);

}  // namespace engine
