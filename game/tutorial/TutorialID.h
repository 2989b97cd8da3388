#pragma once

namespace Brakmor {

enum class TutorialID : int { None = 0, FirstLevel = 1, PURemovePlank = 2, PUExtraHole = 3, PURemoveScrew = 4, PUTimer = 5 };

}  // namespace Brakmor
