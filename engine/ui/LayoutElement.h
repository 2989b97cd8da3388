#pragma once
// Overrides what layout groups and size fitters see of an object: its
// preferred size (canvas units, < 0 = not set), or that it takes no part
// in its parent's layout at all.
#include "engine/objects/Component.h"
#include "engine/ui/ChangeKey.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

class LayoutElement : public Cloneable<LayoutElement>, public LayoutInput {
 public:
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  bool ignoreLayout = false;

  std::uint64_t LayoutKey() const override {
    return ChangeKey().Add(preferredWidth).Add(preferredHeight).Add(ignoreLayout).Value();
  }
};

}  // namespace engine
