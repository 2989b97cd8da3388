#pragma once
// Whether a board skin can be read at a glance: screw heads stand out from
// every plank colour, neighbouring layers from each other, and the game
// screen's pieces drawn over the backdrop (the countdown pill, the stage
// markers) from the backdrop. Each pair must reach MINIMUM_CONTRAST by the
// relative luminance of sRGB colours (the usual accessibility measure:
// from 1:1, the same, to 21:1, black on white).
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/board/PlanksSkinData.h"

namespace Brakmor::SkinReadability {

inline constexpr float MINIMUM_CONTRAST = 3.0f;

// 0 for black to 1 for white; alpha is ignored.
float RelativeLuminance(const engine::Color& c);
// (lighter + 0.05) / (darker + 0.05), 1..21, of two relative luminances.
float LuminanceContrast(float a, float b);
// The same of two colours.
float ContrastRatio(const engine::Color& a, const engine::Color& b);
// `top` blended over an opaque `below`, as the screen shows it.
engine::Color Over(const engine::Color& top, const engine::Color& below);

// A piece of the game screen drawn over the skin's backdrop.
struct ScreenPiece {
  std::string name;
  engine::Color color;
};

// Every pair below the minimum, as "FIELD against FIELD: R:1, needs 3:1".
std::vector<std::string> Problems(const PlanksSkinData& skin, const std::vector<ScreenPiece>& overBackground);

}  // namespace Brakmor::SkinReadability
