/*
 * Gives sprites their creation serials and keeps the enabled ones in a shared list sorted by
 * serial.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine {
namespace {

std::uint64_t nextSerial = 1;

std::vector<SpriteRenderer*>& registry() {
  static std::vector<SpriteRenderer*> list;
  return list;
}

}  // namespace

SpriteRenderer::SpriteRenderer() : serial(nextSerial++) {}

// A copy counts as newly made: it takes its own serial, and its version counters start again from
// zero.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Cloneable(other),
      shape(other.shape),
      color(other.color),
      sortingOrder(other.sortingOrder),
      maskInteraction(other.maskInteraction),
      paint(other.paint),
      sharedMaterial(other.sharedMaterial),
      propertyBlock(other.propertyBlock),
      stretchable(other.stretchable),
      serial(nextSerial++) {}

const std::vector<SpriteRenderer*>& SpriteRenderer::Active() { return registry(); }

// Inserting by serial returns a re-enabled sprite to its old place: 5 goes back between 3 and 7,
// not to the end.
void SpriteRenderer::OnEnable() {
  auto& list = registry();
  list.insert(std::upper_bound(list.begin(), list.end(), this,
                               [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->serial < b->serial; }),
              this);
}

void SpriteRenderer::OnDisable() { std::erase(registry(), this); }

}  // namespace engine
