/*
 * Builds a shading layer from five image pieces and moves them so that a soft elliptical opening
 * lies around a given box. Build only creates the pieces; CutOutAround must run before they frame
 * anything, and can run again for another box.
 */
#include "ui/tutorial/TutorialDimming.h"

#include <algorithm>
#include <memory>

#include "engine/image/Picture.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"

namespace Brakmor {
namespace {

// Far past any screen edge, canvas units.
constexpr float REACH = 6000.0f;
constexpr int WINDOW_PICTURE_SIZE = 256;

// Clear inside the disc, shaded outside it, with a soft edge between.
std::shared_ptr<const engine::Picture> WindowPicture() {
  static const std::shared_ptr<const engine::Picture> picture = [] {
    auto p = std::make_shared<engine::Picture>(WINDOW_PICTURE_SIZE, WINDOW_PICTURE_SIZE);
    const float half = WINDOW_PICTURE_SIZE * 0.5f;
    for (int y = 0; y < WINDOW_PICTURE_SIZE; ++y) {
      for (int x = 0; x < WINDOW_PICTURE_SIZE; ++x) {
        const glm::vec2 d((x + 0.5f - half) / half, (y + 0.5f - half) / half);
        const float t = std::clamp((glm::length(d) - 0.78f) / 0.22f, 0.0f, 1.0f);
        // Smoothstep from clear to full shade between 0.78 of the radius and the radius. At 0.89,
        // t is 0.5 and so is the alpha; the picture's corners are fully shaded.
        p->SetPixel(x, y, engine::Color{0.0f, 0.0f, 0.0f, t * t * (3.0f - 2.0f * t)});
      }
    }
    p->Touch();
    return p;
  }();
  return picture;
}

engine::RectTransform& Piece(const char* name, engine::RectTransform& layer) {
  engine::RectTransform& rect = engine::RectTransform::Create(name, &layer);
  rect.Place({0.0f, 0.0f}, {0.0f, 0.0f});
  rect.GetGameObject().AddComponent<engine::Image>().color = TutorialDimming::SHADE;
  return rect;
}

void Put(const engine::Weak<engine::RectTransform>& piece, glm::vec2 position, glm::vec2 size) {
  if (engine::RectTransform* rect = piece.Get()) {
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(glm::max(size, glm::vec2(0.0f)));
  }
}

}  // namespace

TutorialDimming TutorialDimming::Build(engine::RectTransform& layer) {
  TutorialDimming dimming;
  engine::RectTransform& window = Piece("Window", layer);
  auto& image = *window.GetGameObject().GetComponent<engine::Image>();
  image.shape = engine::Image::Shape::Picture;
  image.picture = WindowPicture();
  // The picture is already black, so the white tint adds only the shade's alpha.
  image.color = engine::Color::White().WithAlpha(SHADE.a);
  dimming.window = &window;
  dimming.top = &Piece("Top", layer);
  dimming.bottom = &Piece("Bottom", layer);
  dimming.left = &Piece("Left", layer);
  dimming.right = &Piece("Right", layer);
  return dimming;
}

void TutorialDimming::CutOutAround(const engine::Rect& element) const {
  // A disc drawn in the element's box would clip its corners: the window
  // is the box's circumscribed ellipse, plus the margin.
  const glm::vec2 half = element.Size() * 0.5f * 1.41421356f + glm::vec2(WINDOW_MARGIN);
  // A box at (100, 400) sized 200 by 100 gives half extents of about (189.4, 118.7) and a lower
  // corner at (10.6, 331.3). Its own corners then lie about 0.68 of the way to the window's rim,
  // inside the clear part.
  const glm::vec2 min = element.Center() - half;
  const glm::vec2 size = half * 2.0f;
  Put(window, min, size);
  // The lower and upper bands cover the corners, the side bands only the window's height. Pieces
  // that overlapped would shade the same spot twice.
  Put(bottom, {min.x - REACH, min.y - REACH}, {size.x + 2.0f * REACH, REACH});
  Put(top, {min.x - REACH, min.y + size.y}, {size.x + 2.0f * REACH, REACH});
  Put(left, {min.x - REACH, min.y}, {REACH, size.y});
  Put(right, {min.x + size.x, min.y}, {REACH, size.y});
}

engine::Rect TutorialDimming::Window() const {
  const engine::RectTransform* rect = window.Get();
  if (rect == nullptr) return {};
  return {rect->AnchoredPosition().x, rect->AnchoredPosition().y, rect->SizeDelta().x, rect->SizeDelta().y};
}

}  // namespace Brakmor
