#pragma once
// Whether the player owns one skin; saved under the skin's id itself.
#include <tuple>

#include "core/save/ISaveObject.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct SkinSave : ISaveObject {
  bool IsUnlocked = false;

  static constexpr auto Fields() { return std::tuple{engine::Field("IsUnlocked", &SkinSave::IsUnlocked)}; }
};

}  // namespace Brakmor
