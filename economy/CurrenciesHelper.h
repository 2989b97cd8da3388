#pragma once
// Short labels for amounts: 999, 1K, 1.05K, 12.5K, 123K, 2M, 2.15B.
#include <array>
#include <string>

namespace Brakmor {

class CurrenciesHelper {
 public:
  static constexpr std::array<const char*, 6> DIGITS{"", "K", "M", "B", "T", "Qa"};

  // Below 1000 (negative amounts included) the plain number; otherwise the
  // amount in single precision divided by 1000 until below 1000, written with
  // up to two decimals (fewer from 10 up, none from 100 up), trailing zeros
  // dropped, followed by the suffix of the number of divisions.
  static std::string Format(int value);
  // The suffix for `index` divisions by 1000; "" outside the table.
  static std::string GetDigits(int index);
};

}  // namespace Brakmor
