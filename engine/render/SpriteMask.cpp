/*
 * Keeps the enabled masks in one shared list, in the order they were enabled; the list holds plain
 * pointers and owns none.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<SpriteMask*>& activeMasks() {
  static std::vector<SpriteMask*> list;
  return list;
}
}  // namespace

const std::vector<SpriteMask*>& SpriteMask::Active() { return activeMasks(); }
void SpriteMask::OnEnable() { activeMasks().push_back(this); }
void SpriteMask::OnDisable() { std::erase(activeMasks(), this); }

}  // namespace engine
