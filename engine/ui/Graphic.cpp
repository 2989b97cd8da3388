/*
 * Supplies the rectangle lookup and the fallback draw key.
 */
#include "engine/ui/Graphic.h"

#include <atomic>

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

std::uint64_t Graphic::DrawKey() const {
  // Shared by all graphics; relaxed order is enough because only distinct numbers matter.
  static std::atomic<std::uint64_t> fresh{0};
  return ChangeKey().Add(fresh.fetch_add(1, std::memory_order_relaxed)).Add(this).Value();
}

}  // namespace engine
