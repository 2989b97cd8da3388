#include "game/board/MaterialTexture.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <cmath>
#include <cstdint>
#include <memory>

namespace Brakmor {
namespace {

constexpr float HALF_TURN = 3.14159265358979f;

float Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffu) / 65535.0f * 2.0f - 1.0f;
}

// Smooth noise on a lattice of `cx` × `cy` cells over the tile, wrapping at
// its edges; (u, v) in 0..1.
float TileNoise(float u, float v, int cx, int cy, int seed) {
  const float x = u * static_cast<float>(cx);
  const float y = v * static_cast<float>(cy);
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0);
  const float fy = y - static_cast<float>(y0);
  const float sx = fx * fx * (3.0f - 2.0f * fx);
  const float sy = fy * fy * (3.0f - 2.0f * fy);
  auto at = [&](int i, int j) { return Hash(((i % cx) + cx) % cx, ((j % cy) + cy) % cy, seed); };
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

float Wood(float u, float v) {
  // Growth rings across the plank, bent by slow noise along it, darker
  // towards each ring's late wood; fine fibres along the length on top.
  const float bend = 0.9f * TileNoise(u, v, 3, 2, 11) + 0.35f * TileNoise(u, v, 7, 4, 12);
  const float ring = v * 6.0f + bend;
  const float f = ring - std::floor(ring);
  // A soft dark band late in each ring (no hard step, so no stairs).
  const float band = (f - 0.78f) / 0.13f;
  const float late = std::exp(-band * band) + 0.35f * f;
  const float fibre = TileNoise(u, v, 64, 96, 13) * 0.3f + TileNoise(u, v, 128, 128, 14) * 0.15f;
  return 0.3f - 1.2f * late + fibre;
}

float Brushed(float u, float v) {
  // Streaks: noise stretched far along the length, a few widths at once.
  return 0.6f * TileNoise(u, v, 4, 64, 21) + 0.4f * TileNoise(u, v, 8, 32, 22) + 0.2f * TileNoise(u, v, 2, 16, 23);
}

float Painted(float u, float v) {
  return 0.6f * TileNoise(u, v, 64, 16, 31) + 0.4f * TileNoise(u, v, 128, 32, 32);
}

float Plastic(float u, float v) { return 0.3f * TileNoise(u, v, 32, 8, 41) + 0.15f * std::sin(2.0f * HALF_TURN * u); }

}  // namespace

MaterialTexture::MaterialTexture(SkinMaterial material) : texels(static_cast<size_t>(WIDTH * HEIGHT)) {
  double sum = 0.0;
  for (int y = 0; y < HEIGHT; ++y) {
    for (int x = 0; x < WIDTH; ++x) {
      const float u = static_cast<float>(x) / WIDTH;
      const float v = static_cast<float>(y) / HEIGHT;
      float value = 0.0f;
      switch (material) {
        case SkinMaterial::Wood: value = Wood(u, v); break;
        case SkinMaterial::BrushedMetal: value = Brushed(u, v); break;
        case SkinMaterial::PaintedMetal: value = Painted(u, v); break;
        case SkinMaterial::Plastic: value = Plastic(u, v); break;
      }
      texels[static_cast<size_t>(y * WIDTH + x)] = value;
      sum += value;
    }
  }
  // Centred on 0, so a texture darkens as much as it lightens.
  const float mean = static_cast<float>(sum / (WIDTH * HEIGHT));
  for (float& t : texels) t = std::clamp(t - mean, -1.0f, 1.0f);
}

const MaterialTexture& MaterialTexture::Of(SkinMaterial material) {
  static std::array<std::unique_ptr<MaterialTexture>, 4> made;
  static std::array<std::once_flag, 4> making;
  const size_t i = static_cast<size_t>(material);
  std::call_once(making[i], [&] { made[i].reset(new MaterialTexture(material)); });
  return *made[i];
}

}  // namespace Brakmor
