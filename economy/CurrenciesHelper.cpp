#include "economy/CurrenciesHelper.h"

#include <cmath>

namespace Brakmor {
namespace {

// A positive `value` with `decimals` (0..2) decimals, halves rounded away
// from zero as the platform's fixed-point format does. The single-precision
// value times 100 is exact in double precision, so 1.125f gives 1.13 and
// 1.005f (just below 1.005) gives 1.00.
std::string Fixed(float value, int decimals) {
  const double scale = decimals == 0 ? 1.0 : decimals == 1 ? 10.0 : 100.0;
  const auto units = static_cast<long long>(std::floor(static_cast<double>(value) * scale + 0.5));
  std::string digits = std::to_string(units);
  if (decimals == 0) return digits;
  if (digits.size() <= static_cast<std::size_t>(decimals)) {
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  }
  digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
  return digits;
}

}  // namespace

std::string CurrenciesHelper::Format(int value) {
  if (value < 1000) return std::to_string(value);
  float f = static_cast<float>(value);
  int divisions = 0;
  while (f >= 1000.0f) {
    f /= 1000.0f;
    ++divisions;
  }
  std::string number;
  if (f >= 100.0f) {
    number = Fixed(std::floor(f), 0);
  } else if (f >= 10.0f) {
    number = Fixed(f, 1);
    if (number.back() == '0') number.resize(number.size() - 2);
  } else {
    number = Fixed(f, 2);
    if (number.back() == '0') {
      number.pop_back();
      if (number.back() == '0') number.resize(number.size() - 2);
    }
  }
  return number + GetDigits(divisions);
}

std::string CurrenciesHelper::GetDigits(int index) {
  if (index < 0 || index >= static_cast<int>(DIGITS.size())) return "";
  return DIGITS[static_cast<std::size_t>(index)];
}

}  // namespace Brakmor
