#pragma once
// A nine-sliced picture that is drawn only up to `fillAmount` of its length
// along `fillDirection` (the timer and progress bars). With preserveBorder
// the filled part is itself a whole sliced bar: both end caps stay intact
// and only the middle shrinks, so a rounded bar stays rounded at any fill;
// without it the full bar is cut off at the fill line. fillCenter off draws
// the border pieces only (a frame). Borders are picture pixels, drawn at
// one canvas unit per pixel divided by pixelsPerUnitMultiplier.
// Without a picture a rounded rectangle of `cornerRadius` is drawn.
#include <memory>

#include <glm/glm.hpp>

#include "engine/image/Picture.h"
#include "engine/ui/Graphic.h"

namespace Brakmor {

class SlicedFilledImage final : public engine::Cloneable<SlicedFilledImage, engine::Graphic> {
 public:
  enum class FillDirection { Right = 0, Left = 1, Up = 2, Down = 3 };

  std::shared_ptr<const engine::Picture> picture;
  // Picture pixels kept unstretched: left, bottom, right, top.
  glm::vec4 border{0.0f};
  float cornerRadius = 24.0f;  // canvas units, when there is no picture

  FillDirection fillDirection = FillDirection::Right;
  bool fillCenter = true;
  bool preserveBorder = true;
  float pixelsPerUnitMultiplier = 1.0f;

  float FillAmount() const { return fillAmount; }
  // Clamped into 0..1.
  void SetFillAmount(float value);

  void Draw(engine::UIDrawList& list, float alpha) override;
  std::uint64_t DrawKey() const override;

 private:
  float fillAmount = 1.0f;
  std::shared_ptr<const engine::Picture> shapePicture;
};

}  // namespace Brakmor
