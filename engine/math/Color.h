#pragma once
// An RGBA colour with float channels in [0, 1].
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "engine/json/Fields.h"

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Componentwise linear blend, t in [0, 1].
  static constexpr Color Lerp(const Color& from, const Color& to, float t) {
    // t is not clamped: from 0.2 to 0.6, t = 0.5 gives 0.4 and t = 2 gives 1.0.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
  }

  bool operator==(const Color&) const = default;

  // A channel as a byte, 0..255, rounded to the nearest.
  static std::uint8_t ChannelByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  }

  // A channel written as a number (in {"r": ...} or [r, g, b, a]) must lie
  // here; one written for 0 .. 255 would paint past white.
  static constexpr Limits CHANNEL{0, 1};

  static constexpr auto Fields() {
    return std::tuple{Field("r", &Color::r, CHANNEL), Field("g", &Color::g, CHANNEL), Field("b", &Color::b, CHANNEL),
                      Field("a", &Color::a, CHANNEL)};
  }
};

}  // namespace engine
