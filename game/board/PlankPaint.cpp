/*
 * Colours a plank one row of pixels at a time. The constructor fixes what depends only on shape
 * and scale: the centre and reach that normalise the light, and an offset into the grain texture.
 * Each row then looks up its layer pattern by base colour, and each pixel gathers light, grain and
 * bevel into one brightness shift before the outline is mixed over it. Positions must be in the
 * same scaled units as the edge field and grain grid.
 */
#include "game/board/PlankPaint.h"

#include <algorithm>
#include <cmath>

#include "game/board/SurfaceLight.h"

namespace Brakmor {
namespace {

// Rounds down, so negative input wraps too: -0.3 gives 0.7, and patterns repeat evenly across the
// origin.
float Fract(float v) { return v - std::floor(v); }

// Coverage of a band |d| < half, smoothed over one pixel.
float Band(float d, float half, float pixel) { return std::clamp((half - std::fabs(d)) / pixel + 0.5f, 0.0f, 1.0f); }

float Luminance(const engine::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

}  // namespace

PlankPaint::PlankPaint(const PlankLook& look, PlankType type, float scale,
                       std::shared_ptr<const EdgeField> edges, std::vector<engine::Color> layerColors,
                       std::vector<PlankPattern> layerPatterns)
    : look(look),
      edges(std::move(edges)),
      layerColors(std::move(layerColors)),
      layerPatterns(std::move(layerPatterns)),
      grain(GrainDirections::Of(type, scale)) {
  const PlankShape& shape = PlankShape::Of(type);
  const glm::vec2 size = (shape.max - shape.min) * scale;
  centre = (shape.min + shape.max) * 0.5f * scale;
  // The floor of 0.3 keeps the division in ShadeRow away from zero for tiny planks.
  reach = std::max(0.3f, std::max(size.x, size.y) * 0.5f);
  grainOffset = {size.x * 1.37f + size.y * 0.61f, size.y * 0.29f + 0.4f};
}

PlankPattern PlankPaint::PatternFor(const engine::Color& base) const {
  // Stops at the shorter list, so a layer with no pattern entry falls through to Plain. Colours
  // must match exactly, alpha aside, and the first match wins.
  for (size_t i = 0; i < layerColors.size() && i < layerPatterns.size(); ++i) {
    const engine::Color& c = layerColors[i];
    if (c.r == base.r && c.g == base.g && c.b == base.b) return layerPatterns[i];
  }
  return PlankPattern::Plain;
}

float PlankPaint::PatternCover(PlankPattern pattern, glm::vec2 p, float pixel) {
  switch (pattern) {
    case PlankPattern::Plain:
      return 0.0f;
    case PlankPattern::Stripes:  // diagonal bands
      // x + y changes 1.41 times as fast across the stripes as along one axis, so the pixel size
      // is scaled by that as well as by 2.2 to keep the soft edge one pixel wide.
      return Band(Fract((p.x + p.y) * 2.2f) - 0.5f, 0.16f, pixel * 2.2f * 1.41f);
    case PlankPattern::Dots: {
      // Small and close, so several show between neighbouring holes.
      const glm::vec2 cell{Fract(p.x * 4.0f) - 0.5f, Fract(p.y * 4.0f) - 0.5f};
      return Band(glm::length(cell), 0.24f, pixel * 4.0f);
    }
    case PlankPattern::Grid:
      return std::max(Band(Fract(p.x * 2.6f) - 0.5f, 0.07f, pixel * 2.6f),
                      Band(Fract(p.y * 2.6f) - 0.5f, 0.07f, pixel * 2.6f));
    case PlankPattern::Checks: {
      const float cx = Fract(p.x * 1.6f) - 0.5f;
      const float cy = Fract(p.y * 1.6f) - 0.5f;
      const float across = std::min(std::fabs(cx), std::fabs(cy)) / (pixel * 1.6f);
      const float side = (cx < 0.0f) == (cy < 0.0f) ? 1.0f : 0.0f;
      // Soft along the squares' sides, so the edges do not shimmer.
      return 0.55f * (side * 0.5f + (side - 0.5f) * std::clamp(across, 0.0f, 1.0f));
    }
    case PlankPattern::Waves:
      return Band(Fract(p.y * 2.4f + 0.18f * std::sin(p.x * 9.0f)) - 0.5f, 0.14f, pixel * 2.6f);
  }
  return 0.0f;
}

void PlankPaint::ShadeRow(glm::vec2 from, glm::vec2 step, int count, const engine::Color& base,
                          engine::Color* out) const {
  const PlankPattern pattern = PatternFor(base);
  const float pixel = glm::length(step);
  // Marks darker than a light colour, lighter than a dark one.
  const bool lightBase = Luminance(base) > 0.5f;
  const engine::Color mark = SurfaceLight::Lit(base, lightBase ? -0.4f : 0.5f);
  const float outline = look.outlineColor.a;
  const bool grained = look.grainStrength > 0.0f;
  const MaterialTexture& texture = MaterialTexture::Of(look.material);
  // Past this distance from every edge neither bevel nor outline reaches.
  const float edgeReach = std::max(look.bevelWidth, outline > 0.0f ? look.outlineWidth + pixel : 0.0f);
  for (int k = 0; k < count; ++k) {
    const glm::vec2 p = from + static_cast<float>(k) * step;
    float shade = look.lightStrength * glm::dot(p - centre, SurfaceLight::DIRECTION) / reach;
    if (grained) {
      // A quarter turn puts y on the texture's length axis, so the fibres follow an upright arm.
      const glm::vec2 along = grain->AlongY(p) ? glm::vec2(p.y, -p.x) : p;
      shade += look.grainStrength * texture.Sample(along + grainOffset);
    }
    engine::Color c = base;
    if (pattern != PlankPattern::Plain) c = SurfaceLight::Mix(c, mark, PatternCover(pattern, p, pixel));
    const float distance = edges->DistanceAt(p);
    // Far from edges the bevel and outline add nothing, so the full edge sample with its direction
    // is skipped.
    if (distance >= edgeReach) {
      c = SurfaceLight::Lit(c, std::clamp(shade, -0.9f, 0.9f));
      c.a = base.a;
      out[k] = c;
      continue;
    }
    const EdgeField::Sample edge = edges->At(p);
    shade += SurfaceLight::Bevel(edge.distance, edge.out, look.bevelWidth, look.bevelStrength);
    c = SurfaceLight::Lit(c, std::clamp(shade, -0.9f, 0.9f));
    if (outline > 0.0f && edge.distance < look.outlineWidth + pixel) {
      // Half cover falls exactly on the outline's width: with width 0.05 and pixel 0.02, cover is
      // 1 up to 0.04, 0.5 at 0.05 and 0 from 0.06. Mixing after Lit keeps the outline's own colour
      // free of grain and bevel.
      const float cover = std::clamp((look.outlineWidth - edge.distance) / pixel + 0.5f, 0.0f, 1.0f);
      c = SurfaceLight::Mix(c, look.outlineColor, cover * outline);
    }
    // Lighting and mixing must not change the plank's opacity, so the base alpha is put back last.
    c.a = base.a;
    out[k] = c;
  }
}

}  // namespace Brakmor
