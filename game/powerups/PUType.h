#pragma once
// The four boosters. Content names them ("Timer") or gives their numbers.
#include <array>

#include "engine/json/EnumNames.h"

namespace Brakmor {

enum class PUType : int { DestroyPlank = 0, AddExtraHole = 1, RemoveScrew = 2, Timer = 3 };

}  // namespace Brakmor

template <>
struct engine::EnumNames<Brakmor::PUType> {
  static constexpr std::array names{"DestroyPlank", "AddExtraHole", "RemoveScrew", "Timer"};
};
