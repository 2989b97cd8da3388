/*
 * Draws a hand from distance functions, hangs two hand images and a ring under one pointer object,
 * and animates them with two clips. Draw colours each pixel by the distance Hand returns. The
 * pictures and the animator controller are made on first use and then shared by later calls. The
 * clips reach the children by name and change them through small setter functions, so the names
 * used in Build and in BuildController must agree.
 */
#include "ui/tutorial/TutorialPointer.h"

#include <algorithm>
#include <array>

#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/PageStyle.h"

namespace Brakmor {
namespace {

constexpr int PICTURE_WIDTH = 200;
constexpr int PICTURE_HEIGHT = 240;
// The fingertip in picture pixels (y up) and as a pivot.
constexpr glm::vec2 FINGERTIP{72.0f, 238.0f};
// Derived from the fingertip, so scaling the hand leaves the tip in place: about (0.36, 0.99) for
// the upright hand and (0.36, 0.01) for its mirror image.
constexpr glm::vec2 CLICK_PIVOT{FINGERTIP.x / PICTURE_WIDTH, FINGERTIP.y / PICTURE_HEIGHT};
constexpr glm::vec2 SHOW_PIVOT{CLICK_PIVOT.x, 1.0f - CLICK_PIVOT.y};
constexpr float OUTLINE = 7.0f;  // picture pixels
constexpr glm::vec2 CLICK_TIP_OFFSET{14.0f, -34.0f};  // canvas units
constexpr engine::Color SKIN{1.0f, 0.95f, 0.88f, 1.0f};

// Signed distance to a thick line: p is projected onto the segment, clamped to its ends. From (0,
// 0) to (10, 0) with radius 3, p at (5, 4) gives h 0.5 and distance 1. The two ends must differ,
// or the division is by zero.
float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
  const glm::vec2 pa = p - a;
  const glm::vec2 ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - radius;
}

// The first term counts outside the box, the second inside, where it goes negative. With half
// extents 10, radius 2 and p 13 to the right of the centre, q is (5, -8) and the result is 3.
float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
  const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Distance to the hand's outline, picture pixels (negative inside).
float Hand(glm::vec2 p) {
  // The smallest distance wins, which joins the parts into one shape. The index finger ends at 214
  // + 23 = 237, just under FINGERTIP.y.
  float d = Capsule(p, {72.0f, FINGERTIP.y - 24.0f}, {72.0f, 110.0f}, 23.0f);      // index finger
  d = std::min(d, RoundedBox(p, {112.0f, 72.0f}, {62.0f, 58.0f}, 28.0f));         // palm
  d = std::min(d, Capsule(p, {112.0f, 128.0f}, {112.0f, 100.0f}, 21.0f));         // curled fingers
  d = std::min(d, Capsule(p, {146.0f, 120.0f}, {146.0f, 96.0f}, 20.0f));
  d = std::min(d, Capsule(p, {176.0f, 106.0f}, {174.0f, 86.0f}, 17.0f));
  d = std::min(d, Capsule(p, {58.0f, 62.0f}, {26.0f, 104.0f}, 20.0f));            // thumb
  return d;
}

std::shared_ptr<const engine::Picture> Draw(bool pointingDown) {
  auto picture = std::make_shared<engine::Picture>(PICTURE_WIDTH, PICTURE_HEIGHT);
  for (int row = 0; row < PICTURE_HEIGHT; ++row) {
    for (int x = 0; x < PICTURE_WIDTH; ++x) {
      // Rows run top to bottom; the hand is drawn with y up.
      const float up = pointingDown ? row + 0.5f : PICTURE_HEIGHT - row - 0.5f;
      const float d = Hand({x + 0.5f, up});
      // Both edges are one pixel soft. The hand is skin up to distance 0, ink from there to
      // OUTLINE, and clear beyond: at d = 7 alpha is 0.5, at d = 0 fill is 0.5.
      const float alpha = std::clamp(0.5f - (d - OUTLINE), 0.0f, 1.0f);
      const float fill = std::clamp(0.5f - d, 0.0f, 1.0f);
      const engine::Color ink = PageStyle::Ink;
      const engine::Color c{ink.r + (SKIN.r - ink.r) * fill, ink.g + (SKIN.g - ink.g) * fill,
                            ink.b + (SKIN.b - ink.b) * fill, alpha};
      picture->SetPixel(x, row, c);
    }
  }
  picture->Touch();
  return picture;
}

engine::Image& HandImage(engine::RectTransform& pointer, const char* name, glm::vec2 pivot, bool pointingDown) {
  engine::RectTransform& rect = engine::RectTransform::Create(name, &pointer);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetPivot(pivot);
  rect.SetSizeDelta(TutorialPointer::HAND_SIZE);
  // The tip rests just off the spot, so the spot itself stays in sight.
  rect.SetAnchoredPosition(pointingDown ? glm::vec2(0.0f, -TutorialPointer::SHOW_REACH) : CLICK_TIP_OFFSET);
  auto& image = rect.GetGameObject().AddComponent<engine::Image>();
  image.shape = engine::Image::Shape::Picture;
  image.picture = TutorialPointer::HandPicture(pointingDown);
  // The hand lies above the lifted elements and would otherwise take the taps meant for them.
  image.raycastTarget = false;
  return image;
}

void SetShown(engine::GameObject& target, float value) {
  if (auto* image = target.GetComponent<engine::Image>()) image->SetEnabled(value > 0.5f);
}

void SetAlpha(engine::GameObject& target, float value) {
  if (auto* image = target.GetComponent<engine::Image>()) image->color.a = value;
}

// The value is a height above the resting place, so 45 puts the hand at -145 and 0 puts it back at
// -190.
void SetShowHeight(engine::GameObject& target, float value) {
  engine::RectTransform& rect = engine::RectTransform::Of(target);
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, value - TutorialPointer::SHOW_REACH});
}

