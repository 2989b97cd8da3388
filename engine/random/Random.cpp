#include "engine/random/Random.h"

namespace engine {

std::mt19937& Random::Generator() {
  static std::mt19937 generator(12345u);
  return generator;
}

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

float Random::Value() {
  // 24 random bits give every float step of [0, 1] an equal chance.
  return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Multiply-shift keeps the mapping free of modulo bias for small spans.
  const std::uint64_t r = (static_cast<std::uint64_t>(Generator()()) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r));
}

}  // namespace engine
