/*
 * Draws up to nine quads, clipped to the filled part of the rectangle. Draw first settles the
 * texture and its borders, then the fill rectangle, then lays out a 3 x 3 grid and trims each
 * piece together with its texture coordinates. DrawKey combines the settings Draw depends on, so a
 * new field that affects the drawing must be added there too.
 */
#include "ui/SlicedFilledImage.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeCache.h"
#include "engine/ui/SliceBorders.h"
#include "engine/ui/UIDrawList.h"

namespace Brakmor {

// Draw relies on this range: the filled length can then never exceed the bar's own length.
void SlicedFilledImage::SetFillAmount(float value) { fillAmount = std::clamp(value, 0.0f, 1.0f); }

std::uint64_t SlicedFilledImage::DrawKey() const {
  return BaseDrawKey()
      .Add(picture.get()).Add(border).Add(cornerRadius).Add(fillDirection).Add(fillCenter)
      .Add(preserveBorder).Add(pixelsPerUnitMultiplier).Add(fillAmount)
      .Value();
}

void SlicedFilledImage::Draw(engine::UIDrawList& list, float alpha) {
  engine::RectTransform& rt = GetRectTransform();
  const engine::Rect screen = rt.ScreenRect();
  if (screen.width <= 0.0f || screen.height <= 0.0f || fillAmount <= 0.0f) return;
  const float pixelScale = rt.PixelScale().x;

  const engine::Picture* texture = picture.get();
  glm::vec4 pictureBorder = border;
  // Screen pixels per picture pixel at the borders.
  float borderScale = pixelScale / std::max(pixelsPerUnitMultiplier, 1e-3f);
  if (texture == nullptr) {
    // The radius stops at half the shorter side. On a bar of 300 x 60 pixels, a radius of 24 units
    // at scale 2 would be 48 and becomes 30. The corner picture is already made in screen pixels,
    // hence the border scale of 1 below.
    const float limit = std::min(screen.width, screen.height) * 0.5f;
    const int radius = std::max(1, static_cast<int>(std::lround(std::min(cornerRadius * pixelScale, limit))));
    shapePicture = engine::ShapeCache::RoundedCorner(radius);
    texture = shapePicture.get();
    pictureBorder = glm::vec4(static_cast<float>(texture->Width() / 2));
    borderScale = 1.0f;
  }

  const engine::SliceBorders fitted = engine::SliceBorders::Fit(pictureBorder, borderScale, screen);
  const float left = fitted.left, bottom = fitted.bottom, right = fitted.right, top = fitted.top;

  // The filled part of the rectangle (screen y grows downwards).
  const bool horizontal = fillDirection == FillDirection::Right || fillDirection == FillDirection::Left;
  engine::Rect drawn = screen;  // where the slices are laid out
  engine::Rect fill = screen;   // what of them is kept
  const float length = horizontal ? screen.width : screen.height;
  const float caps = horizontal ? left + right : top + bottom;
  // For a bar 400 long with caps of 30 each, a fill of 0.25 gives 60 + 340 * 0.25 = 145 with
  // preserveBorder and 100 without. With it, even the smallest fill above zero shows both caps.
  const float filled = preserveBorder ? caps + (length - caps) * fillAmount : length * fillAmount;
  if (horizontal) {
    fill.width = filled;
    // A leftward fill is anchored at the right edge and grows from there; an upward one below is
    // anchored at the bottom in the same way.
    if (fillDirection == FillDirection::Left) fill.x = screen.XMax() - filled;
  } else {
    fill.height = filled;
    if (fillDirection == FillDirection::Up) fill.y = screen.YMax() - filled;
  }
  if (preserveBorder) drawn = fill;

  const float tw = static_cast<float>(texture->Width());
  const float th = static_cast<float>(texture->Height());
  const float xs[4] = {drawn.x, drawn.x + left, drawn.XMax() - right, drawn.XMax()};
  const float ys[4] = {drawn.y, drawn.y + top, drawn.YMax() - bottom, drawn.YMax()};
  const float us[4] = {0.0f, pictureBorder.x / tw, 1.0f - pictureBorder.z / tw, 1.0f};
  // v runs from the top, so the top border (w) comes first and the bottom one (y) last.
  const float vs[4] = {0.0f, pictureBorder.w / th, 1.0f - pictureBorder.y / th, 1.0f};
  const engine::Color tint = Tinted(alpha);
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (!fillCenter && i == 1 && j == 1) continue;
      engine::Rect piece{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      engine::Rect uv{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
      const engine::Rect cut = piece.Intersect(fill);
      // Also skips pieces of no width or height, which the divisions below could not handle.
      if (cut.width <= 0.0f || cut.height <= 0.0f) continue;
      // Keeps the same share of the texture as of the piece: a piece 200 wide cut to 50 keeps a
      // quarter of its u range, so the picture is cut off and not squeezed.
      uv = {uv.x + (cut.x - piece.x) / piece.width * uv.width, uv.y + (cut.y - piece.y) / piece.height * uv.height,
            cut.width / piece.width * uv.width, cut.height / piece.height * uv.height};
      list.AddQuad(cut, uv, texture, tint);
    }
  }
}

}  // namespace Brakmor
