#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/SliceBorders.h"
#include "engine/ui/UIDrawList.h"

namespace engine {
namespace {

// The part of a piece inside `clip`, with its picture area cut to match.
bool ClipPiece(Rect& rect, Rect& uv, const Rect& clip) {
  const Rect cut = rect.Intersect(clip);
  if (cut.width <= 0.0f || cut.height <= 0.0f) return false;
  const float u0 = uv.x + (cut.x - rect.x) / rect.width * uv.width;
  const float v0 = uv.y + (cut.y - rect.y) / rect.height * uv.height;
  uv = {u0, v0, cut.width / rect.width * uv.width, cut.height / rect.height * uv.height};
  rect = cut;
  return true;
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

float Image::PictureScale(float animationScale) {
  // A step met within rounding is that step.
  return std::max(std::ceil(animationScale * SCALE_STEPS - 1e-3f) / SCALE_STEPS, 1.0f / SCALE_STEPS);
}

const Picture* Image::Texture(const Rect& screen, float pixelScale, float animationScale) {
  // While the element pops, pulses or is pressed, its shape is made at one
  // of a few steps of its size at rest, the next above the drawn size, and
  // drawn a little smaller: an animation makes a handful of pictures, not
  // one a frame, and nothing is drawn larger than its picture.
  const float k = PictureScale(animationScale) / animationScale;
  const Rect made{screen.x, screen.y, screen.width * k, screen.height * k};
  switch (shape) {
    case Shape::Rectangle: return nullptr;
    case Shape::Picture: return picture.get();
    case Shape::RoundedRectangle: {
      const float limit = std::min(made.width, made.height) * 0.5f;
      const int radius = std::max(1, static_cast<int>(std::lround(std::min(cornerRadius * pixelScale * k, limit))));
      shapePicture = ShapeCache::RoundedCorner(radius);
      break;
    }
    case Shape::Circle:
      shapePicture = ShapeCache::Circle(static_cast<int>(std::lround(std::max(made.width, made.height))));
      break;
    case Shape::Icon:
      shapePicture = ShapeCache::Icon(icon, static_cast<int>(std::lround(std::max(made.width, made.height))));
      break;
  }
  return shapePicture.get();
}

std::vector<Image::Piece> Image::Pieces(const Rect& screen, const Picture* texture, float pixelScale,
                                        float animationScale) const {
  glm::vec4 border{0.0f};  // picture pixels: left, bottom, right, top
  float borderScale = 1.0f;  // screen pixels per picture pixel at the borders
  if (texture != nullptr && shape == Shape::RoundedRectangle) {
    border = glm::vec4(static_cast<float>(texture->Width() / 2));
    borderScale = animationScale / PictureScale(animationScale);
  } else if (texture != nullptr && shape == Shape::Picture && type != Type::Simple) {
    border = pictureBorder;
    borderScale = pixelScale;
  }
  if (border == glm::vec4(0.0f)) return {Piece{screen, {0, 0, 1, 1}}};

  const float tw = static_cast<float>(texture->Width());
  const float th = static_cast<float>(texture->Height());
  const SliceBorders fitted = SliceBorders::Fit(border, borderScale, screen);
  const float left = fitted.left, right = fitted.right, top = fitted.top, bottom = fitted.bottom;
  const float xs[4] = {screen.x, screen.x + left, screen.XMax() - right, screen.XMax()};
  const float ys[4] = {screen.y, screen.y + top, screen.YMax() - bottom, screen.YMax()};
  const float us[4] = {0.0f, border.x / tw, 1.0f - border.z / tw, 1.0f};
  const float vs[4] = {0.0f, border.w / th, 1.0f - border.y / th, 1.0f};
  std::vector<Piece> pieces;
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const Rect r{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (r.width <= 0.0f || r.height <= 0.0f) continue;
      pieces.push_back({r, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}});
    }
  }
  return pieces;
}

std::uint64_t Image::DrawKey() const {
  return BaseDrawKey()
      .Add(shape).Add(cornerRadius).Add(icon).Add(picture.get()).Add(pictureBorder)
      .Add(gradient).Add(gradientTop).Add(gradientBottom)
      .Add(type).Add(fillMethod).Add(fillOrigin).Add(fillAmount).Add(fillClockwise)
      .Value();
}

void Image::Draw(UIDrawList& list, float alpha) {
  RectTransform& rt = GetRectTransform();
  const Rect screen = rt.ScreenRect();
  if (screen.width <= 0.0f || screen.height <= 0.0f) return;
  const float pixelScale = rt.PixelScale().x;
  const float animationScale = rt.CanvasScale() > 0.0f && pixelScale > 0.0f ? pixelScale / rt.CanvasScale() : 1.0f;
  const Picture* texture = Texture(screen, pixelScale, animationScale);
  if (shape == Shape::Picture && texture == nullptr) return;
  const Color tint = Tinted(alpha);
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (type == Type::Filled && amount <= 0.0f) return;

  if (type == Type::Filled && fillMethod == FillMethod::Radial360 && amount < 1.0f) {
    DrawRadial(list, screen, texture, tint);
    return;
  }
  Rect fill = screen;
  if (type == Type::Filled && amount < 1.0f) {
    if (fillMethod == FillMethod::Horizontal) {
      fill.width = screen.width * amount;
      if (fillOrigin == FillOrigin::Right) fill.x = screen.XMax() - fill.width;
    } else {
      fill.height = screen.height * amount;
      // Screen y grows downwards: filling from the bottom keeps the lower part.
      if (fillOrigin == FillOrigin::Bottom) fill.y = screen.YMax() - fill.height;
    }
  }
  for (Piece piece : Pieces(screen, texture, pixelScale, animationScale)) {
    if (!ClipPiece(piece.rect, piece.uv, fill)) continue;
    if (!gradient) {
      list.AddQuad(piece.rect, piece.uv, texture, tint);
      continue;
    }
    const auto at = [&](float y) {
      return Multiply(tint, Color::Lerp(gradientTop, gradientBottom, (y - screen.y) / screen.height));
    };
    const Color top = at(piece.rect.y);
    const Color bottom = at(piece.rect.YMax());
    const Color corners[4] = {top, top, bottom, bottom};
    list.AddQuad(piece.rect, piece.uv, texture, corners);
  }
}

void Image::DrawRadial(UIDrawList& list, const Rect& screen, const Picture* texture, const Color& tint) const {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  const glm::vec2 center = screen.Center();
  const auto vertex = [&](glm::vec2 p) {
    const glm::vec2 uv = (p - screen.Min()) / screen.Size();
    Color c = tint;
    if (gradient) c = Multiply(tint, Color::Lerp(gradientTop, gradientBottom, uv.y));
    return UIVertex{p, c, uv};
  };
  // Walks the rectangle's edge from the top middle; each step is at most an
  // eighth of a turn, so every fan triangle stays inside the rectangle.
  constexpr int STEPS = 64;
  const float total = amount * 2.0f * 3.14159265f;
  std::vector<UIVertex> outline{vertex(center)};
  for (int i = 0; i <= STEPS; ++i) {
    const float angle = total * static_cast<float>(i) / STEPS * (fillClockwise ? 1.0f : -1.0f);
    const glm::vec2 dir{std::sin(angle), -std::cos(angle)};
    // Where the ray from the centre leaves the rectangle.
    const float tx = dir.x != 0.0f ? (screen.width * 0.5f) / std::abs(dir.x) : 1e9f;
    const float ty = dir.y != 0.0f ? (screen.height * 0.5f) / std::abs(dir.y) : 1e9f;
    outline.push_back(vertex(center + dir * std::min(tx, ty)));
  }
  // The outline is not convex once it passes corners; emit it as a fan of
  // single triangles around the centre, which always is valid.
  for (size_t i = 1; i + 1 < outline.size(); ++i) list.AddFan(texture, {outline[0], outline[i], outline[i + 1]});
}

}  // namespace engine
