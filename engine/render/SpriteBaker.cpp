/*
 * Turns stacked vector shapes into one straight-alpha picture. Bake outlines the layers in pixel
 * space to size the picture, then takes them from the bottom up: the shape's coverage is
 * multiplied by the colour's alpha and by what the masks leave, and laid over the pixels already
 * there. Paths, mask buffer and shades are members reused between bakes, so one baker cannot run
 * two bakes at once.
 */
#include "engine/render/SpriteBaker.h"

#include <algorithm>
#include <cmath>

#include "engine/image/Picture.h"

namespace engine {
namespace {

// Scratch room kept between bakes, in pixels: what a plank or a screw needs.
constexpr size_t kKeptScratch = 256 * 256;

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5, cut to 128. Clamping comes first because
// converting an out-of-range float to a byte is undefined.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Whether two layers are cut alike: the same way, by the same masks lying
// in the same places (the sprites of one plank and its holes).
bool SameCut(const BakeLayer& x, const BakeLayer& y, const std::vector<BakedShape>& masks) {
  if (x.cutOutside != y.cutOutside || x.maskCount != y.maskCount) return false;
  for (size_t i = 0; i < x.maskCount; ++i) {
    const BakedShape& a = masks[x.firstMask + i];
    const BakedShape& b = masks[y.firstMask + i];
    const Affine2D& m = a.toPiece;
    const Affine2D& n = b.toPiece;
    // Shapes are compared by address and placements exactly, in list order; a missed match only
    // costs computing the same cut again.
    if (a.shape != b.shape || m.a != n.a || m.b != n.b || m.c != n.c || m.d != n.d || m.tx != n.tx || m.ty != n.ty) {
      return false;
    }
  }
  return true;
}

}  // namespace

void SpriteBaker::Outline(const BakedShape& shape, const Affine2D& pieceToPixels, std::vector<Path2D>& out) {
  const Affine2D toPixels = pieceToPixels * shape.toPiece;
  // Paths already in `out` are in pixels; only those appended from here on still need
  // transforming.
  const size_t first = out.size();
  shape.shape->AppendPaths(toPixels.MaxScale(), out);
  for (size_t i = first; i < out.size(); ++i) {
    for (glm::vec2& p : out[i]) p = toPixels(p);
  }
}

glm::ivec2 SpriteBaker::Bake(const std::vector<BakeLayer>& layers, const std::vector<BakedShape>& masks,
                             const Affine2D& pieceToPixels, Picture& picture) {
  layerPaths.clear();
  layerStart.clear();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const BakeLayer& layer : layers) {
    layerStart.push_back(layerPaths.size());
    Outline(layer.sprite, pieceToPixels, layerPaths);
  }
  layerStart.push_back(layerPaths.size());
  for (const Path2D& path : layerPaths) {
    for (const glm::vec2& p : path) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  }
  // Without a single outline point the box stays inside out, and the answer is a one-pixel picture
  // at the origin.
  if (!(x1 >= x0) || !(y1 >= y0)) {
    picture.Resize(1, 1);
    return {0, 0};
  }
  // Floor, not a cast, so that negative coordinates also round outwards. A shape from 2.3 to 5.6
  // gets origin 1 and width 6 + 2 - 1 = 7: pixels 1 to 7, with 2 to 5 touched.
  const glm::ivec2 origin{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1};
  const int width = static_cast<int>(std::ceil(x1)) + 2 - origin.x;
  const int height = static_cast<int>(std::ceil(y1)) + 2 - origin.y;
  const glm::vec2 shift{static_cast<float>(-origin.x), static_cast<float>(-origin.y)};
  const PixelRect all{0, 0, width, height};
  picture.Resize(width, height);
  std::uint8_t* pixels = picture.Pixels();

