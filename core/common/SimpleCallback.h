#pragma once
// The game's multicast callbacks, used for every event and completion notice.
#include <string>

#include <glm/glm.hpp>

#include "engine/events/Event.h"

namespace Brakmor {

using SimpleCallback = engine::Event<>;
using SimpleBoolCallback = engine::Event<bool>;
using SimpleIntCallback = engine::Event<int>;
using SimpleFloatCallback = engine::Event<float>;
using SimpleStringCallback = engine::Event<const std::string&>;
using SimpleVector2Callback = engine::Event<glm::vec2>;

}  // namespace Brakmor
