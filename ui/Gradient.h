#pragma once
// A colour gradient over 0..1 made of colour keys and alpha keys (each
// sorted by time), blended linearly between keys and held beyond the ends.
// The swap overlay's strip is painted from one.
#include <vector>

#include "engine/math/Color.h"

namespace Brakmor {

struct Gradient {
  struct ColorKey {
    engine::Color color;
    float time;
  };
  struct AlphaKey {
    float alpha;
    float time;
  };
  std::vector<ColorKey> colorKeys{{engine::Color::White(), 0.0f}, {engine::Color::White(), 1.0f}};
  std::vector<AlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};

  engine::Color Evaluate(float time) const;
};

}  // namespace Brakmor
