#pragma once
// Object layers as the physics sees them: 32 layers, a layer mask has bit L
// set for layer L.
#include <cstdint>

namespace engine {

using LayerMask = std::uint32_t;
constexpr int LAYER_COUNT = 32;
constexpr LayerMask ALL_LAYERS = 0xFFFFFFFFu;

constexpr bool LayerInMask(int layer, LayerMask mask) {
  return layer >= 0 && layer < LAYER_COUNT && (mask & (LayerMask{1} << layer)) != 0;
}

}  // namespace engine
