#pragma once
// Marks the map as draggable for the pointer routing: once a press on a
// level button travels past the drag threshold, the button lets go without
// a click and the map's drag carries on (MapBehavior moves the map).
#include "engine/objects/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Brakmor {

class MapDragSurface final : public engine::Component, public engine::PointerHandler {
 public:
  bool WantsDrag() const override { return true; }
};

}  // namespace Brakmor