  int keptLayer = -1;  // the layer whose cut `keep` holds
  for (size_t l = 0; l < layers.size(); ++l) {
    const BakeLayer& layer = layers[l];
    if (layer.color.a <= 0.0f) continue;
    shapeRaster.Begin(all);
    for (size_t i = layerStart[l]; i < layerStart[l + 1]; ++i) {
      Path2D& path = layerPaths[i];
      // Shifting in place is fine because a layer's paths are used once and rebuilt at the next
      // bake.
      for (glm::vec2& p : path) p += shift;
      shapeRaster.AddPath(path);
    }
    const Coverage coverage = shapeRaster.Resolve();
    const float* kept = nullptr;
    // `keep` survives unmasked layers in between, so the comparison is with the last layer that
    // filled it.
    if (layer.masked && keptLayer >= 0 && SameCut(layers[static_cast<size_t>(keptLayer)], layer, masks)) {
      kept = keep.data();  // the layer below was cut by the same masks
    } else if (layer.masked) {
      keptLayer = static_cast<int>(l);
      // The start value is also the result when no mask applies: an outside cut then shows the
      // whole sprite, an inside cut nothing.
      keep.assign(static_cast<size_t>(width) * static_cast<size_t>(height), layer.cutOutside ? 1.0f : 0.0f);
      for (size_t m = layer.firstMask; m < layer.firstMask + layer.maskCount; ++m) {
        maskPaths.clear();
        Outline(masks[m], pieceToPixels, maskPaths);
        maskRaster.Begin(all);
        for (Path2D& path : maskPaths) {
          for (glm::vec2& p : path) p += shift;
          maskRaster.AddPath(path);
        }
        const Coverage inside = maskRaster.Resolve();
        for (int y = 0; y < height; ++y) {
          float* row = keep.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
          const float* in = inside.values + static_cast<size_t>(y) * static_cast<size_t>(width);
          for (int x = inside.rowStart[y]; x < inside.rowEnd[y]; ++x) {
            // Overlapping masks join by the stronger one instead of adding up. Where two cover a
            // pixel by 0.25 and 0.6, an outside cut keeps min(0.75, 0.4) = 0.4 and an inside cut
            // 0.6.
            row[x] = layer.cutOutside ? std::min(row[x], 1.0f - in[x]) : std::max(row[x], in[x]);
          }
        }
      }
      kept = keep.data();
    }
    // A painted layer: each covered pixel's colour from where its centre
    // lies in the sprite's own units, asked for run by run of covered pixels.
    const Affine2D toSprite = (pieceToPixels * layer.sprite.toPiece).Inverse();
    // One pixel to the right moves this far in sprite units, so a run needs only its first point
    // transformed.
    const glm::vec2 step{toSprite.a, toSprite.b};
    for (int y = 0; y < height; ++y) {
      const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
      const float* covered = coverage.values + row;
      int x = coverage.rowStart[y];
      const int end = coverage.rowEnd[y];
      while (x < end) {
        if (covered[x] <= 0.0f) {
          ++x;
          continue;
        }
        int runEnd = x + 1;
        while (runEnd < end && covered[runEnd] > 0.0f) ++runEnd;
        if (layer.paint != nullptr) {
          shades.resize(static_cast<size_t>(runEnd - x));
          // The origin is added back because the paths were shifted by it: with origin -4, column
          // 3 has its centre at -0.5.
          const glm::vec2 centre{static_cast<float>(origin.x + x) + 0.5f, static_cast<float>(origin.y + y) + 0.5f};
          layer.paint->ShadeRow(toSprite(centre), step, runEnd - x, layer.color, shades.data());
        }
        for (int runStart = x; x < runEnd; ++x) {
          const size_t i = row + static_cast<size_t>(x);
          const Color& color = layer.paint != nullptr ? shades[static_cast<size_t>(x - runStart)] : layer.color;
          float a = covered[x] * std::clamp(color.a, 0.0f, 1.0f);
          if (kept != nullptr) a *= kept[i];
          // Also keeps `total` above zero for the divisions below.
          if (a <= 0.0f) continue;
          // This layer over what the piece's lower layers left, in straight alpha.
          std::uint8_t* out = pixels + i * 4;
          // Half-covering red over opaque blue gives a = 0.5, below = 0.5 and total = 1, an even
          // mix; over a clear pixel below is 0 and the colour stays undimmed.
          const float below = out[3] / 255.0f * (1.0f - a);
          const float total = a + below;
          out[0] = ToByte((color.r * a + out[0] / 255.0f * below) / total);
          out[1] = ToByte((color.g * a + out[1] / 255.0f * below) / total);
          out[2] = ToByte((color.b * a + out[2] / 255.0f * below) / total);
          out[3] = ToByte(total);
        }
      }
    }
  }
  if (static_cast<size_t>(width) * static_cast<size_t>(height) > kKeptScratch) {
    // A picture as large as the board's is baked once: its scratch room goes.
    shapeRaster = CoverageRasterizer();
    maskRaster = CoverageRasterizer();
    // Swapping with an empty vector hands the memory back, which clear() would not.
    std::vector<float>().swap(keep);
    std::vector<Color>().swap(shades);
  }
  return origin;
}

}  // namespace engine
