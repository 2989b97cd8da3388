#pragma once
// The tutorials the game knows. Each names its saved record ("TUTORIAL:FirstLevel").
#include <array>

#include "engine/json/EnumNames.h"

namespace Brakmor {

enum class TutorialID : int { None = 0, FirstLevel = 1, PURemovePlank = 2, PUExtraHole = 3, PURemoveScrew = 4, PUTimer = 5, Hint = 6 };

}  // namespace Brakmor

template <>
struct engine::EnumNames<Brakmor::TutorialID> {
  static constexpr std::array names{"None", "FirstLevel", "PURemovePlank", "PUExtraHole", "PURemoveScrew", "PUTimer", "Hint"};
};
