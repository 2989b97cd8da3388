#pragma once
// The surface of a material as a small tile of brightness changes, made once
// at start-up from seeded noise and repeated without seams: wood rings and
// fibres, brushed streaks, a painted speckle. Its first axis runs along a
// plank's length, so grain follows the plank.
#include <vector>

#include <glm/vec2.hpp>

#include "game/board/SkinMaterial.h"

namespace Brakmor {

class MaterialTexture {
 public:
  static constexpr int WIDTH = 256;  // along the length
  static constexpr int HEIGHT = 128;  // across
  // Board units one tile covers along and across.
  static constexpr float TILE_LENGTH = 8.0f;
  static constexpr float TILE_WIDTH = 2.0f;

  // The tile of a material, made when first asked for (from any thread):
  // paints ask when they first draw, so a start-up makes none.
  static const MaterialTexture& Of(SkinMaterial material);

  // The brightness change at `p` (board units; x along, y across), about
  // -1..1 and 0 on average, smoothly between texels; `scale` > 1 makes the
  // pattern coarser.
  float Sample(glm::vec2 p, float scale = 1.0f) const {
    const float u = p.x * (static_cast<float>(WIDTH) / TILE_LENGTH) / scale;
    const float v = p.y * (static_cast<float>(HEIGHT) / TILE_WIDTH) / scale;
    const float fu = u - static_cast<float>(static_cast<int>(u < 0.0f ? u - 1.0f : u));
    const float fv = v - static_cast<float>(static_cast<int>(v < 0.0f ? v - 1.0f : v));
    const int x0 = static_cast<int>(u - fu) & (WIDTH - 1);
    const int y0 = static_cast<int>(v - fv) & (HEIGHT - 1);
    const int x1 = (x0 + 1) & (WIDTH - 1);
    const int y1 = (y0 + 1) & (HEIGHT - 1);
    const float top = texels[y0 * WIDTH + x0] + (texels[y0 * WIDTH + x1] - texels[y0 * WIDTH + x0]) * fu;
    const float bottom = texels[y1 * WIDTH + x0] + (texels[y1 * WIDTH + x1] - texels[y1 * WIDTH + x0]) * fu;
    return top + (bottom - top) * fv;
  }

 private:
  explicit MaterialTexture(SkinMaterial material);
  std::vector<float> texels;  // HEIGHT rows of WIDTH
};

}  // namespace Brakmor
