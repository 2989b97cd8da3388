/*
 * Paints the coin picture pixel by pixel and hands out a newly drawn one per request. Draw and
 * Exists compare against the same name separately, so an icon added to one has to be added to the
 * other as well.
 */
#include "economy/CurrencyIcons.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/math/Color.h"

namespace Brakmor {
namespace {

std::shared_ptr<const engine::Picture> Coin() {
  auto coin = std::make_shared<engine::Picture>(CurrencyIcons::SIZE, CurrencyIcons::SIZE);
  const float radius = CurrencyIcons::SIZE * 0.5f;
  const engine::Color rim{0.78f, 0.5f, 0.06f, 1.0f};
  const engine::Color face{1.0f, 0.8f, 0.18f, 1.0f};
  const engine::Color ring{0.92f, 0.66f, 0.1f, 1.0f};
  const engine::Color shine{1.0f, 0.93f, 0.55f, 1.0f};
  for (int y = 0; y < coin->Height(); ++y) {
    for (int x = 0; x < coin->Width(); ++x) {
      const glm::vec2 p(x + 0.5f - radius, y + 0.5f - radius);
      const float d = glm::length(p) / radius;
      // One pixel of soft edge keeps the disc round at any size.
      const float alpha = std::clamp((1.0f - d) * radius, 0.0f, 1.0f);
      // Distances are fractions of the radius: 0.9 gives the rim, 0.65 the ring, and both 0.75 and
      // 0.3 the face.
      engine::Color c = d > 0.82f ? rim : (d > 0.62f && d < 0.7f) ? ring : face;
      if (d < 0.5f && p.x < -p.y * 0.3f - radius * 0.12f) c = shine;
      coin->SetPixel(x, y, c.WithAlpha(alpha));
    }
  }
  coin->Touch();
  return coin;
}

}  // namespace

std::shared_ptr<const engine::Picture> CurrencyIcons::Draw(const std::string& name) {
  if (name == "coin") return Coin();
  return nullptr;
}

bool CurrencyIcons::Exists(const std::string& name) { return name == "coin"; }

}  // namespace Brakmor
