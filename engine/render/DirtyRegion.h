#pragma once
// The pixels of a kept frame that must be drawn again, as a few rectangles:
// changes far apart (a screw turning at the top, a plank swinging at the
// bottom) stay apart instead of making one rectangle over all between.
// Rectangles that overlap, or that would cost little more as one, merge.
#include <SDL_rect.h>

#include <vector>

namespace engine {

class DirtyRegion {
 public:
  static constexpr size_t MAX_RECTS = 6;

  void Clear() { rects.clear(); }
  void Add(SDL_Rect rect);
  // Everything outside `bounds` is dropped.
  void Clip(const SDL_Rect& bounds);
  bool Empty() const { return rects.empty(); }
  const std::vector<SDL_Rect>& Rects() const { return rects; }

 private:
  std::vector<SDL_Rect> rects;
};

}  // namespace engine
