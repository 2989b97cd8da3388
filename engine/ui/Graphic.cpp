#include "engine/ui/Graphic.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

}  // namespace engine
