#pragma once
// What a board skin's planks and board are made of, and the patterns that
// tell plank layers apart besides their colour. Content names them
// ("Wood", "Stripes").
#include <array>

#include "engine/json/EnumNames.h"

namespace Brakmor {

enum class SkinMaterial {
  Wood,          // grain along the length, rings and fibres
  BrushedMetal,  // fine streaks along the length
  PaintedMetal,  // a smooth coat with a faint orange-peel speckle
  Plastic,       // nearly flat, the light alone shapes it
};

enum class PlankPattern { Plain, Stripes, Dots, Grid, Checks, Waves };

}  // namespace Brakmor

template <>
struct engine::EnumNames<Brakmor::SkinMaterial> {
  static constexpr std::array names{"Wood", "BrushedMetal", "PaintedMetal", "Plastic"};
};

template <>
struct engine::EnumNames<Brakmor::PlankPattern> {
  static constexpr std::array names{"Plain", "Stripes", "Dots", "Grid", "Checks", "Waves"};
};
