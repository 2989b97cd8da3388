#pragma once
// A picture shown as it is over its rectangle, or the part `uvRect` of it
// (0..1, from the top-left), tinted by `color`. Used for pictures made at
// run time (a rendered preview, the overlay's gradient strip).
#include <memory>

#include "engine/image/Picture.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Cloneable<RawImage, Graphic> {
 public:
  std::shared_ptr<const Picture> picture;
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

  void Draw(UIDrawList& list, float alpha) override;
  std::uint64_t DrawKey() const override;
};

}  // namespace engine
