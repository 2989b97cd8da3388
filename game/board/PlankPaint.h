#pragma once
// The surface of one plank template: its layer colour under the material's
// grain (along each arm, GrainDirections), the light from the upper left, a
// bevel on every edge and around every hole spot, a fine outline, and, in a
// skin that gives layers patterns, the pattern of the plank's layer (found
// by its colour) in a darker or lighter tone of it.
#include <memory>
#include <vector>

#include "engine/render/Paint.h"
#include "game/board/EdgeField.h"
#include "game/board/GrainDirections.h"
#include "game/board/MaterialTexture.h"
#include "game/board/SkinLooks.h"

namespace Brakmor {

class PlankPaint : public engine::Paint {
 public:
  // `layerColors` and `layerPatterns` pair up entry by entry (no patterns:
  // every layer plain).
  PlankPaint(const PlankLook& look, PlankType type, float scale, std::shared_ptr<const EdgeField> edges,
             std::vector<engine::Color> layerColors, std::vector<PlankPattern> layerPatterns);

  void ShadeRow(glm::vec2 from, glm::vec2 step, int count, const engine::Color& base,
                engine::Color* out) const override;

  // The pattern a plank of that colour carries.
  PlankPattern PatternFor(const engine::Color& base) const;
  // How much of the pattern's tone covers `p` (0..1), `pixel` units a pixel.
  static float PatternCover(PlankPattern pattern, glm::vec2 p, float pixel);

 private:
  PlankLook look;
  std::shared_ptr<const EdgeField> edges;
  std::vector<engine::Color> layerColors;
  std::vector<PlankPattern> layerPatterns;
  std::shared_ptr<const GrainDirections> grain;
  glm::vec2 centre{0.0f};
  float reach = 1.0f;        // half the plank's larger size
  glm::vec2 grainOffset{0.0f};  // each plank shape shows another part of the grain
};

}  // namespace Brakmor
