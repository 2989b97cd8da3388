#pragma once
// A horizontal scrollbar that moves in steps: its handle takes 1 / steps of
// the track and stands at one of `steps` places, following the scroll
// position it is given (0 = left end, 1 = right end).
#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {

class StepScrollbar final : public engine::Cloneable<StepScrollbar> {
 public:
  engine::Weak<engine::RectTransform> handle;

  int NumberOfSteps() const { return numberOfSteps; }
  // At least 1.
  void SetNumberOfSteps(int steps);
  // The step the handle stands at, 0 .. steps - 1.
  int Step() const { return step; }
  void SetValue(float normalized);

 private:
  void PlaceHandle();

  int numberOfSteps = 1;
  int step = 0;
};

}  // namespace Brakmor
