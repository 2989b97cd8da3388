#pragma once
// Which list of the tween driver a case lives in. Stored in settings.
#include <cstdint>

namespace Brakmor {

enum class UpdateMethod : std::int32_t {
  Update = 0,       // once per rendered frame, after every component's Update
  FixedUpdate = 1,  // once per physics step
  LateUpdate = 2,   // once per frame, after every component's LateUpdate
};

}  // namespace Brakmor
