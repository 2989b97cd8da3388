/*
 * Paints into a picture's RGBA bytes: Vertical overwrites every pixel, while Fill blends a shape
 * over what is there, so a background has to come first. Fill turns the shape into paths, maps
 * them to pixels with y down, rasterizes their coverage inside a clipped box and blends row by
 * row. The path list and rasterizer are members reused by each Fill, so one instance must not fill
 * from two threads at once.
 */
#include "ui/CodePicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Brakmor {
namespace {

// Rounds to nearest, so 0.5 becomes 128. Clamping comes first because converting an out-of-range
// float to an integer is undefined.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

// The scale comes from the width alone, so units must have the picture's proportions: 200 pixels
// over 100 x 50 units gives 2, which suits a height of 100 pixels.
CodePicture::CodePicture(engine::Picture& picture, glm::vec2 units)
    : picture(picture), scale(static_cast<float>(picture.Width()) / units.x), height(units.y) {}

void CodePicture::Vertical(engine::Color top, engine::Color bottom) {
  const int h = picture.Height();
  const size_t w = static_cast<size_t>(picture.Width());
  std::uint8_t* pixels = picture.Pixels();
  for (int y = 0; y < h; ++y) {
    // Dividing by h - 1 makes the last row exactly bottom; a picture one row high takes top
    // instead of dividing by zero.
    const float t = h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0.0f;
    const engine::Color c = engine::Color::Lerp(top, bottom, t);
    const std::uint8_t rgba[4] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    std::uint8_t* row = pixels + static_cast<size_t>(y) * w * 4;
    for (size_t x = 0; x < w; ++x) std::copy(rgba, rgba + 4, row + x * 4);
  }
}

void CodePicture::Fill(const engine::Shape& shape, engine::Color color, glm::vec2 offset) {
  paths.clear();
  shape.AppendPaths(scale, paths);
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (engine::Path2D& path : paths) {
    for (glm::vec2& p : path) {
      // With scale 2, height 50 and no offset, the point (10, 5) lands on pixel position (20, 90).
      p = {(p.x + offset.x) * scale, (height - p.y - offset.y) * scale};
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  }
  // Without any points the box is still inverted, and there is nothing to fill.
  if (!(x1 >= x0)) return;
  engine::PixelRect area;
  // Leaves a pixel of margin around the shape, within the picture: x from 10.2 to 20.5 gives
  // columns 9 to 22.
  area.x = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  area.y = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  area.width = std::min(picture.Width(), static_cast<int>(std::ceil(x1)) + 2) - area.x;
  area.height = std::min(picture.Height(), static_cast<int>(std::ceil(y1)) + 2) - area.y;
  if (area.Empty()) return;
  raster.Begin(area);
  for (const engine::Path2D& path : paths) raster.AddPath(path);
  const engine::Coverage coverage = raster.Resolve();
  std::uint8_t* pixels = picture.Pixels();
  const float source[3] = {color.r * 255.0f, color.g * 255.0f, color.b * 255.0f};
  for (int row = 0; row < coverage.area.height; ++row) {
    const size_t y = static_cast<size_t>(coverage.area.y + row);
    for (int col = coverage.rowStart[row]; col < coverage.rowEnd[row]; ++col) {
      const float a = std::clamp(coverage.values[row * coverage.area.width + col], 0.0f, 1.0f) * color.a;
      if (a <= 0.0f) continue;
      std::uint8_t* px = pixels + (y * static_cast<size_t>(picture.Width()) + static_cast<size_t>(coverage.area.x + col)) * 4;
      // Straight alpha: colour blended by coverage, alpha accumulated.
      const float dstA = px[3] / 255.0f;
      const float outA = a + dstA * (1.0f - a);
      for (int k = 0; k < 3; ++k) {
        // Dividing by outA keeps the colour unmultiplied: 255 at a = 0.5 over a transparent pixel
        // stays 255, with only the alpha halved.
        const float mixed = outA > 0.0f ? (source[k] * a + px[k] * dstA * (1.0f - a)) / outA : 0.0f;
        px[k] = static_cast<std::uint8_t>(std::clamp(mixed + 0.5f, 0.0f, 255.0f));
      }
      px[3] = static_cast<std::uint8_t>(std::clamp(outA * 255.0f + 0.5f, 0.0f, 255.0f));
    }
  }
}

}  // namespace Brakmor
