#pragma once
// How a board skin draws the board, its holes and its screws. Sizes are in
// board units; colours are content colours ("#RRGGBB(AA)" or [r, g, b, a]).
#include <tuple>

#include <glm/glm.hpp>

#include "engine/json/Fields.h"
#include "engine/math/Color.h"
#include "game/board/SkinMaterial.h"

namespace Brakmor {

struct BoardLook {
  SkinMaterial material = SkinMaterial::Wood;
  glm::vec2 size{9.6f, 13.4f};
  float cornerRadius = 0.6f;
  engine::Color color{0.87f, 0.70f, 0.50f};
  engine::Color frameColor{0.60f, 0.42f, 0.28f};
  float frameWidth = 0.18f;
  engine::Color shadowColor{0.0f, 0.0f, 0.0f, 0.3f};
  // The face's texture (the material's grain), drawn towards this colour
  // as strongly as its alpha says; alpha 0: a flat face. `grainSpacing`
  // scales the texture (1: as on planks).
  engine::Color grainColor{0.0f, 0.0f, 0.0f, 0.0f};
  float grainSpacing = 1.0f;
  // Bolts in the board's corners; alpha 0: none.
  engine::Color rivetColor{0.0f, 0.0f, 0.0f, 0.0f};
  // The backdrop around the board (the game camera's clear colour).
  engine::Color backgroundColor{0.20f, 0.30f, 0.42f};

  static constexpr auto Fields() {
    using engine::Field;
    return std::tuple{Field("material", &BoardLook::material),
                      Field("size", &BoardLook::size, engine::Limits{0, 30}),
                      Field("cornerRadius", &BoardLook::cornerRadius, engine::Limits{0, 5}),
                      Field("color", &BoardLook::color),
                      Field("frameColor", &BoardLook::frameColor),
                      Field("frameWidth", &BoardLook::frameWidth, engine::Limits{0, 2}),
                      Field("shadowColor", &BoardLook::shadowColor),
                      Field("grainColor", &BoardLook::grainColor),
                      Field("grainSpacing", &BoardLook::grainSpacing, engine::Limits{0.1, 10}),
                      Field("rivetColor", &BoardLook::rivetColor),
                      Field("backgroundColor", &BoardLook::backgroundColor)};
  }
};

// How planks are drawn over their layer colour: the material's grain, a
// light falling from the upper left, bevelled edges and a fine outline.
struct PlankLook {
  SkinMaterial material = SkinMaterial::Wood;
  // How strongly the material's texture lightens and darkens (0: none).
  float grainStrength = 0.12f;
  // Brighter towards the light, darker away from it (0: even).
  float lightStrength = 0.12f;
  // The bevel along every edge and around every hole spot.
  float bevelWidth = 0.12f;
  float bevelStrength = 0.6f;
  // A thin line along the outline; alpha 0: none.
  engine::Color outlineColor{0.0f, 0.0f, 0.0f, 0.35f};
  float outlineWidth = 0.03f;

  static constexpr auto Fields() {
    using engine::Field;
    return std::tuple{Field("material", &PlankLook::material),
                      Field("grainStrength", &PlankLook::grainStrength, engine::Limits{0, 1}),
                      Field("lightStrength", &PlankLook::lightStrength, engine::Limits{0, 1}),
                      Field("bevelWidth", &PlankLook::bevelWidth, engine::Limits{0, 0.5}),
                      Field("bevelStrength", &PlankLook::bevelStrength, engine::Limits{0, 1}),
                      Field("outlineColor", &PlankLook::outlineColor),
                      Field("outlineWidth", &PlankLook::outlineWidth, engine::Limits{0, 0.2})};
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
    return std::tuple{Field("radius", &BaseHoleLook::radius, engine::Limits{0, 2}), Field("rimColor", &BaseHoleLook::rimColor),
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
    return std::tuple{Field("radius", &PlankHoleLook::radius, engine::Limits{0, 2}), Field("outlineWidth", &PlankHoleLook::outlineWidth, engine::Limits{0, 1}),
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
    return std::tuple{Field("radius", &ScrewLook::radius, engine::Limits{0, 2}), Field("rimColor", &ScrewLook::rimColor),
                      Field("headColor", &ScrewLook::headColor), Field("slotColor", &ScrewLook::slotColor),
                      Field("shineColor", &ScrewLook::shineColor)};
  }
};

}  // namespace Brakmor
