#pragma once
// The vibration switch, saved under the name "haptic". The switch writes
// the field directly, so Flush has nothing to prepare.
#include <tuple>

#include "core/save/ISaveObject.h"
#include "engine/json/Fields.h"

namespace Brakmor {

struct HapticSave : ISaveObject {
  static constexpr const char* SAVE_NAME = "haptic";

  bool IsActive = true;

  void Flush() override {}

  static constexpr auto Fields() { return std::tuple{engine::Field("IsActive", &HapticSave::IsActive)}; }
};

}  // namespace Brakmor
