#pragma once
// Animator parameter ids: the 32-bit FNV-1a hash of a parameter's name,
// computed once (usually into a static constant) so that per-frame work
// compares integers. Stable across runs and platforms.
#include <cstdint>
#include <string_view>

namespace engine {

constexpr std::int32_t StringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<std::int32_t>(hash);
}

}  // namespace engine
