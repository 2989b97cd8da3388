#pragma once
// The pointer receiver of a canvas: graphics whose nearest canvas carries
// an enabled receiver can be hit by the pointer; switching it off makes the
// canvas ignore the pointer while it is still drawn (a page that is closing).
#include "engine/objects/Component.h"

namespace engine {

class GraphicRaycaster : public Cloneable<GraphicRaycaster> {};

}  // namespace engine
