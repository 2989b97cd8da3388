/*
 * Colours a row of board points in three layers: grain from the material texture, a faint light
 * gradient across the whole board, and a bevel near the rounded edge. The last two add up to one
 * shade value, applied once at the end. Points are relative to the board's centre.
 */
#include "game/board/BoardPaint.h"

#include <algorithm>
#include <cmath>

#include "game/board/SurfaceLight.h"

namespace Brakmor {
namespace {

constexpr float BEVEL_WIDTH = 0.22f;
constexpr float BEVEL_STRENGTH = 0.35f;
constexpr float LIGHT_STRENGTH = 0.08f;

}  // namespace

BoardPaint::BoardPaint(const BoardLook& look, glm::vec2 size, float cornerRadius, bool sunk)
    : look(look), half(size * 0.5f), cornerRadius(cornerRadius), sunk(sunk) {}

void BoardPaint::ShadeRow(glm::vec2 from, glm::vec2 step, int count, const engine::Color& base,
                          engine::Color* out) const {
  const float grain = look.grainColor.a;
  const float scale = look.grainSpacing > 0.0f ? look.grainSpacing : 1.0f;
  // The corner arcs have their centres at plus or minus this point.
  const glm::vec2 inner = half - glm::vec2(cornerRadius);
  const float reach = std::max(half.x, half.y);
  const MaterialTexture& texture = MaterialTexture::Of(look.material);
  for (int k = 0; k < count; ++k) {
    const glm::vec2 p = from + static_cast<float>(k) * step;
    engine::Color c = base;
    if (grain > 0.0f) {
      const float t = texture.Sample(p, scale);
      // Towards the grain colour where the texture is dark, a little
      // lighter where it is light.
      c = t < 0.0f ? SurfaceLight::Mix(c, look.grainColor, std::min(1.0f, -t * grain * 2.0f))
                   : SurfaceLight::Lit(c, t * grain * 0.5f);
    }
    float shade = LIGHT_STRENGTH * glm::dot(p, SurfaceLight::DIRECTION) / reach;
    // Folds all four quadrants into one. With half (5, 4) and radius 0.5, inner is (4.5, 3.5); p
    // (4.9, 3.8) gives q (0.4, 0.3), length 0.5, so distance 0: on the arc.
    const glm::vec2 q = glm::abs(p) - inner;
    if (q.x > -BEVEL_WIDTH || q.y > -BEVEL_WIDTH) {
      // Near the edge: the distance to the rounded rectangle's edge and the
      // edge's direction shape the bevel.
      glm::vec2 outward;
      float distance;
      if (q.x > 0.0f && q.y > 0.0f) {
        const float len = glm::length(q);
        distance = cornerRadius - len;
        outward = q / std::max(len, 1e-6f);
      } else if (q.x > q.y) {
        // Beside a straight side only the nearer axis counts.
        distance = cornerRadius - q.x;
        outward = {1.0f, 0.0f};
      } else {
        distance = cornerRadius - q.y;
        outward = {0.0f, 1.0f};
      }
      // Undoes the folding by abs, so the bevel faces the side p really lies on.
      outward *= glm::vec2(p.x < 0.0f ? -1.0f : 1.0f, p.y < 0.0f ? -1.0f : 1.0f);
      const float bevel = SurfaceLight::Bevel(distance, outward, BEVEL_WIDTH, BEVEL_STRENGTH);
      shade += sunk ? -bevel : bevel;
    }
    c = SurfaceLight::Lit(c, std::clamp(shade, -0.9f, 0.9f));
    // Shading changes colour only; the caller's alpha is kept.
    c.a = base.a;
    out[k] = c;
  }
}

}  // namespace Brakmor
