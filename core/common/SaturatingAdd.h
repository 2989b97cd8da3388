#pragma once
// a + b held to the range of int: an amount never wraps round to the other
// sign (a balance of 2147483647 plus one stays 2147483647).
#include <algorithm>
#include <limits>

namespace Brakmor {

inline int SaturatingAdd(int a, long long b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Brakmor
