#pragma once
// Colours written as text: "#RGB", "#RRGGBB" or "#RRGGBBAA".
#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
