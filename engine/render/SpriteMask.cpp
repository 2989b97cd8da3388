/*
 * Keeps one shared list of enabled masks, in the order they were enabled; it holds plain pointers
 * and owns none.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<SpriteMask*>& registry() {
  static std::vector<SpriteMask*> list;
  return list;
}
}  // namespace

const std::vector<SpriteMask*>& SpriteMask::Active() { return registry(); }
void SpriteMask::OnEnable() { registry().push_back(this); }
void SpriteMask::OnDisable() { std::erase(registry(), this); }

}  // namespace engine
