#pragma once
// The game's one uniform random source. Seeded from the command line
// (`--seed`) so headless runs repeat exactly; the mapping from raw bits to
// ranges is our own, so a seed gives the same numbers with any standard library.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(std::uint32_t seed);
  // A float in [0, 1].
  static float Value();
  // A float in [min, max].
  static float Range(float min, float max);
  // An int in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);

 private:
  static std::mt19937& Generator();
};

}  // namespace engine
