#pragma once
// Sizes its own object to its preferred size along the chosen axes (the
// content of a scroll view grows with its list). It sets sizeDelta, so the
// object's anchors on a fitted axis should be a single point.
#include "engine/objects/Component.h"
#include "engine/ui/ChangeKey.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

class ContentSizeFitter final : public Cloneable<ContentSizeFitter>, public LayoutInput {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  std::uint64_t LayoutKey() const override { return ChangeKey().Add(horizontalFit).Add(verticalFit).Value(); }
};

}  // namespace engine
