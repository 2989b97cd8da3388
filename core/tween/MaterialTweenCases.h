#pragma once
// Helpers that animate one colour or float property of a material, by
// property id (engine::Material::PropertyToID): on the material itself,
// which every sprite sharing it shows, or through a sprite's own property
// block, which leaves the shared material alone. A property block case
// starts from the block's value, else the sprite's shared material's, else
// white or 0. A material case is valid while someone else keeps the
// material (none is made for a missing material); a property block case
// while the sprite exists.
#include <cstdint>
#include <memory>

#include "core/tween/TweenCase.h"
#include "core/tween/UpdateMethod.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace Brakmor {

TweenCaseRef DOColor(const std::shared_ptr<engine::Material>& target, std::int32_t propertyId, engine::Color color,
                     float time, float delay = 0.0f, bool unscaledTime = false,
                     UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DoFloat(const std::shared_ptr<engine::Material>& target, std::int32_t propertyId, float value,
                     float time, float delay = 0.0f, bool unscaledTime = false,
                     UpdateMethod tweenType = UpdateMethod::Update);

TweenCaseRef DOPropertyBlockColor(engine::SpriteRenderer& target, std::int32_t propertyId, engine::Color color,
                                  float time, float delay = 0.0f, bool unscaledTime = false,
                                  UpdateMethod tweenType = UpdateMethod::Update);
TweenCaseRef DOPropertyBlockFloat(engine::SpriteRenderer& target, std::int32_t propertyId, float value, float time,
                                  float delay = 0.0f, bool unscaledTime = false,
                                  UpdateMethod tweenType = UpdateMethod::Update);

}  // namespace Brakmor
