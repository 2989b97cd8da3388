#include "engine/render/DirtyRegion.h"

namespace engine {
namespace {

// Two rectangles are drawn as one when that covers at most this many pixels
// more than the two do: a pass over the pieces costs about as much.
constexpr long MERGE_SLACK = 64 * 64;

long Area(const SDL_Rect& r) { return static_cast<long>(r.w) * static_cast<long>(r.h); }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both;
  SDL_UnionRect(&a, &b, &both);
  return both;
}

}  // namespace

void DirtyRegion::Add(SDL_Rect rect) {
  if (rect.w <= 0 || rect.h <= 0) return;
  for (size_t i = 0; i < rects.size();) {
    const SDL_Rect both = Union(rects[i], rect);
    if (SDL_HasIntersection(&rects[i], &rect) || Area(both) <= Area(rects[i]) + Area(rect) + MERGE_SLACK) {
      rect = both;
      rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;  // the grown rectangle may reach others now
    } else {
      ++i;
    }
  }
  rects.push_back(rect);
  if (rects.size() > MAX_RECTS) {
    const SDL_Rect last = rects.back();
    rects.pop_back();
    const SDL_Rect before = rects.back();
    rects.pop_back();
    Add(Union(before, last));
  }
}

void DirtyRegion::Clip(const SDL_Rect& bounds) {
  std::vector<SDL_Rect> inside;
  for (const SDL_Rect& r : rects) {
    SDL_Rect part;
    if (SDL_IntersectRect(&r, &bounds, &part)) inside.push_back(part);
  }
  rects.swap(inside);
}

}  // namespace engine
