#include "engine/render/OpaqueRect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/image/Picture.h"

namespace engine {

SDL_Rect LargestOpaqueRect(const Picture& picture) {
  const int w = picture.Width();
  const int h = picture.Height();
  const std::uint8_t* pixels = picture.Pixels();
  // Row by row, each column's run of opaque pixels ending in the row; the
  // largest rectangle standing on the row is found over those runs with a
  // stack of rising runs.
  std::vector<int> run(static_cast<std::size_t>(w) + 1, 0);  // one more, empty, closes the row
  std::vector<int> rising;
  rising.reserve(static_cast<std::size_t>(w) + 1);
  SDL_Rect best{0, 0, 0, 0};
  long bestArea = 0;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
    for (int x = 0; x < w; ++x) run[static_cast<std::size_t>(x)] = row[x * 4 + 3] == 255 ? run[static_cast<std::size_t>(x)] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= w; ++x) {
      while (!rising.empty() && run[static_cast<std::size_t>(rising.back())] >= run[static_cast<std::size_t>(x)]) {
        const int height = run[static_cast<std::size_t>(rising.back())];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        const long area = static_cast<long>(height) * (x - left);
        if (area > bestArea) {
          bestArea = area;
          best = {left, y - height + 1, x - left, height};
        }
      }
      rising.push_back(x);
    }
  }
  return best;
}

}  // namespace engine
