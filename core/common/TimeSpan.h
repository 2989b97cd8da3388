#pragma once
// A length of time in whole milliseconds, with the fields a clock display needs.
#include <cmath>
#include <cstdint>

namespace Brakmor {

struct TimeSpan {
  std::int64_t milliseconds = 0;

  // Seconds rounded to the nearest millisecond, halves away from zero.
  static TimeSpan FromSeconds(double seconds) {
    return {static_cast<std::int64_t>(std::round(seconds * 1000.0))};
  }

  double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000.0; }
  // The fields of the span (each truncated toward zero): 1 h 2 min 3 s -> Hours 1, Minutes 2, Seconds 3.
  int Hours() const { return static_cast<int>(milliseconds / 3'600'000); }
  int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
  int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }
  int TotalMinutes() const { return static_cast<int>(milliseconds / 60'000); }

  bool operator==(const TimeSpan&) const = default;
};

}  // namespace Brakmor
