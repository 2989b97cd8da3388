#pragma once
// How a board skin draws the board, its holes and its screws. Sizes are in
// board units; colours are content colours ("#RRGGBB(AA)" or [r, g, b, a]).
#include <tuple>

#include <glm/glm.hpp>

#include "engine/json/Fields.h"
#include "engine/math/Color.h"

namespace Brakmor {

struct BoardLook {
  glm::vec2 size{9.6f, 13.4f};
  float cornerRadius = 0.6f;
  engine::Color color{0.87f, 0.70f, 0.50f};
  engine::Color frameColor{0.60f, 0.42f, 0.28f};
  float frameWidth = 0.18f;
  engine::Color shadowColor{0.0f, 0.0f, 0.0f, 0.3f};
  // Faint lines across the board (wood grain, panel seams); alpha 0: none.
  engine::Color grainColor{0.0f, 0.0f, 0.0f, 0.0f};
  float grainSpacing = 0.9f;
  // Bolts in the board's corners; alpha 0: none.
  engine::Color rivetColor{0.0f, 0.0f, 0.0f, 0.0f};
  // The backdrop around the board (the game camera's clear colour).
  engine::Color backgroundColor{0.20f, 0.30f, 0.42f};

  static constexpr auto Fields() {
    using engine::Field;
    return std::tuple{Field("size", &BoardLook::size),
                      Field("cornerRadius", &BoardLook::cornerRadius),
                      Field("color", &BoardLook::color),
                      Field("frameColor", &BoardLook::frameColor),
                      Field("frameWidth", &BoardLook::frameWidth),
                      Field("shadowColor", &BoardLook::shadowColor),
                      Field("grainColor", &BoardLook::grainColor),
                      Field("grainSpacing", &BoardLook::grainSpacing),
                      Field("rivetColor", &BoardLook::rivetColor),
                      Field("backgroundColor", &BoardLook::backgroundColor)};
  }
};

struct BaseHoleLook {
  // Also the radius of the hole's clickable disc.
  float radius = 0.28f;
  engine::Color rimColor{0.70f, 0.52f, 0.35f};
  engine::Color depthColor{0.30f, 0.20f, 0.13f};
  engine::Color floorColor{0.22f, 0.14f, 0.09f};

  static constexpr auto Fields() {
    using engine::Field;
    return std::tuple{Field("radius", &BaseHoleLook::radius), Field("rimColor", &BaseHoleLook::rimColor),
                      Field("depthColor", &BaseHoleLook::depthColor), Field("floorColor", &BaseHoleLook::floorColor)};
  }
};

struct PlankHoleLook {
  // The opening cut out of the plank.
  float radius = 0.2f;
  // The ring around it, drawn in the plank's colour under a shade.
  float outlineWidth = 0.07f;
  engine::Color outlineShade{0.0f, 0.0f, 0.0f, 0.3f};

  static constexpr auto Fields() {
    using engine::Field;
    return std::tuple{Field("radius", &PlankHoleLook::radius), Field("outlineWidth", &PlankHoleLook::outlineWidth),
                      Field("outlineShade", &PlankHoleLook::outlineShade)};
  }
};

struct ScrewLook {
  float radius = 0.3f;
  engine::Color rimColor{0.46f, 0.49f, 0.55f};
  engine::Color headColor{0.80f, 0.83f, 0.87f};
  engine::Color slotColor{0.30f, 0.32f, 0.37f};
  engine::Color shineColor{1.0f, 1.0f, 1.0f, 0.35f};

  static constexpr auto Fields() {
    using engine::Field;
    return std::tuple{Field("radius", &ScrewLook::radius), Field("rimColor", &ScrewLook::rimColor),
                      Field("headColor", &ScrewLook::headColor), Field("slotColor", &ScrewLook::slotColor),
                      Field("shineColor", &ScrewLook::shineColor)};
  }
};

}  // namespace Brakmor
