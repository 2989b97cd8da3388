/*
 * Judges a skin by the contrast of colour pairs and returns the failures as text. Problems picks
 * the pairs and passes each to Check, which adds a line to the shared list when ContrastRatio
 * falls short. An empty list means that every pair passed. Pieces that may be see-through go
 * through Over first, because luminance takes no account of alpha.
 */
#include "game/board/SkinReadability.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Brakmor::SkinReadability {
namespace {

float Linear(float channel) {
  const float c = std::clamp(channel, 0.0f, 1.0f);
  // Undoes the sRGB curve, which is a straight line near black and a power above it: 0.5 becomes
  // about 0.214.
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

std::string Ratio(float r) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f:1", static_cast<double>(r));
  return text;
}

void Check(std::vector<std::string>& problems, const std::string& a, const engine::Color& ca, const std::string& b,
           const engine::Color& cb) {
  const float r = ContrastRatio(ca, cb);
  // The unrounded ratio decides, so 2.996 fails although its message reads 3.00:1.
  if (r < MINIMUM_CONTRAST) {
    problems.push_back(a + " against " + b + ": " + Ratio(r) + ", needs " + Ratio(MINIMUM_CONTRAST));
  }
}

}  // namespace

float RelativeLuminance(const engine::Color& c) {
  return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

// The 0.05 also keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
float LuminanceContrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

float ContrastRatio(const engine::Color& a, const engine::Color& b) {
  return LuminanceContrast(RelativeLuminance(a), RelativeLuminance(b));
}

engine::Color Over(const engine::Color& top, const engine::Color& below) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {top.r * a + below.r * (1.0f - a), top.g * a + below.g * (1.0f - a), top.b * a + below.b * (1.0f - a), 1.0f};
}

std::vector<std::string> Problems(const PlanksSkinData& skin, const std::vector<ScreenPiece>& overBackground) {
  std::vector<std::string> problems;
  const std::vector<engine::Color>& layers = skin.LayerColors();
  auto layer = [](size_t i) { return "layerColors[" + std::to_string(i) + "]"; };
  for (size_t i = 0; i < layers.size(); ++i) Check(problems, "screw.headColor", skin.Screw().headColor, layer(i), layers[i]);
  // Layers repeat, so the last colour also lies next to the first.
  if (layers.size() > 1) {
    for (size_t i = 0; i < layers.size(); ++i) {
      // Three layers give the pairs 0-1, 1-2 and 2-0.
      const size_t next = (i + 1) % layers.size();
      if (next == 0 && layers.size() == 2) break;  // that pair is checked already
      Check(problems, layer(i), layers[i], layer(next), layers[next]);
    }
  }
  const engine::Color backdrop = skin.Board().backgroundColor;
  for (const ScreenPiece& piece : overBackground) {
    // White at alpha 0.5 over black is judged as grey 0.5, about 5.28:1 instead of 21:1.
    Check(problems, piece.name, Over(piece.color, backdrop), "board.backgroundColor", backdrop);
  }
  return problems;
}

}  // namespace Brakmor::SkinReadability
