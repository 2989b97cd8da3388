#pragma once
// An overlay that slides a tall gradient strip down across the screen: it
// comes in from above until its opaque stretch covers the screen exactly,
// and leaves downwards. The strip is one screen high per opaque stretch of
// the gradient (the part between its first and last alpha key of exactly
// 1), with soft edges above and below; moves are linear, in real time.
#include <memory>

#include <glm/glm.hpp>

#include "core/tween/TweenCase.h"
#include "engine/image/Picture.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "ui/Gradient.h"
#include "ui/IOverlayPanel.h"

namespace Brakmor {

class SwapOverlayPanel final : public engine::Component, public IOverlayPanel {
 public:
  static constexpr int GRADIENT_TEXTURE_HEIGHT = 100;

  // The strip: a raw image on a rectangle anchored at the canvas centre.
  engine::Weak<engine::RawImage> image;
  Gradient gradient;
  engine::Weak<engine::GameObject> loadingObject;

  void Init() override;
  void Clear() override;
  void Show(float duration, SimpleCallback onCompleted) override;
  void Hide(float duration, SimpleCallback onCompleted) override;
  void SetState(bool state) override;
  void SetLoadingState(bool state) override;

  // Canvas units: the strip's size, and where it covers the screen.
  glm::vec2 Size() const { return size; }
  glm::vec2 Center() const { return center; }

 private:
  void Move(glm::vec2 from, glm::vec2 to, float duration, SimpleCallback onCompleted);

  glm::vec2 size{0.0f};
  glm::vec2 center{0.0f};
  engine::Weak<engine::Canvas> canvas;
  engine::Weak<engine::CanvasScaler> scaler;
  std::shared_ptr<engine::Picture> texture;
  TweenCaseRef tweenCase;
};

}  // namespace Brakmor
