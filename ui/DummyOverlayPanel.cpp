/*
 * Fades a black image in and out with a single tween. Init has to run first, as it creates the
 * image; Show and Hide then both go through Fade, which replaces any fade still running. Clear
 * ends the fade and removes the image.
 */
#include "ui/DummyOverlayPanel.h"

#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/GraphicTweenCases.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

void DummyOverlayPanel::Init() {
  canvas = GetComponent<engine::Canvas>();
  engine::RectTransform& rect = engine::RectTransform::Create("Overlay Image", &engine::RectTransform::Of(GetGameObject()));
  rect.Stretch();
  auto& black = rect.GetGameObject().AddComponent<engine::Image>();
  // Starts transparent, so that creating the overlay does not black out the screen.
  black.color = engine::Color::Black().WithAlpha(0.0f);
  image = &black;
}

void DummyOverlayPanel::Clear() {
  TweenExtensions::KillActive(fadeTweenCase);
  // The image is held weakly and may already be gone, hence the check.
  if (engine::Image* black = image.Get()) engine::GameObject::Destroy(&black->GetGameObject());
  image.Reset();
}

void DummyOverlayPanel::Show(float duration, SimpleCallback onCompleted) { Fade(1.0f, duration, std::move(onCompleted)); }

void DummyOverlayPanel::Hide(float duration, SimpleCallback onCompleted) { Fade(0.0f, duration, std::move(onCompleted)); }

void DummyOverlayPanel::Fade(float alpha, float duration, SimpleCallback onCompleted) {
  TweenExtensions::KillActive(fadeTweenCase);
  engine::Image* black = image.Get();
  // Without an image the callback still runs, at once, so a caller waiting for the fade can go on.
  if (black == nullptr) {
    onCompleted.Invoke();
    return;
  }
  fadeTweenCase = DOFade(*black, alpha, duration, 0.0f, true)
                      ->SetEasing(Ease::Type::Linear)
                      ->OnComplete([onCompleted = std::move(onCompleted)]() mutable { onCompleted.Invoke(); });
}

void DummyOverlayPanel::SetState(bool state) {
  // Switches only the canvas; the image's alpha and a running fade are left as they are.
  if (engine::Canvas* c = canvas.Get()) c->SetEnabled(state);
}

}  // namespace Brakmor
