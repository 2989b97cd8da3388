#pragma once
// Builds the economy's widgets in code for the pages that show them: the
// coin counter (a dark pill with the coin at its left end and the balance)
// and the lives counter (a heart with the count, the time to the next
// life or "FULL!", and a hidden add button).
#include <glm/glm.hpp>

#include "economy/lives/LivesIndicator.h"
#include "economy/ui/CurrencyUIPanelSimple.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor::EconomyWidgets {

inline constexpr glm::vec2 COIN_COUNTER_SIZE{300.0f, 110.0f};
// Room for the heart, "3d 01:29:59" and, below a day, the add button.
inline constexpr glm::vec2 LIVES_COUNTER_SIZE{400.0f, 120.0f};

// Not yet initialised: the page's Init does that.
CurrencyUIPanelSimple& BuildCoinCounter(engine::RectTransform& parent, glm::vec2 anchor, glm::vec2 position);
LivesIndicator& BuildLivesIndicator(engine::RectTransform& parent, glm::vec2 anchor, glm::vec2 position);

}  // namespace Brakmor::EconomyWidgets
