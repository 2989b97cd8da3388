/*
 * Checks the leading '#', the length and each digit in turn, and answers std::nullopt at the first
 * that does not fit.
 */
#include "engine/math/HexColor.h"

#include <array>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
  std::array<int, 8> d{};
  for (size_t i = 0; i < text.size(); ++i) {
    d[i] = HexDigit(text[i]);
    if (d[i] < 0) return std::nullopt;
  }
  // Dividing by 15 equals doubling the digit: 8 / 15 is the same as 0x88 / 255.
  if (text.size() == 3) return Color(d[0] / 15.0f, d[1] / 15.0f, d[2] / 15.0f, 1.0f);
  // byte(1) reads d[2] and d[3]: "80" gives 8 * 16 + 0 = 128, about 0.502.
  const auto byte = [&](int k) { return static_cast<float>(d[k * 2] * 16 + d[k * 2 + 1]) / 255.0f; };
  return Color(byte(0), byte(1), byte(2), text.size() == 8 ? byte(3) : 1.0f);
}

}  // namespace engine
