#pragma once
// The overlay made when the root canvas has none: a full-screen black image
// ("Overlay Image", made by Init) whose alpha fades to 1 / to 0, linearly in
// real time. Its own canvas is drawn over every page.
#include "core/tween/TweenCase.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/IOverlayPanel.h"

namespace Brakmor {

class DummyOverlayPanel final : public engine::Component, public IOverlayPanel {
 public:
  void Init() override;
  void Clear() override;
  void Show(float duration, SimpleCallback onCompleted) override;
  void Hide(float duration, SimpleCallback onCompleted) override;
  void SetState(bool state) override;
  void SetLoadingState(bool) override {}  // nothing to show

  engine::Image* Image() const { return image.Get(); }

 private:
  void Fade(float alpha, float duration, SimpleCallback onCompleted);

  engine::Weak<engine::Canvas> canvas;
  engine::Weak<engine::Image> image;
  TweenCaseRef fadeTweenCase;
};

}  // namespace Brakmor
