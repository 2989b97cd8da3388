#pragma once
// Clips everything below its object to the object's rectangle, for drawing
// and for the pointer (a list item scrolled out of view cannot be tapped).
#include "engine/objects/Component.h"

namespace engine {

class RectMask final : public Cloneable<RectMask> {};

}  // namespace engine
