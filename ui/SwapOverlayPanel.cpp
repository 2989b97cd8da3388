/*
 * Covers the screen with a gradient strip that slides down at constant speed: Show brings it from
 * above to the centre, Hide takes it on and out below. Init works out the size and centre both
 * moves use and must run before them. A single tweenCase holds the current move, and Clear or a
 * new move kills it.
 */
#include "ui/SwapOverlayPanel.h"

#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/RectTransformTweenCases.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIController.h"

namespace Brakmor {

void SwapOverlayPanel::Init() {
  canvas = GetComponent<engine::Canvas>();
  scaler = UIController::CanvasScaler();
  const glm::vec2 reference = scaler ? scaler->referenceResolution : glm::vec2(1080.0f, 1920.0f);
  const float pixelWidth = static_cast<float>(std::max(1, engine::Screen::Width()));
  const float pixelHeight = static_cast<float>(std::max(1, engine::Screen::Height()));
  glm::vec2 working;
  // Tablets keep the reference height and other screens the reference width. With a 1080 x 1920
  // reference, a 1440 x 3200 phone works at 1080 x 2400 and a 1536 x 2048 tablet at 1440 x 1920.
  if (UIController::IsTablet()) {
    working = {reference.y * (pixelWidth / pixelHeight), reference.y};
  } else {
    working = {reference.x, reference.x * (pixelHeight / pixelWidth)};
  }

  // The opaque stretch of the gradient, as times a..b.
  float a = -1.0f;
  float b = -1.0f;
  // Takes the first and last fully opaque keys, which relies on the keys being in time order; -1
  // means none found yet.
  for (const Gradient::AlphaKey& key : gradient.alphaKeys) {
    if (key.alpha != 1.0f) continue;
    if (a < 0.0f) a = key.time;
    b = key.time;
  }
  if (a < 0.0f) a = 0.0f;
  if (b < 0.0f) b = 1.0f;
  // A single opaque key (or none past the first) has no stretch to fit to
  // the screen; the whole strip is then made one screen high.
  if (b <= a) {
    a = 0.0f;
    b = 1.0f;
  }
  // Stretches the strip until its opaque part is one screen high: from 0.1 to 0.9 on a height of
  // 2400, the strip is 3000 high.
  size = {working.x + 10.0f, working.y / (b - a)};
  // Shifts the strip so the middle of the opaque part sits at the screen's centre. Even ends give
  // 0; an opaque part from 0.2 to 1 on a 3000 high strip gives 0.1 * 3000 = 300.
  center = {0.0f, ((a + b) * 0.5f - 0.5f) * size.y};

  texture = std::make_shared<engine::Picture>(1, GRADIENT_TEXTURE_HEIGHT);
  for (int j = 0; j < GRADIENT_TEXTURE_HEIGHT; ++j) {
    // Dividing by the height minus one lets the last row reach time 1 exactly.
    texture->SetPixel(0, j, gradient.Evaluate(static_cast<float>(j) / (GRADIENT_TEXTURE_HEIGHT - 1)));
  }
  texture->Touch();
  if (engine::RawImage* strip = image.Get()) {
    strip->picture = texture;
    engine::RectTransform& rect = strip->GetRectTransform();
    rect.SetAnchoredPosition({0.0f, size.y});
    rect.SetSizeDelta(size);
  }
}

void SwapOverlayPanel::Clear() { TweenExtensions::KillActive(tweenCase); }

void SwapOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
  Move({0.0f, size.y}, center, duration, std::move(onCompleted));
}

void SwapOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
  Move(center, {0.0f, -size.y}, duration, std::move(onCompleted));
}

void SwapOverlayPanel::Move(glm::vec2 from, glm::vec2 to, float duration, SimpleCallback onCompleted) {
  // Otherwise the earlier move would go on writing the same position as the new one.
  TweenExtensions::KillActive(tweenCase);
  engine::RawImage* strip = image.Get();
  if (strip == nullptr) {
    onCompleted.Invoke();
    return;
  }
  strip->GetRectTransform().SetAnchoredPosition(from);
  tweenCase = DOAnchoredPosition(*strip, to, duration, 0.0f, true)
                  ->SetEasing(Ease::Type::Linear)
                  ->OnComplete([onCompleted = std::move(onCompleted)]() mutable { onCompleted.Invoke(); });
}

void SwapOverlayPanel::SetState(bool state) {
  if (engine::Canvas* c = canvas.Get()) c->SetEnabled(state);
}

void SwapOverlayPanel::SetLoadingState(bool state) {
  if (engine::GameObject* loading = loadingObject.Get()) loading->SetActive(state);
}

}  // namespace Brakmor