std::shared_ptr<const engine::AnimatorController> BuildController() {
  using engine::Interpolation;
  const float c = TutorialPointer::CLICK_LENGTH;
  auto click = std::make_shared<engine::AnimationClip>("Click", c, true);
  // Each clip sets both hands' visibility and the ring's alpha, so changing clips leaves nothing
  // of the other on show.
  click->AddFloat(TutorialPointer::HAND_CLICK_NAME, {{0.0f, 1.0f}}, SetShown);
  click->AddFloat(TutorialPointer::HAND_SHOW_NAME, {{0.0f, 0.0f}}, SetShown);
  // Rest, press down (the hand shrinks towards its fingertip), let go.
  click->AddLocalScale(TutorialPointer::HAND_CLICK_NAME,
                       {{0.0f, glm::vec3(1.0f)},
                        {0.3f, glm::vec3(1.0f)},
                        {0.42f, glm::vec3(0.82f, 0.82f, 1.0f)},
                        {0.6f, glm::vec3(1.0f)},
                        {c, glm::vec3(1.0f)}},
                       Interpolation::Smooth);
  // The ring appears around 0.42, when the hand is smallest, then grows from 36 to 156 units
  // across while it fades out by 0.95.
  click->AddFloat(TutorialPointer::RING_NAME, {{0.0f, 0.0f}, {0.4f, 0.0f}, {0.45f, 0.75f}, {0.95f, 0.0f}, {c, 0.0f}},
                  SetAlpha);
  click->AddLocalScale(TutorialPointer::RING_NAME,
                       {{0.0f, glm::vec3(0.3f)}, {0.42f, glm::vec3(0.3f)}, {0.95f, glm::vec3(1.3f)}, {c, glm::vec3(1.3f)}});

  const float s = TutorialPointer::SHOW_LENGTH;
  auto show = std::make_shared<engine::AnimationClip>("Show", s, true);
  show->AddFloat(TutorialPointer::HAND_CLICK_NAME, {{0.0f, 0.0f}}, SetShown);
  show->AddFloat(TutorialPointer::HAND_SHOW_NAME, {{0.0f, 1.0f}}, SetShown);
  show->AddFloat(TutorialPointer::RING_NAME, {{0.0f, 0.0f}}, SetAlpha);
  // Ends at the height it starts from, so a repeat has no jump.
  show->AddFloat(TutorialPointer::HAND_SHOW_NAME, {{0.0f, 0.0f}, {s * 0.5f, TutorialPointer::SHOW_BOB}, {s, 0.0f}},
                 SetShowHeight, Interpolation::Smooth);

  auto controller = std::make_shared<engine::AnimatorController>();
  // These names must equal the controller's POINTER names, whose hashes are used to find the
  // states.
  controller->AddState("Click", click);
  controller->AddState("Show", show);
  return controller;
}

}  // namespace

std::shared_ptr<const engine::Picture> TutorialPointer::HandPicture(bool pointingDown) {
  static const std::array<std::shared_ptr<const engine::Picture>, 2> pictures{Draw(false), Draw(true)};
  return pictures[pointingDown ? 1 : 0];
}

std::shared_ptr<const engine::AnimatorController> TutorialPointer::Controller() {
  static const std::shared_ptr<const engine::AnimatorController> controller = BuildController();
  return controller;
}

engine::Animator& TutorialPointer::Build(engine::RectTransform& parent) {
  engine::RectTransform& pointer = engine::RectTransform::Create(OBJECT_NAME, &parent);
  pointer.Place({0.0f, 0.0f}, {1.0f, 1.0f});
  pointer.SetPivot({0.5f, 0.5f});
  engine::RectTransform& ring = engine::RectTransform::Create(RING_NAME, &pointer);
  ring.Place({0.5f, 0.5f}, {120.0f, 120.0f});
  auto& disc = PageStyle::AddImage(ring, engine::Color::White().WithAlpha(0.0f), engine::Image::Shape::Circle);
  disc.raycastTarget = false;
  HandImage(pointer, HAND_CLICK_NAME, CLICK_PIVOT, false);
  HandImage(pointer, HAND_SHOW_NAME, SHOW_PIVOT, true);
  auto& animator = pointer.GetGameObject().AddComponent<engine::Animator>();
  animator.SetController(Controller());
  pointer.GetGameObject().SetActive(false);
  return animator;
}

}  // namespace Brakmor
